/*
 * Checks Replicate, which repeats a character a given number of times, and Pad, which fills text
 * to a length on the side its alignment names and cuts longer text only when asked.
 */
#include "objcomuns/padding.h"

#include <gtest/gtest.h>

namespace {

using objcomuns::Pad;
using objcomuns::TPadType;

TEST(Replicate, RepeatsOrGivesEmptyForNoCount) {
    EXPECT_EQ(objcomuns::Replicate('*', 3), "***");
    EXPECT_EQ(objcomuns::Replicate('*', 0), "");
    // A count of zero or below gives empty text.
    EXPECT_EQ(objcomuns::Replicate('*', -3), "");
}

struct PadCase {
    const char* text;
    int length;
    objcomuns::TPadType type;
    bool truncate;
    const char* expected;
};

TEST(Pad, FillsAndCutsByAlignment) {
    // ptLeft fills and cuts on the left, keeping the right end, and ptRight fills and cuts on the
    // right. ptCenter splits the fill, putting the extra character on the right, and cuts like
    // ptRight. A length of 0 with truncation gives empty text, and -2 without truncation leaves
    // the text as it is.
    const PadCase cases[] = {
        {"ab", 5, objcomuns::TPadType::ptLeft, false, "###ab"},
        {"ab", 5, objcomuns::TPadType::ptRight, false, "ab###"},
        {"ab", 5, objcomuns::TPadType::ptCenter, false, "#ab##"},  // odd fill: extra on the right
        {"ab", 6, objcomuns::TPadType::ptCenter, false, "##ab##"},
        {"abcdef", 4, objcomuns::TPadType::ptLeft, true, "cdef"},
        {"abcdef", 4, objcomuns::TPadType::ptRight, true, "abcd"},
        {"abcdef", 4, objcomuns::TPadType::ptCenter, true, "abcd"},
        {"abcdef", 4, objcomuns::TPadType::ptRight, false, "abcdef"},  // no cut without pTruncate
        {"abcdef", 4, objcomuns::TPadType::ptLeft, false, "abcdef"},
        {"abcd", 4, objcomuns::TPadType::ptLeft, true, "abcd"},
        {"", 3, objcomuns::TPadType::ptCenter, false, "###"},
        {"ab", 0, objcomuns::TPadType::ptLeft, true, ""},
        {"ab", -2, objcomuns::TPadType::ptRight, false, "ab"},
    };
    for (const PadCase& c : cases) {
        EXPECT_EQ(objcomuns::Pad(c.text, '#', c.length, c.type, c.truncate), c.expected)
            << c.text << " length " << c.length << " type " << static_cast<int>(c.type)
            << " truncate " << c.truncate;
    }
}

TEST(Pad, ZeroFillsIdentificationNumbersOnTheLeft) {
    EXPECT_EQ(objcomuns::Pad("12345678901", '0', 14, objcomuns::TPadType::ptLeft, false), "00012345678901");
}

}  // namespace
