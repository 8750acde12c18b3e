#include "objcomuns/padding.h"

#include <gtest/gtest.h>

namespace {

using database::Pad;
using database::TPadType;

TEST(Replicate, RepeatsOrGivesEmptyForNoCount) {
    EXPECT_EQ(database::Replicate('*', 3), "***");
    EXPECT_EQ(database::Replicate('*', 0), "");
    EXPECT_EQ(database::Replicate('*', -3), "");
}

struct PadCase {
    const char* text;
    int length;
    TPadType type;
    bool truncate;
    const char* expected;
};

TEST(Pad, FillsAndCutsByAlignment) {
    const PadCase cases[] = {
        {"ab", 5, TPadType::ptLeft, false, "###ab"},
        {"ab", 5, TPadType::ptRight, false, "ab###"},
        {"ab", 5, TPadType::ptCenter, false, "#ab##"},  // odd fill: extra on the right
        {"ab", 6, TPadType::ptCenter, false, "##ab##"},
        {"abcdef", 4, TPadType::ptLeft, true, "cdef"},
        {"abcdef", 4, TPadType::ptRight, true, "abcd"},
        {"abcdef", 4, TPadType::ptCenter, true, "abcd"},
        {"abcdef", 4, TPadType::ptRight, false, "abcdef"},  // no cut without pTruncate
        {"abcdef", 4, TPadType::ptLeft, false, "abcdef"},
        {"abcd", 4, TPadType::ptLeft, true, "abcd"},
        {"", 3, TPadType::ptCenter, false, "###"},
        {"ab", 0, TPadType::ptLeft, true, ""},
        {"ab", -2, TPadType::ptRight, false, "ab"},
    };
    for (const PadCase& c : cases) {
        EXPECT_EQ(Pad(c.text, '#', c.length, c.type, c.truncate), c.expected)
            << c.text << " length " << c.length << " type " << static_cast<int>(c.type)
            << " truncate " << c.truncate;
    }
}

TEST(Pad, ZeroFillsIdentificationNumbersOnTheLeft) {
    EXPECT_EQ(Pad("12345678901", '0', 14, TPadType::ptLeft, false), "00012345678901");
}

}  // namespace
