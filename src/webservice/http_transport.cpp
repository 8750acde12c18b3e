#include "webservice/http_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "objcomuns/while_waiting.h"
#include "webservice/service_errors.h"

namespace webservice {
namespace {

struct Motivo {
    CURLcode codigo;
    const char* texto;
};

// The HTTP client's reasons in the user's words (its own texts are English); the code
// stays for the support.
constexpr Motivo kMotivos[] = {
    {CURLE_COULDNT_RESOLVE_HOST, "endereço do servidor não encontrado"_cp},
    {CURLE_COULDNT_CONNECT, "o servidor recusou a conexão"_cp},
    {CURLE_OPERATION_TIMEDOUT, "o servidor não respondeu a tempo"_cp},
    {CURLE_PEER_FAILED_VERIFICATION, "o certificado do servidor não é confiável"_cp},
    {CURLE_SSL_CONNECT_ERROR, "falha na conexão segura"_cp},
    {CURLE_SSL_CACERT_BADFILE, "o arquivo de certificados não pôde ser lido"_cp},
    {CURLE_SEND_ERROR, "a conexão foi interrompida no envio"_cp},
    {CURLE_RECV_ERROR, "a conexão foi interrompida na resposta"_cp},
    {CURLE_GOT_NOTHING, "o servidor fechou a conexão sem responder"_cp},
    {CURLE_PARTIAL_FILE, "a resposta chegou incompleta"},
    {CURLE_UNSUPPORTED_PROTOCOL, "protocolo não permitido"_cp},
    {CURLE_URL_MALFORMAT, "endereço inválido"_cp},
    {CURLE_OUT_OF_MEMORY, "memória insuficiente"_cp},
    {CURLE_ABORTED_BY_CALLBACK, "o programa está sendo encerrado"_cp},
};

std::string MotivoDaFalha(CURLcode codigo) {
    for (const Motivo& motivo : kMotivos) {
        if (motivo.codigo == codigo) return std::string(motivo.texto) + " (código "_cp + std::to_string(codigo) + ")";
    }
    return "erro do cliente HTTP, código "_cp + std::to_string(codigo);
}

CURL* Handle(void* curl) { return static_cast<CURL*>(curl); }
CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// How often a waiting call gives the program its turn (objcomuns::WhileWaiting): often
// enough that a window uncovered during the wait repaints without a visible delay.
constexpr std::chrono::milliseconds kVezDoPrograma{40};

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* reply) {
    static_cast<HttpReply*>(reply)->body.append(data, size * count);
    return size * count;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 500 Internal Server Error").
std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* reply) {
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        std::string_view rest = line.substr(std::min(line.find(' '), line.size()));
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));  // before the code
        rest.remove_prefix(std::min(rest.find(' '), rest.size()));               // the code
        const auto first = rest.find_first_not_of(' ');
        const auto last = rest.find_last_not_of(" \r\n");
        static_cast<HttpReply*>(reply)->reason =
            first == std::string_view::npos || last < first ? "" : std::string(rest.substr(first, last - first + 1));
    }
    return size * count;
}

// A court that stalls must not hold the program's end: libcurl asks here about once a
// second even while no byte comes, and a non-zero answer ends the transfer.
int AbortWhenEnding(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return objcomuns::EndRequested() ? 1 : 0;
}

// The transfer of a prepared handle, run in short slices: between them the program gets its
// turn and the request to end is looked at.
CURLcode PerformInSlices(CURLM* multi, CURL* curl) {
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;
    struct Detach {
        CURLM* multi;
        CURL* curl;
        ~Detach() { curl_multi_remove_handle(multi, curl); }
    } detach{multi, curl};
    using Clock = std::chrono::steady_clock;
    auto vez = Clock::now() + kVezDoPrograma;
    for (int running = 1;;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
        if (running == 0) break;
        if (objcomuns::EndRequested()) return CURLE_ABORTED_BY_CALLBACK;
        if (Clock::now() >= vez) {
            objcomuns::WhileWaiting();
            vez = Clock::now() + kVezDoPrograma;
        }
        const auto falta = std::chrono::ceil<std::chrono::milliseconds>(vez - Clock::now());
        if (curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max<std::int64_t>(falta.count(), 1)), nullptr) !=
            CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
    }
    int restantes = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &restantes)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) return message->data.result;
    }
    return CURLE_FAILED_INIT;
}

