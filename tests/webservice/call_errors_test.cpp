#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "webservice/child_server.h"
#include "webservice/http_service_proxy.h"
#include "webservice/http_transport.h"
#include "webservice/service_errors.h"

namespace webservice {
namespace {

using testing::ChildServer;

template <class Error>
std::string Raised(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return std::string(error.TypeName()) + ": " + error.what();
    } catch (const std::exception& other) {
        return std::string("other error: ") + other.what();
    }
    return "nothing raised";
}

std::shared_ptr<AnalisadorV1Service> Bind(const std::string& url, ServiceSettings settings = {}) {
    return GetAnalisadorV1Service(false, url, std::make_shared<HttpServiceProxy>(std::move(settings)));
}

TEST(CallErrors, EachFailureOfTheServiceRaisesItsOwnKind) {
    const ChildServer server(testing::StandInCommand(
        {"--fail", "relacaoEvento:fault", "--fail", "relacaoFuncao:http500", "--fail", "relacaoIduso:malformed",
         "--fail", "relacaoSubFuncao:drop", "--fail", "relacaoPlanoConta:stall", "--stall-seconds", "60"}));
    ServiceSettings settings;
    settings.lowSpeedSeconds = 1;
    const auto s = Bind(server.Url(), settings);
    const XsdDateTime zero;

    const std::string fault = Raised<SoapFaultError>([&] { s->relacaoEvento({2025, zero}); });
    EXPECT_TRUE(fault.starts_with("SoapFaultError: ")) << fault;
    const std::string http = Raised<HttpStatusError>([&] { s->relacaoFuncao({2025, zero}); });
    EXPECT_TRUE(http.starts_with("HttpStatusError: ")) << http;
    EXPECT_NE(http.find("HTTP 500"), std::string::npos) << http;
    EXPECT_EQ(http.find("<html"), std::string::npos) << http;  // the page itself is not the message
    const std::string malformed = Raised<MalformedReplyError>([&] { s->relacaoIduso({2025, zero}); });
    EXPECT_TRUE(malformed.starts_with("MalformedReplyError: ")) << malformed;
    const std::string dropped = Raised<TransportError>([&] { s->relacaoSubFuncao({2025, zero}); });
    EXPECT_TRUE(dropped.starts_with("TransportError: ")) << dropped;

    // A server that accepts and then sends nothing ends the call after the low-speed time
    // (libcurl measures the speed over a few seconds more), long before the server gives up.
    const auto start = std::chrono::steady_clock::now();
    const std::string stalled = Raised<TransportError>([&] { s->relacaoPlanoConta({2025, zero}); });
    EXPECT_TRUE(stalled.starts_with("TransportError: ")) << stalled;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

    // The proxy goes on working after each failure.
    EXPECT_GT(s->relacaoMunicipio({})->Count(), 0u);
}

TEST(CallErrors, RefusedConnectionIsATransportError) {
    const std::string url = "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/x";
    const std::string refused = Raised<TransportError>([&] { Bind(url)->relacaoMunicipio({}); });
    EXPECT_TRUE(refused.starts_with("TransportError: ")) << refused;
    EXPECT_NE(refused.find(url), std::string::npos) << refused;
    // The reason reaches boxes: in the user's words, not the HTTP client's English.
    EXPECT_NE(refused.find("o servidor recusou a conexão (código 7)"_cp), std::string::npos) << refused;
}

// The system asked the program to end: a call the court holds back gives up within about a
// second, not at the low-speed limit, and so does every later call. Either is a
// TransportError that says why.
TEST(CallErrors, TheEndOfTheProgramEndsACallAndEveryLaterOne) {
    const ChildServer server(testing::StandInCommand({"--fail", "relacaoPlanoConta:stall", "--stall-seconds", "60"}));
    ServiceSettings settings;
    settings.lowSpeedSeconds = 60;
    const auto s = Bind(server.Url(), settings);
    const XsdDateTime zero;
    const std::string motivo = "o programa está sendo encerrado"_cp;

    std::thread fim([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        objcomuns::RequestEnd();
    });
    const auto start = std::chrono::steady_clock::now();
    const std::string stalled = Raised<TransportError>([&] { s->relacaoPlanoConta({2025, zero}); });
    fim.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(stalled.find(motivo), std::string::npos) << stalled;

    const std::string later = Raised<TransportError>([&] { s->relacaoMunicipio({}); });
    objcomuns::ForgetEndRequest();
    EXPECT_NE(later.find(motivo), std::string::npos) << later;
    // The same call goes out again once nobody asks the program to end.
    EXPECT_GT(s->relacaoMunicipio({})->Count(), 0u);
}

TEST(CallErrors, PlainHttpOnlyForLoopback) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://tc.example/ws", true},
        {"http://127.0.0.1:8080/ws", true},
        {"http://127.10.0.1/ws", true},
        {"http://localhost/ws", true},
        {"http://[::1]:80/ws", true},
        {"http://tc.example/ws", false},
        {"http://10.0.0.1/ws", false},
        {"http://127.0.0.1.tc.example/ws", false},
        {"ftp://127.0.0.1/ws", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
    };
    for (const auto& c : cases) {
        bool allowed = true;
        try {
            CheckEndpointUrl(c.url);
        } catch (const TransportError&) {
            allowed = false;
        }
        EXPECT_EQ(allowed, c.allowed) << c.url;
    }
    EXPECT_THROW(Bind("http://tc.example/ws")->relacaoMunicipio({}), TransportError);
}

TEST(CallErrors, WsdlBindingWithoutEndpointIsRefusedClearly) {
    EXPECT_THROW(GetAnalisadorV1Service(true, "http://127.0.0.1:1/x?wsdl")->relacaoMunicipio({}), TransportError);
}

// The server's certificate must be trusted (the system's store, or the CA file of the
// settings) and name the host that was called.
class Certificates : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::filesystem::temp_directory_path() / ("webservice_tls_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
                                    " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                    (folder_ / "key.pem").string() + "' -out '" + (folder_ / "cert.pem").string() +
                                    "' 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        server_ = new ChildServer({"/usr/bin/python3", ANALISADOR_SOURCE_DIR "/tests/webservice/tls_reply_server.py",
                                   (folder_ / "cert.pem").string(), (folder_ / "key.pem").string()});
    }
    static void TearDownTestSuite() {
        delete server_;
        std::filesystem::remove_all(folder_);
    }

    static inline std::filesystem::path folder_;
    static inline ChildServer* server_ = nullptr;
};

TEST_F(Certificates, UntrustedCertificateIsRefused) {
    const std::string untrusted =
        Raised<TransportError>([&] { Bind(server_->Url("https"))->relacaoMunicipio({}); });
    EXPECT_TRUE(untrusted.starts_with("TransportError: ")) << untrusted;
    EXPECT_NE(untrusted.find("o certificado do servidor não é confiável"_cp), std::string::npos) << untrusted;
}

TEST_F(Certificates, TrustedByTheSettingsCaFile) {
    ServiceSettings settings;
    settings.caFile = (folder_ / "cert.pem").string();
    EXPECT_EQ(Bind(server_->Url("https"), settings)->relacaoMunicipio({})->Count(), 1u);
    // Trusted, but issued for another name than the one called.
    EXPECT_THROW(Bind(server_->Url("https", "localhost"), settings)->relacaoMunicipio({}), TransportError);
}

}  // namespace
}  // namespace webservice
