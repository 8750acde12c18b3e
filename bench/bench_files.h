#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace bench {

// The best wall time of a few runs, in seconds: the least disturbed by the other work of
// the machine.
inline double BestSeconds(int runs, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Runs a shell command whose failure ends the benchmark.
inline void Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

inline void PrintRatio(const char* what, double ours, const char* floorName, double floor, double target) {
    const double ratio = ours / floor;
    std::printf("%-28s %8.3f s\n%-28s %8.3f s\nratio %.2f (target at most %.2f): %s\n", what, ours, floorName, floor,
                ratio, target, ratio <= target ? "met" : "MISSED");
}

}  // namespace bench