template <class Option, class Value>
void Set(CURL* curl, Option option, Value value) {
    if (curl_easy_setopt(curl, option, value) != CURLE_OK) {
        throw TransportError("Opção do cliente HTTP não suportada por esta libcurl"_cp);
    }
}

}  // namespace

void CheckEndpointUrl(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    char* scheme_text = nullptr;
    char* host_text = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme_text, 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host_text, 0) != CURLUE_OK) {
        curl_free(scheme_text);
        throw TransportError("Endereço do serviço inválido: "_cp + url);
    }
    const std::unique_ptr<char, CurlTextDeleter> scheme(scheme_text), host(host_text);
    const std::string scheme_name = scheme.get();
    if (scheme_name == "https") return;
    if (scheme_name == "http" && IsLoopbackHost(host.get())) return;
    throw TransportError("Endereço do serviço recusado: "_cp + url +
                         " (somente https; http apenas para um endereço local)"_cp);
}

HttpTransport::HttpTransport(const ServiceSettings& settings)
    : caFile_(settings.caFile),
      connectTimeoutSeconds_(settings.connectTimeoutSeconds),
      lowSpeedSeconds_(settings.lowSpeedSeconds) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransport::~HttpTransport() {
    if (curl_) curl_easy_cleanup(Handle(curl_));
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpReply HttpTransport::Post(const std::string& url, const std::string& body) {
    CheckEndpointUrl(url);
    if (!curl_) curl_ = curl_easy_init();
    if (!multi_) multi_ = curl_multi_init();
    if (!curl_ || !multi_) throw TransportError("Não foi possível iniciar o cliente HTTP"_cp);
    CURL* curl = Handle(curl_);
    curl_easy_reset(curl);

    HttpReply reply;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    for (const char* header : {"Content-Type: text/xml; charset=utf-8", "SOAPAction: \"\"", "Expect:"}) {
        headers.reset(curl_slist_append(headers.release(), header));
    }
    Set(curl, CURLOPT_URL, url.c_str());
    Set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    Set(curl, CURLOPT_POST, 1L);
    Set(curl, CURLOPT_POSTFIELDS, body.data());
    Set(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(curl, CURLOPT_HTTPHEADER, headers.get());
    // The service answers faults with status 500 and the fault in the body: every status is read.
    Set(curl, CURLOPT_FAILONERROR, 0L);
    Set(curl, CURLOPT_FOLLOWLOCATION, 0L);
    Set(curl, CURLOPT_NOSIGNAL, 1L);
    // A connection of its own for every call: on a kept-alive connection whose reply was
    // dropped libcurl sends the request again, unasked, and a call must go out once.
    Set(curl, CURLOPT_FRESH_CONNECT, 1L);
    Set(curl, CURLOPT_FORBID_REUSE, 1L);
    Set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) Set(curl, CURLOPT_CAINFO, caFile_.c_str());
    Set(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds_);
    // No byte for this long ends the call, however long a large reply takes in all.
    Set(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(curl, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds_);
    Set(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    Set(curl, CURLOPT_WRITEDATA, &reply);
    Set(curl, CURLOPT_HEADERFUNCTION, &ReadHeader);
    Set(curl, CURLOPT_HEADERDATA, &reply);
    Set(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenEnding);
    Set(curl, CURLOPT_NOPROGRESS, 0L);

    // Nothing more goes out once the program is ending.
    const CURLcode result =
        objcomuns::EndRequested() ? CURLE_ABORTED_BY_CALLBACK : PerformInSlices(Multi(multi_), curl);
    if (result != CURLE_OK) {
        throw TransportError("Falha na comunicação com "_cp + url + ": " + MotivoDaFalha(result));
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

}  // namespace webservice
