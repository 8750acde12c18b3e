/*
 * Splits the build's version string on dots into four 16-bit numbers and joins them back with
 * dots; GetAppVersionStr gives that same text.
 */
#include "shell/build_info.h"

#include <charconv>
#include <string_view>

namespace shell {

void GetBuildInfo(std::uint16_t& V1, std::uint16_t& V2, std::uint16_t& V3, std::uint16_t& V4) {
    std::uint16_t* parts[] = {&V1, &V2, &V3, &V4};
    std::string_view version = ANALISADOR_VERSION;
    for (std::uint16_t* part : parts) {
        *part = 0;
        const std::size_t dot = version.find('.');
        const std::string_view piece = version.substr(0, dot);
        // from_chars leaves the part at 0 when the piece does not start with a digit or overflows
        // 16 bits. Once no dot remains the rest is empty, so "2025.0.7" gives 2025, 0, 7, 0.
        std::from_chars(piece.data(), piece.data() + piece.size(), *part);
        version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);
    }
}

std::string GetBuildInfoAsString() {
    std::uint16_t V1, V2, V3, V4;
    GetBuildInfo(V1, V2, V3, V4);
    return std::to_string(V1) + "." + std::to_string(V2) + "." + std::to_string(V3) + "." + std::to_string(V4);
}

std::string GetAppVersionStr() { return GetBuildInfoAsString(); }

}  // namespace shell
