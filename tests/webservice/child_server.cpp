#include "webservice/child_server.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace webservice::testing {

ChildServer::ChildServer(std::vector<std::string> command) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves no server behind
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // execv does not search PATH, so argv[0] must be a full path. If exec fails, the child
        // exits with 127 and the parent reads end-of-file.
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[64] = {};
    // At most 63 characters are read. End-of-file, from a failed exec or a dead child, leaves read
    // false.
    const bool read = std::fgets(line, sizeof line, lines) != nullptr;
    std::fclose(lines);  // the server writes nothing more to its output
    // atoi gives 0 for text that does not begin with a number, so such a line counts as a failed
    // start.
    port_ = read ? std::atoi(line) : 0;
    if (port_ <= 0) {
        // The child is killed and reaped here because a constructor that throws never runs the
        // destructor.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("server did not start: " + command.back());
    }
}

ChildServer::~ChildServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string ChildServer::Url(const std::string& scheme, const std::string& host) const {
    return scheme + "://" + host + ":" + std::to_string(port_) + "/krv-qv-ws/services/analisadorV1";
}

std::vector<std::string> StandInCommand(std::vector<std::string> options) {
    std::vector<std::string> command = {"/usr/bin/python3", ANALISADOR_SOURCE_DIR "/tools/court_service/court_service.py",
                                        "--quiet"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Binding to port 0 lets the kernel pick a free port, and getsockname reads which one. After
    // close nothing listens there, though another process could take the port before the test
    // connects.
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace webservice::testing
