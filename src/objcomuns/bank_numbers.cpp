/*
 * Normalises a bank number. Separators are dropped from the trimmed text, then the leading zeros
 * go, so " 00-12.3 " becomes "123".
 */
#include "objcomuns/bank_numbers.h"

#include "objcomuns/text.h"

namespace objcomuns {

std::string AjustaStrBanco(std::string_view pString) {
    static constexpr std::string_view kSeparators = ".,;-_/\\";
    std::string result;
    for (char c : objcomuns::Trim(pString)) {
        if (kSeparators.find(c) == std::string_view::npos) result += c;
    }
    const auto firstNonZero = result.find_first_not_of('0');
    // When only zeros remain, npos makes the erase take everything, giving an empty text.
    result.erase(0, firstNonZero == std::string::npos ? result.size() : firstNonZero);
    return result;
}

}  // namespace objcomuns
