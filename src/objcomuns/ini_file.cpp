/*
 * Reads a settings file into one map keyed by section and key, which Key trims and lowers, so
 * Value finds an entry whatever letter case or blanks the file or caller used. Load only fetches
 * the bytes and hands them to Parse, which splits lines and tracks the current section. Pairs
 * before any header go under the empty section name.
 */
#include "objcomuns/ini_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "objcomuns/cp1252.h"
#include "objcomuns/text.h"

namespace objcomuns {
namespace {

// A newline joins the parts: Parse cuts at newlines, so no name contains one, and two different
// pairs cannot give the same key.
std::string Key(std::string_view section, std::string_view key) {
    return LowerCase(Trim(section)) + '\n' + LowerCase(Trim(key));
}

// The program shows this in its first box, before any window: in the user's words.
std::string NaoLido(const std::filesystem::path& path) {
    return "Não foi possível ler o arquivo de configurações "_cp + cp1252::FromSystemText(path.string());
}

}  // namespace

IniFile IniFile::Load(const std::filesystem::path& path) {
    std::error_code error;
    // exists returns false on an error too, such as a denied permission, so such a path also reads
    // as an empty file.
    if (!std::filesystem::exists(path, error)) return IniFile{};
    std::ifstream in(path, std::ios::binary);
    // A path that exists but is not a regular file, such as a directory, is refused like one that
    // fails to open.
    if (!in || !std::filesystem::is_regular_file(path, error)) {
        throw std::runtime_error(NaoLido(path));
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error(NaoLido(path));
    return Parse(text);
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    std::string section;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string line = Trim(text.substr(0, end));
        // npos means the last line has no newline, so the rest is consumed whole and the loop
        // ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // The empty line was skipped above, so front and back exist; "[]" selects the empty
        // section.
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The first occurrence of a key holds: a key repeated further down (a line pasted
        // in by hand) changes nothing.
        ini.values_.emplace(Key(section, line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
    return ini;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const auto found = values_.find(Key(section, key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

}  // namespace objcomuns
