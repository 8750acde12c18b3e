#pragma once

#include <string_view>

namespace shell {

// The one fiscal year and layout generation this program is built for.
inline constexpr int kAnoPrograma = 2025;
// Release date of the analyzer, shown beside its version.
inline constexpr std::string_view kDataVersao = "12/05/2026";
// Version of both file layouts, shown on the start-up window.
inline constexpr std::string_view kVersaoLayout = "2025.00";

}  // namespace shell
