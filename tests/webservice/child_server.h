#pragma once

#include <string>
#include <vector>

namespace webservice::testing {

// A local server run for a test: a program that prints the port it listens on (127.0.0.1)
// as its first line of output. Ended when the object goes.
class ChildServer {
public:
    explicit ChildServer(std::vector<std::string> command);
    ~ChildServer();
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& scheme = "http", const std::string& host = "127.0.0.1") const;

private:
    int pid_ = -1;
    int port_ = 0;
};

// The court service's stand-in with the shipped fixtures and the given extra options.
std::vector<std::string> StandInCommand(std::vector<std::string> options = {});

// A port on 127.0.0.1 that nothing listens on (taken and released again).
int ClosedPort();

}  // namespace webservice::testing
