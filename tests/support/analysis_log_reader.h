#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace testsupport {

// One message of an analysis log page, as the page shows it (the message escaped).
struct AnalysisLogEntry {
    std::string label;  // "*Erro* ", "*Alerta* ", ...
    bool red = false;   // the label is in the red font
    std::string sequencial;
    std::string tipo;
    std::string mensagem;

    bool operator==(const AnalysisLogEntry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const AnalysisLogEntry& entry);

// The lines of a text whose lines end in CR LF, without their line ends (a last line
// without CR LF is left out).
std::vector<std::string> SplitCrLfLines(const std::string& text);

// The whole file, bytes as written.
std::string ReadFileBytes(const std::filesystem::path& path);

// The messages of a log page, in order. The page's lines end in CR LF; a message is found
// by its level label on a line of its own.
std::vector<AnalysisLogEntry> ReadAnalysisLog(const std::filesystem::path& path);

}  // namespace testsupport
