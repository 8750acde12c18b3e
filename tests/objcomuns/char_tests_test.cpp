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

// A record's columns are tested several words at once: a control byte anywhere in a long text
// of high and printable bytes is found at its exact place, and the first of two wins.
TEST(PrimeiroControle, FindsTheFirstControlByteAtEveryPlace) {
    std::string texto;
    for (int i = 0; i < 75; ++i) texto += static_cast<char>(i % 3 == 0 ? 0xA0 + i : 0x20 + i);
    EXPECT_EQ(objcomuns::PrimeiroControle(texto), std::string_view::npos);
    for (const char controle : {'\0', '\x1F', '\r'}) {
        for (std::size_t lugar = 0; lugar < texto.size(); ++lugar) {
            std::string comControle = texto;
            comControle[lugar] = controle;
            if (lugar + 9 < comControle.size()) comControle[lugar + 9] = '\n';
            ASSERT_EQ(objcomuns::PrimeiroControle(comControle), lugar) << static_cast<int>(controle);
        }
    }
}

}  // namespace
