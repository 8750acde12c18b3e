/*
 * Turns an analysis log page into its messages: the file is split at CR LF, each line is matched
 * against the level labels and field markers, and each field's value is taken from two lines below
 * its marker into the latest entry.
 */
#include "support/analysis_log_reader.h"

#include <array>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string_view>

namespace testsupport {
namespace {

// Each label keeps its trailing space, and a line matches only when it equals one of these
// exactly, untrimmed.
constexpr std::array<std::string_view, 5> kLabels = {
    "*Erro* ", "*Alerta* ", "*Msg Interna Lvl1 - SQL* ", "*Msg Interna Lvl2 - Eventos* ", "*SQL do Erro* "};

// Strips spaces only, not tabs; "  ab " gives first 2, last 3, so "ab".
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsLabel(const std::string& line) {
    for (std::string_view label : kLabels) {
        if (line == label) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> SplitCrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

std::ostream& operator<<(std::ostream& out, const AnalysisLogEntry& entry) {
    return out << "[" << entry.label << (entry.red ? "(red)" : "") << "|" << entry.sequencial << "|" << entry.tipo
               << "|" << entry.mensagem << "]";
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<AnalysisLogEntry> ReadAnalysisLog(const std::filesystem::path& path) {
    const std::vector<std::string> lines = SplitCrLfLines(ReadFileBytes(path));
    std::vector<AnalysisLogEntry> entries;
    // Stopping two lines early keeps lines[i + 2] in range, so a label or marker among the last
    // two lines is ignored.
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const std::string line = Trimmed(lines[i]);
        if (IsLabel(lines[i])) {
            // The entry is red when the line above its label, trimmed, is the red font tag.
            entries.push_back({lines[i], i > 0 && Trimmed(lines[i - 1]) == "<FONT COLOR=\"#ff0000\">", "", "", ""});
        } else if (entries.empty()) {
            // Markers before the first label have no entry to fill.
            continue;
        } else if (line == "Sequencial do Registro: <B>") {
            entries.back().sequencial = Trimmed(lines[i + 2]);
        } else if (line == "Tipo do Registro: <B>") {
            // The type and the message keep their spaces; only the sequence number is trimmed.
            entries.back().tipo = lines[i + 2];
        } else if (line == "<FONT SIZE=2>Mensagem :") {
            entries.back().mensagem = lines[i + 2];
        }
    }
    return entries;
}

}  // namespace testsupport
