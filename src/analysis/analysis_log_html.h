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

// &, < and > as entities: a record field holding markup must not become markup when the
// log is opened in a browser. Every other byte is copied, so plain messages are unchanged.
std::string EscapeLogText(std::string_view text);

// What differs between the heads of the two kinds of log.
struct LogHead {
    // The third line of the title, "<BR>" included.
    std::string title;
    LocalDateTime startedAt;
    // The lines after the start time, written as given (the caller escapes what came from
    // outside and ends each line with "<BR>" where its log wants one).
    std::vector<std::string> fileLines;
};

std::string HtmlLogHead(const LogHead& head);

// Which message levels carry the red font line before their label.
enum class RedLabel { ErrorsOnly, EveryLevel };

// One message about a record: its level's label, the record's sequential and type, and
// the message, escaped.
std::string HtmlLogMessage(int tipoMensagem, std::int32_t sequencial, std::string_view tipoRegistro,
                           std::string_view mensagem, RedLabel redLabel);

}  // namespace analysis
