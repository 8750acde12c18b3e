#include "support/court_stand_in.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

extern char** environ;

namespace testsupport {
namespace {

// Debian's interpreter: the one on the PATH here may be another.
constexpr const char* kPython = "/usr/bin/python3";
// util-linux's, on every Debian system: sets the parent-death signal, then runs the stand-in.
constexpr const char* kSetpriv = "/usr/bin/setpriv";

// The JSON string value after `"key": ` on a line the stand-in wrote (json.dumps, UTF-8).
std::string JsonString(const std::string& line, const std::string& key) {
    const std::string marker = "\"" + key + "\": \"";
    std::size_t i = line.find(marker);
    if (i == std::string::npos) return "";
    std::string value;
    for (i += marker.size(); i < line.size() && line[i] != '"'; ++i) {
        if (line[i] != '\\' || i + 1 >= line.size()) {
            value += line[i];
            continue;
        }
        const char escaped = line[++i];
        value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    }
    return value;
}

}  // namespace

CourtStandIn::CourtStandIn(std::vector<std::string> options) {
    folder_ = std::filesystem::temp_directory_path() / ("court_stand_in_" + std::to_string(getpid()) + "_" +
                                                        std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);

    // The stand-in ends with the test that started it, also one that crashed: left running,
    // it would hold the test runner's output open until the runner's time-out.
    std::vector<std::string> args = {kSetpriv, "--pdeathsig", "TERM", kPython,
                                     std::string(ANALISADOR_SOURCE_DIR) + "/tools/court_service/court_service.py",
                                     "--port", "0", "--quiet", "--log", (folder_ / "requests.jsonl").string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // A test that takes the end signals as the program does has them blocked; the stand-in
    // must still end on SIGTERM (spawning runs no fork hook that would unblock them).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t nenhum;
    sigemptyset(&nenhum);
    posix_spawnattr_setsigmask(&attributes, &nenhum);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const int rc = posix_spawn(&pid_, kSetpriv, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("the stand-in could not be started");
    }
    // Its first line is the port; nothing comes when it refused its options.
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    try {
        port_ = std::stoi(line);
    } catch (const std::exception&) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("the stand-in did not start: '" + line + "'");
    }
}

CourtStandIn::~CourtStandIn() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string CourtStandIn::EndpointUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/krv-qv-ws/services/analisadorV1";
}

std::vector<CourtStandIn::Request> CourtStandIn::Requests() const {
    std::vector<Request> requests;
    std::ifstream in(folder_ / "requests.jsonl");
    for (std::string line; std::getline(in, line);) {
        requests.push_back({JsonString(line, "operation"), JsonString(line, "body")});
    }
    return requests;
}

std::vector<std::string> CourtStandIn::RequestValues(const std::string& operation, const std::string& name) const {
    std::vector<std::string> values;
    for (const Request& r : Requests()) {
        if (r.operation != operation) continue;
        const std::size_t open = r.body.find("<" + name + ">");
        const std::size_t close = r.body.find("</" + name + ">");
        if (open == std::string::npos || close == std::string::npos) continue;
        values.push_back(r.body.substr(open + name.size() + 2, close - open - name.size() - 2));
    }
    return values;
}

}  // namespace testsupport
