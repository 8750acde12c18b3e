#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// An 11-character ledger account code, upper-cased, without its empty trailing levels
// ("00"/"XX" for two-character levels, "0"/"X" for one-character ones), so that codes
// of scripts and exceptions compare at the depth they were written. Other lengths are
// only upper-cased.
std::string EliminaQuebras(std::string_view pConta);

// Dotted masks of the code tables. Levels are appended with their dots up to the first
// blank or missing level; the rest of the mask follows as placeholders.
std::string FormataQuebras(std::string_view pConta);         // ledger: "X.X.X.X.X.XX.XX"
std::string FormataQuebrasReceita(std::string_view pConta);  // revenue: "X.X.X.X.XX.X.X"
std::string FormataQuebrasDespesa(std::string_view pConta);  // expense: "X.X.XX.XX.XX"

}  // namespace objcomuns
