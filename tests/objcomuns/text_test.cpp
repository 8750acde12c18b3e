#include "objcomuns/text.h"

#include <gtest/gtest.h>

namespace objcomuns {
namespace {

TEST(Text, TrimDropsOnlyBytesUpToBlank) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"  ab  ", "ab"},
        {"\t\r\nab\x1F", "ab"},
        {std::string("\0ab\0", 4), "ab"},
        {"a b", "a b"},
        {"\xC7\xA0", "\xC7\xA0"},  // signed chars would be negative, i.e. "below" a blank
        {"\x7F", "\x7F"},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.text), c.expected) << '"' << c.text << '"';
}

// Padding is stepped over eight bytes at a time: every byte value, at every place of a padded
// field of blanks and controls, must still stop the trim exactly there.
TEST(Text, TrimStopsAtAnyByteAboveBlankWithinLongPadding) {
    for (int value = 0; value < 256; ++value) {
        for (std::size_t place = 0; place < 21; ++place) {
            std::string text(21, ' ');
            for (std::size_t i = 0; i < text.size(); i += 3) text[i] = '\x01';
            text[place] = static_cast<char>(value);
            const std::string expected = value <= 32 ? "" : std::string(1, static_cast<char>(value));
            ASSERT_EQ(Trim(text), expected) << "byte " << value << " at " << place;
        }
    }
    EXPECT_EQ(Trim("          AB  CD                 "), "AB  CD");
}

TEST(Text, CaseFoldingTouchesAsciiLettersOnly) {
    EXPECT_EQ(UpperCase("nUll_1\xE7"), "NULL_1\xE7");
    EXPECT_EQ(LowerCase("E000_EXERC\xCD" "CIO"), "e000_exerc\xCD" "cio");
}

TEST(Text, QuotedStrDoublesInnerQuotes) {
    EXPECT_EQ(QuotedStr("CAIXA D'AGUA"), "'CAIXA D''AGUA'");
    EXPECT_EQ(QuotedStr(""), "''");
    EXPECT_EQ(QuotedStr("''"), "''''''");
}

}  // namespace
TEST(Text, CopyCountsFromOneAndStopsAtTheEnd) {
    const struct {
        std::size_t index;
        std::size_t count;
        std::string_view expected;
    } cases[] = {
        {1, 2, "15"}, {3, 2, "03"}, {5, 4, "2025"}, {7, 9, "25"}, {8, 1, "5"}, {9, 1, ""}, {20, 3, ""},
        {0, 3, ""},  // before the first character: nothing, never an error
    };
    for (const auto& c : cases) EXPECT_EQ(objcomuns::Copy("15032025", c.index, c.count), c.expected) << c.index;
}

}  // namespace objcomuns
