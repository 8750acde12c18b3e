// Prints what StrTranHTML makes of every single byte, one line each: the byte's code and
// the result in hexadecimal, so that a checker outside C++ can compare it with its own table.
#include <cstdio>
#include <string>

#include "objcomuns/html_escape.h"

int main() {
    for (int code = 0; code < 256; ++code) {
        const std::string escaped = objcomuns::StrTranHTML(std::string(1, static_cast<char>(code)));
        std::printf("%d ", code);
        for (unsigned char c : escaped) std::printf("%02x", c);
        std::printf("\n");
    }
    return 0;
}
