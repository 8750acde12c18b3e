#include "objcomuns/html_escape.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* expected;
};

TEST(StrTranHTML, EscapesTheNamedLatinLettersAndMarkup) {
    const Case cases[] = {
        {"A\xE7\xE3o & <b>", "A&ccedil;&atilde;o &amp; &lt;b&gt;"},
        {"", ""},
        {"S\xC3O JO\xC3O", "S&Atilde;O JO&Atilde;O"},
        {"\xA9 \xAE", "&copy; &reg;"},
        {"&amp;", "&amp;amp;"},  // no special case for text that is already escaped
        // Left as they are: quotes, ÿ × ÷ ª º °, and the 128..159 block.
        {"\"'\xFF\xD7\xF7\xAA\xBA\xB0", "\"'\xFF\xD7\xF7\xAA\xBA\xB0"},
        {"\x80\x93\x9F", "\x80\x93\x9F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::StrTranHTML(c.text), c.expected) << testing::PrintToString(c.text);
    }
}

TEST(EscapeMarkup, TouchesOnlyAmpersandAndAngleBrackets) {
    EXPECT_EQ(objcomuns::EscapeMarkup("a&b<c>d\"e'f\xE7\xC3\xA9\x80\x01"), "a&amp;b&lt;c&gt;d\"e'f\xE7\xC3\xA9\x80\x01");
    EXPECT_EQ(objcomuns::EscapeMarkup(""), "");
}

}  // namespace
