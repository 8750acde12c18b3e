/*
 * Builds fixed-width text. Replicate makes the run of fill characters. Pad puts that run on the
 * left, the right or both sides of the text as TPadType says. It cuts the result to pLength only
 * when pTruncate is set.
 */
#include "objcomuns/padding.h"

#include <cstddef>

namespace objcomuns {

std::string Replicate(char pChar, int pQuantity) {
    if (pQuantity <= 0) return {};
    return std::string(static_cast<std::size_t>(pQuantity), pChar);
}

std::string Pad(std::string_view pString, char pFillChar, int pLength, TPadType pType,
                bool pTruncate) {
    const int textLength = static_cast<int>(pString.size());
    const std::string graft = Replicate(pFillChar, pLength - textLength);

    std::string result;
    switch (pType) {
        case TPadType::ptLeft:
            result = graft + std::string(pString);
            break;
        case TPadType::ptRight:
            result = std::string(pString) + graft;
            break;
        case TPadType::ptCenter: {
            // Half the fill, rounded down, goes before the text and the rest is added after it:
            // Pad("abc", '*', 8, ptCenter) gives "**abc***".
            result = graft.substr(0, graft.size() / 2) + std::string(pString);
            result += Replicate(pFillChar, pLength - static_cast<int>(result.size()));
            break;
        }
    }

    if (!pTruncate) return result;
    if (pLength <= 0) return {};
    const auto keep = static_cast<std::size_t>(pLength);
    if (result.size() <= keep) return result;
    // A fill count of zero or less adds nothing, so only the cut shortens: "abcdef" with ptLeft
    // and length 4 keeps "cdef".
    if (pType == TPadType::ptLeft) return result.substr(result.size() - keep);
    return result.substr(0, keep);
}

}  // namespace objcomuns
