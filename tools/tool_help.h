#pragma once

#include <cstring>

// The generators answer "--help" or "-h" wherever it stands on their command line.
inline bool PedeAjuda(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    }
    return false;
}
