#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// pChar repeated pQuantity times; empty for a count of 0 or less.
std::string Replicate(char pChar, int pQuantity);

// Alignment of Pad: where the fill goes.
enum class TPadType {
    ptLeft,    // fill on the left, text right-aligned
    ptCenter,  // fill on both sides, the odd character on the right
    ptRight,   // fill on the right, text left-aligned
};

// Fills pString with pFillChar up to pLength characters. A longer text is kept whole
// unless pTruncate asks for the cut: ptLeft keeps the last pLength characters (the
// right-aligned end), ptCenter and ptRight the first pLength.
std::string Pad(std::string_view pString, char pFillChar, int pLength, TPadType pType,
                bool pTruncate);

}  // namespace objcomuns
