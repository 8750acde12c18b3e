/*
 * Specifies how TryStrToInt and StrToInt read signed 32-bit integers: where TryStrToInt returns
 * nullopt, StrToInt raises ConvertError with a message quoting the text.
 */
#include "objcomuns/integer_conversion.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> value;
};

TEST(IntegerConversion, FollowsTheFilesPlatformSyntax) {
    // Leading spaces are skipped but a tab is not, and any trailing character fails. $, 0x or X
    // starts hexadecimal, where $FFFFFFFF wraps to -1 but nine hex digits overflow; a sign or $
    // alone is not a number.
    const Case cases[] = {
        {"0", 0},
        {"-42", -42},
        {"+7", 7},
        {"   15", 15},
        {"0000000123", 123},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"$1F", 31},
        {"0x10", 16},
        {"X10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"12a", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"null", std::nullopt},
        {"\t5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::TryStrToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(IntegerConversion, RaisesThePlatformMessage) {
    try {
        objcomuns::StrToInt("2147483648");
        FAIL() << "no error raised";
    } catch (const objcomuns::ConvertError& e) {
        EXPECT_STREQ(e.what(), "'2147483648' is not a valid integer value");
    }
}

}  // namespace
