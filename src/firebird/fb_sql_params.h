#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fb {

// A statement text with its parameter markers found.
struct ParsedSql {
    std::string text;                 // every marker written as "?"
    std::vector<std::string> markers; // in text order: the :NAME in upper case, "" for a "?"
};

// Turns ":NAME" markers into "?" and lists every marker, leaving string literals
// ('..' and q'{..}'), quoted identifiers and comments untouched. The same name may
// appear several times. In an EXECUTE BLOCK only the header before its AS holds
// parameters: the ":name" references of the body are the block's own variables.
ParsedSql TranslateParams(std::string_view sql);

}  // namespace fb
