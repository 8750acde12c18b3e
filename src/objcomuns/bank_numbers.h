#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// Normalised bank branch or account number: trimmed, the separators . , ; - _ / and the
// backslash removed, then leading zeros removed (all zeros give an empty text). The
// database procedure AJUSTASTRBANCO applies the same rule, so both sides of a comparison
// agree.
std::string AjustaStrBanco(std::string_view pString);

}  // namespace objcomuns
