#include "objcomuns/str_tran.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* oldStr;
    const char* newStr;
    const char* expected;
};

TEST(StrTran, ReplacesEveryOccurrence) {
    const Case cases[] = {
        {"a.b.c", ".", "", "abc"},
        {"a.b.c", ".", ".", "a.b.c"},        // equal texts: input returned
        {"a.b.c", "", "x", "a.b.c"},         // empty old text never matches
        {"", ".", "", ""},
        {"12/05/2026", "/", "-", "12-05-2026"},
        {"aab", "ab", "b", "b"},             // a replacement that forms a new occurrence
        {"xaabby", "ab", "", "xy"},          // removal that joins new occurrences
        {"abab", "ab", "c", "cc"},
        {"no match", "zz", "", "no match"},
        {"a.b", ".", "..", "a..b"},          // new text holds the old: one pass, no endless loop
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::StrTran(c.text, c.oldStr, c.newStr), c.expected)
            << '"' << c.text << "\" \"" << c.oldStr << "\" -> \"" << c.newStr << '"';
    }
}

}  // namespace
