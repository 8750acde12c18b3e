#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace objcomuns {

// The settings file next to the program, read without the window toolkit: "[Section]"
// lines, "key=value" lines, and comment lines beginning with ";" or "#". Section and key
// names are compared without regard to ASCII letter case, so a file edited by hand with
// "tmpdir=" still counts; values are kept as written, blanks around them dropped.
class IniFile {
public:
    // A missing file reads as an empty one, so every setting takes its default.
    // Raises std::runtime_error when the file exists but cannot be read.
    static IniFile Load(const std::filesystem::path& path);
    static IniFile Parse(std::string_view text);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

private:
    std::map<std::string, std::string> values_;  // "section\nkey" in lower case -> value
};

}  // namespace objcomuns
