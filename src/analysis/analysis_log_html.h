#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/log_timestamp.h"

namespace analysis {

// The HTML of the analysis logs, shared by the budget-execution and payroll drivers: the
// head of a log page and the bordered table of one message. Texts are Windows-1252 bytes;
// every line ends in CR LF.

// The label of a message level 0..4 ("*Erro* ", "*Alerta* ", ...), trailing blank included;
// empty for any other level.
std::string_view LogLevelLabel(int tipoMensagem);

// What a head line's value is, which says how the page writes it.
enum class HeadValue {
    Program,  // program text (a municipality, a body...): its markup characters escaped
    System,   // text of the system, the file's path: through cp1252::FromSystemText
};

// One line of a log head after the start time: a fixed caption, a value from outside (the
// file's path, its municipality, body...), made safe for the page when written, and whether
// "<BR>" ends it.
struct LogHeadLine {
    std::string caption;
    std::string value;
    bool lineBreak = true;
    HeadValue kind = HeadValue::Program;
};

// What differs between the heads of the two kinds of log.
struct LogHead {
    // The third line of the title, "<BR>" included.
    std::string title;
    LocalDateTime startedAt;
    std::vector<LogHeadLine> fileLines;
};

std::string HtmlLogHead(const LogHead& head);

// Which message levels carry the red font line before their label.
enum class RedLabel { ErrorsOnly, EveryLevel };

// One message about a record: its level's label, the record's sequential and type, and
// the message, escaped.
std::string HtmlLogMessage(int tipoMensagem, std::int32_t sequencial, std::string_view tipoRegistro,
                           std::string_view mensagem, RedLabel redLabel);

}  // namespace analysis
