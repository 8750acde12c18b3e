/*
 * Tests ExtStrToInt, which reports failure through an error flag, a value and a message instead of
 * throwing. It accepts leading blanks, a sign, leading zeros, and "$" or "0x" hex prefixes.
 * Trailing blanks, letters, empty text, "null" and values past the 32-bit maximum are errors.
 */
#include "objcomuns/ext_str_to_int.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::string text;
    bool error;
    std::int32_t value;
};

TEST(ExtStrToInt, ConvertsWithoutRaising) {
    const Case cases[] = {
        {"-42", false, -42},
        {"   15", false, 15},
        {"+7", false, 7},
        {"0000123", false, 123},
        {"$1F", false, 31},
        {"0x10", false, 16},
        {"2147483647", false, 2147483647},
        {"12a", true, 0},
        {"12 ", true, 0},
        {"", true, 0},
        {"-", true, 0},
        {"2147483648", true, 0},
        {"null", true, 0},
    };
    for (const Case& c : cases) {
        const objcomuns::TResInt result = objcomuns::ExtStrToInt(c.text);
        EXPECT_EQ(result.Error, c.error) << '"' << c.text << '"';
        if (!c.error) {
            EXPECT_EQ(result.Value, c.value) << '"' << c.text << '"';
        }
    }
}

// The full message for the 26 letters is 57 characters. Cutting it to the first 50 ends it at
// "intege".
TEST(ExtStrToInt, MessageIsTheConversionErrorCutToFifty) {
    EXPECT_EQ(objcomuns::ExtStrToInt("12a").Message, "'12a' is not a valid integer value");
    const objcomuns::TResInt longText = objcomuns::ExtStrToInt("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(longText.Error);
    EXPECT_EQ(longText.Message, "'ABCDEFGHIJKLMNOPQRSTUVWXYZ' is not a valid intege");
    EXPECT_EQ(longText.Message.size(), 50u);
}

}  // namespace
