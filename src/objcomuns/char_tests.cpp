#include "objcomuns/char_tests.h"

#include <algorithm>

namespace objcomuns {

bool IsNumber(char pCharacter) { return pCharacter >= '0' && pCharacter <= '9'; }

bool IsNumberStr(std::string_view pString) { return std::ranges::all_of(pString, IsNumber); }

bool StringEhValida(std::string_view pString) {
    if (pString == "null") return true;
    return std::ranges::none_of(pString, [](char c) { return static_cast<unsigned char>(c) < 32; });
}

}  // namespace objcomuns
