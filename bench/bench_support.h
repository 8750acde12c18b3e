#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <type_traits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>
#include <string_view>

#include "support/quiet_screen.h"

namespace bench {

// The screen of a run nobody watches: a message box is printed, questions are answered No,
// save dialogs are cancelled.
using QuietScreen = testsupport::QuietScreen;

// The process's peak resident memory so far, in KiB.
inline long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The file sizes of a benchmark's command line (entries, at least 2 each), or the defaults
// when none is given; nullopt, after printing the usage, when one is not a size.
inline std::optional<std::vector<int>> EntrySizes(int argc, char** argv, std::vector<int> defaults) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = std::move(defaults);
    for (int size : sizes) {
        if (size < 2) {
            std::fprintf(stderr, "usage: %s [entries ...]   (at least 2 each)\n", argv[0]);
            return std::nullopt;
        }
    }
    return sizes;
}

// Runs body in a child process, so that its peak memory is its own, and hands back what it
// returned (a plain value, passed through a pipe); nullopt when the child failed. The child
// reports its own error on stderr.
template <class Result>
std::optional<Result> RunApart(const std::function<Result()>& body) {
    static_assert(std::is_trivially_copyable_v<Result>, "the result crosses a pipe as bytes");
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFd[0]);
        Result result{};
        int status = 0;
        try {
            result = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: %s\n", e.what());
            status = 1;
        }
        if (write(pipeFd[1], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) status = 1;
        _exit(status);
    }
    close(pipeFd[1]);
    Result result{};
    const bool received = read(pipeFd[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(pipeFd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return result;
}

// Makes the process's peak resident memory start again from what it holds now, so that the
// peak of one phase can be told from that of the phases before it.
inline void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

}  // namespace bench
