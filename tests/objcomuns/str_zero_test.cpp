/*
 * Pins down two StrZero copies, in fnLib1 and dmlib, that zero-pad a value to a width. While the
 * value fits, both give the same text. Beyond that, fnLib1 keeps the digits and caps them at
 * fourteen characters. dmlib keeps exactly the width, taken from characters 2 onward of 10^width +
 * value.
 */
#include "objcomuns/str_zero.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Each case holds the text expected from each copy for one value and width.
struct Case {
    std::int64_t value;
    int width;
    const char* fnLib1;
    const char* dmlib;
};

TEST(StrZero, BothCopiesAgreeWhileTheValueFits) {
    const Case cases[] = {
        {0, 3, "000", "000"},
        {7, 10, "0000000007", "0000000007"},
        {5, 3, "005", "005"},
        {5, 0, "5", ""},
        {123, 3, "123", "123"},
        {0, 0, "", ""},
        {12345678901234, 14, "12345678901234", "12345678901234"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::fnLib1::StrZero(c.value, c.width), c.fnLib1) << c.value << " w" << c.width;
        // dmlib at width 0 is checked on its own, once, right after the loop.
        if (c.width > 0) {
            EXPECT_EQ(objcomuns::dmlib::StrZero(c.value, c.width), c.dmlib) << c.value << " w" << c.width;
        }
    }
    EXPECT_EQ(objcomuns::dmlib::StrZero(5, 0), "");
}

TEST(StrZero, CopiesDifferForWiderValues) {
    // fnLib1 keeps every digit; the data module's copy keeps characters 2 to width+1 of
    // 10^width + value, so the added 1 shows when it lands inside them (11999 -> "199").
    const Case cases[] = {
        {1234, 3, "1234", "234"},
        {10999, 3, "10999", "199"},
        {12345678, 7, "12345678", "2345678"},
        {10999999, 7, "10999999", "0999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::fnLib1::StrZero(c.value, c.width), c.fnLib1) << c.value << " w" << c.width;
        EXPECT_EQ(objcomuns::dmlib::StrZero(c.value, c.width), c.dmlib) << c.value << " w" << c.width;
    }
}

TEST(StrZero, Fnlib1NeverGoesBeyondFourteenCharacters) {
    EXPECT_EQ(objcomuns::fnLib1::StrZero(5, 20), "00000000000005");
    EXPECT_EQ(objcomuns::fnLib1::StrZero(123456789012345, 3), "23456789012345");
}

// The expected results are those of exact arithmetic. kMax + 1000 and 10^25 + 5 lie past the int64
// range, and negative values count down from 10^width.
TEST(StrZero, ExtremeValuesDoNotOverflow) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(objcomuns::dmlib::StrZero(kMax, 3), "223");  // characters 2-4 of 9223372036854776807
    EXPECT_EQ(objcomuns::dmlib::StrZero(5, 25), "0000000000000000000000005");
    EXPECT_EQ(objcomuns::dmlib::StrZero(-5, 3), "95");  // 1000 - 5 = 995
    EXPECT_EQ(objcomuns::dmlib::StrZero(kMin, 3).size(), 3u);
    // 10^20 - 5 is twenty digits, nineteen nines then a 5; characters 2 to 21 keep all but the
    // first nine.
    EXPECT_EQ(objcomuns::dmlib::StrZero(-5, 20), "9999999999999999995");
    EXPECT_EQ(objcomuns::fnLib1::StrZero(kMax, 3), "223472036854775807");
}

}  // namespace
