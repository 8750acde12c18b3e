#pragma once

#include <cstdint>
#include <string>

namespace shell {

// The program's version as four numbers (the build's project version). A part the build
// did not give reads 0.
void GetBuildInfo(std::uint16_t& V1, std::uint16_t& V2, std::uint16_t& V3, std::uint16_t& V4);
// The four numbers joined by "." (for example "2025.0.0.1").
std::string GetBuildInfoAsString();
std::string GetAppVersionStr();

}  // namespace shell
