#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// Windows-1252 text with HTML named entities for the accented Latin-1 letters, "®", "©",
// "<", ">" and "&" (66 characters). Everything else, quotes included, is copied as is:
// the receipts and listings are 8-bit pages and rely on exactly this set.
std::string StrTranHTML(std::string_view pPrimitive);

// Only "<", ">" and "&", with the same entities: for the analysis logs, whose letters stay
// Windows-1252 bytes, and where a field holding markup must not become markup when the log
// is opened in a browser.
std::string EscapeMarkup(std::string_view text);

}  // namespace objcomuns
