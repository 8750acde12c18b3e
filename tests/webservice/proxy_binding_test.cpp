/*
 * Checks how GetAnalisadorV1Service sets up an HttpServiceProxy. Given a proxy, it returns that
 * same object. With no address, it fills in the URL, or the WSDL location with service and port
 * names, from the proxy's settings; an explicit address is used as given. Without a proxy it makes
 * one on default settings. The last test reads ServiceSettings from INI text, where given keys
 * override defaults.
 */
#include <gtest/gtest.h>

#include "webservice/http_service_proxy.h"

namespace webservice {
namespace {

TEST(ProxyBinding, DefaultsComeFromTheProxysSettings) {
    ServiceSettings settings;
    settings.endpointUrl = "https://court.example/krv-qv-ws/services/analisadorV1";
    settings.wsdlUrl = "http://court.example/krv-qv-ws/services/analisadorV1?wsdl";

    // The consumer's way: a WSDL location set first, then bound without the WSDL.
    auto proxy = std::make_shared<HttpServiceProxy>(settings);
    proxy->SetWSDLLocation(settings.wsdlUrl);
    // Binding without the WSDL and with an empty address takes the URL from settings.endpointUrl.
    // The WSDL location set just before does not survive it.
    const auto service = GetAnalisadorV1Service(false, "", proxy);
    EXPECT_EQ(service.get(), proxy.get());
    EXPECT_EQ(proxy->URL(), settings.endpointUrl);
    EXPECT_EQ(proxy->WSDLLocation(), "");  // setting the URL clears it

    auto wsdl = std::make_shared<HttpServiceProxy>(settings);
    // Binding with the WSDL takes the location from settings.wsdlUrl, names the service and port,
    // and leaves the URL empty.
    GetAnalisadorV1Service(true, "", wsdl);
    EXPECT_EQ(wsdl->WSDLLocation(), settings.wsdlUrl);
    EXPECT_EQ(wsdl->Service(), "AnalisadorService");
    EXPECT_EQ(wsdl->Port(), "AnalisadorV1ServicePort");
    EXPECT_EQ(wsdl->URL(), "");
}

TEST(ProxyBinding, ExplicitAddressIsUsedAsGiven) {
    auto proxy = std::make_shared<HttpServiceProxy>();
    GetAnalisadorV1Service(false, "http://127.0.0.1:8080/x", proxy);
    EXPECT_EQ(proxy->URL(), "http://127.0.0.1:8080/x");
    auto wsdl = std::make_shared<HttpServiceProxy>();
    GetAnalisadorV1Service(true, "http://127.0.0.1:8080/x?wsdl", wsdl);
    EXPECT_EQ(wsdl->WSDLLocation(), "http://127.0.0.1:8080/x?wsdl");
}

TEST(ProxyBinding, WithoutProxyANewOneGetsTheDocumentedDefault) {
    const auto service = GetAnalisadorV1Service();
    ASSERT_TRUE(service);
    EXPECT_EQ(dynamic_cast<HttpServiceProxy&>(*service).URL(), ServiceSettings{}.endpointUrl);
    EXPECT_TRUE(ServiceSettings{}.endpointUrl.ends_with("/krv-qv-ws/services/analisadorV1"));
}

TEST(ProxyBinding, SettingsFromTheIniFileOverrideDefaults) {
    // The [Outra] value must be ignored. Section and key names match regardless of case, CRLF
    // endings and spaces around a value are trimmed, and the ";" line is a comment. Keys not given
    // keep their defaults.
    const auto ini = objcomuns::IniFile::Parse(
        "[Outra]\nEndpointUrl=https://wrong\n"
        "; the court's service\n[webservice]\r\nendpointurl = https://tc.example/ws \r\nCaFile=/etc/ca.pem\n"
        "ConnectTimeoutSeconds=5\n");
    const auto settings = ServiceSettings::FromIni(ini);
    EXPECT_EQ(settings.endpointUrl, "https://tc.example/ws");
    EXPECT_EQ(settings.caFile, "/etc/ca.pem");
    EXPECT_EQ(settings.connectTimeoutSeconds, 5);
    EXPECT_EQ(settings.lowSpeedSeconds, ServiceSettings{}.lowSpeedSeconds);
    EXPECT_EQ(settings.serviceNamespace, "urn:analisador-v1");
    // A LowSpeedSeconds of 0 is rejected with std::invalid_argument.
    EXPECT_THROW(ServiceSettings::FromIni(objcomuns::IniFile::Parse("[WebService]\nLowSpeedSeconds=0\n")),
                 std::invalid_argument);
    // A file that does not exist loads without error and gives the defaults.
    EXPECT_EQ(ServiceSettings::FromIni(objcomuns::IniFile::Load("/nonexistent/analisador.ini")).endpointUrl,
              ServiceSettings{}.endpointUrl);
}

}  // namespace
}  // namespace webservice
