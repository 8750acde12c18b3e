#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace objcomuns {

// One value of an INI file ("[section]" lines, "key=value" lines, ";" or "#" comments),
// section and key matched in any letter case as Windows does, the value trimmed of
// surrounding blanks. nullopt when the file, the section or the key is absent.
std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section, std::string_view key);

}  // namespace objcomuns
