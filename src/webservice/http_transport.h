#pragma once

#include <string>

#include "webservice/service_settings.h"

namespace webservice {

struct HttpReply {
    long status = 0;
    std::string reason;  // the status line's reason phrase, as sent
    std::string body;
};

// HTTP(S) POST of SOAP envelopes over libcurl, one call at a time, each on a connection of
// its own, so that a call's request goes out once. The server's certificate and host name
// are always verified; redirects are not followed; only http and https are spoken, and http
// only with a loopback host. A call gives up, sent or not, once the system asked the program
// to end (objcomuns::EndRequested). While a call waits, the program gets its turn every few
// tens of milliseconds (objcomuns::WhileWaiting), on the calling thread.
class HttpTransport {
public:
    explicit HttpTransport(const ServiceSettings& settings);
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Raises TransportError when no complete reply arrives; any HTTP status is a reply.
    HttpReply Post(const std::string& url, const std::string& body);

private:
    std::string caFile_;
    long connectTimeoutSeconds_;
    long lowSpeedSeconds_;
    void* curl_ = nullptr;  // kept between calls for its name and TLS session caches
    void* multi_ = nullptr;  // runs curl_ in slices
};

// Raises TransportError unless `url` is https, or http with a loopback host.
void CheckEndpointUrl(const std::string& url);

}  // namespace webservice
