#pragma once

#include <cstddef>
#include <string_view>

namespace objcomuns {

// True for the digits "0".."9".
bool IsNumber(char pCharacter);

// True when every character is a digit; an empty text counts as digits only.
bool IsNumberStr(std::string_view pString);

// True for the field layer's word for a blank field, "null", and for any text without a
// control character (code below 32). Accented Windows-1252 letters (128..255) are valid.
bool StringEhValida(std::string_view pString);

// Where the first control character (code below 32) sits, or npos.
std::size_t PrimeiroControle(std::string_view texto);

}  // namespace objcomuns
