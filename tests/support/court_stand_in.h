#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The court service's stand-in (tools/court_service) run as a child process on
// 127.0.0.1 with a port of its own; stopped when the object goes. Every request it
// receives is logged to a file of the object's private folder.
class CourtStandIn {
public:
    // Extra options of the stand-in, such as {"--fail", "relacaoEvento:fault"}.
    explicit CourtStandIn(std::vector<std::string> options = {});
    ~CourtStandIn();
    CourtStandIn(const CourtStandIn&) = delete;
    CourtStandIn& operator=(const CourtStandIn&) = delete;

    int Port() const { return port_; }
    std::string EndpointUrl() const;

    struct Request {
        std::string operation;
        std::string body;  // the SOAP envelope as received
    };
    // The requests received so far, in order.
    std::vector<Request> Requests() const;
    // The text of the first <name> element of each request of the operation, in order.
    std::vector<std::string> RequestValues(const std::string& operation, const std::string& name) const;

private:
    std::filesystem::path folder_;
    int pid_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
