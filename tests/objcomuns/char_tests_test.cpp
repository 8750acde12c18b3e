#include "objcomuns/char_tests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IsNumber, AcceptsOnlyDecimalDigits) {
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        EXPECT_EQ(objcomuns::IsNumber(c), code >= '0' && code <= '9') << code;
    }
}

struct StrCase {
    std::string text;
    bool expected;
};

TEST(IsNumberStr, RequiresDigitsOnly) {
    const StrCase cases[] = {
        {"", true},
        {"0123456789", true},
        {"12 3", false},
        {" 123", false},
        {"-1", false},
        {"1a", false},
        {"null", false},
        {"\xB2", false},  // superscript two is not a digit
    };
    for (const StrCase& c : cases) EXPECT_EQ(objcomuns::IsNumberStr(c.text), c.expected) << c.text;
}

TEST(StringEhValida, RefusesControlCharactersOnly) {
    const StrCase cases[] = {
        {"null", true},
        {"", true},
        {"texto comum", true},
        {"A\xE7\xE3o \xC9 \xFF", true},  // accented Windows-1252 letters (>= 128)
        {"\x80\x9F", true},
        {"a\tb", false},
        {std::string("a\0b", 3), false},
        {"linha\r\n", false},
        {"\x1F", false},
        {"NULL\t", false},
        {"null\x01", false},
        // Past the first eight bytes, and among accented letters in the same eight.
        {"texto comum de muitas letras\x7F", true},
        {"texto comum de muitas\x1Fletras", false},
        {"\xE7\xE3\xC9\xFF\x80\xA0\x05\xE9 texto", false},
    };
    for (const StrCase& c : cases) {
        EXPECT_EQ(objcomuns::StringEhValida(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

}  // namespace
