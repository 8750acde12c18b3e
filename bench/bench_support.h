#pragma once

#include <sys/resource.h>

#include <cstdio>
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

// Makes the process's peak resident memory start again from what it holds now, so that the
// peak of one phase can be told from that of the phases before it.
inline void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

}  // namespace bench
