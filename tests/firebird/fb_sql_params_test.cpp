/*
 * Checks fb::TranslateParams, which rewrites each named marker to ? and returns the new text with
 * the marker names in order, upper-cased, and an empty name for each plain ?. Colons inside string
 * literals, quoted identifiers, comments and q-quoted strings are left alone, as are those in an
 * unterminated literal and a colon followed by a space.
 */
#include "firebird/fb_sql_params.h"

#include <gtest/gtest.h>

namespace {

// text is the expected translation, markers the expected names.
struct Case {
    const char* sql;
    const char* text;
    std::vector<std::string> markers;
};

TEST(FbSqlParams, TranslatesNamedMarkersOutsideLiteralsAndComments) {
    const Case cases[] = {
        {"select * from t where a = :A and b = :b", "select * from t where a = ? and b = ?",
         {"A", "B"}},
        {"where a = :X or b = :x", "where a = ? or b = ?", {"X", "X"}},
        {"values (?, :N, ?)", "values (?, ?, ?)", {"", "N", ""}},
        {"where a = ':NOT' and b = 'it''s :NOT'", "where a = ':NOT' and b = 'it''s :NOT'", {}},
        {"select \"col:x\" from t", "select \"col:x\" from t", {}},
        {"select 1 -- :NOT\nfrom t where a=:Y", "select 1 -- :NOT\nfrom t where a=?", {"Y"}},
        {"select /* :NOT ? */ a from t where b=:Z_1$", "select /* :NOT ? */ a from t where b=?",
         {"Z_1$"}},
        {"where a = q'{:NOT ' ?}' and b = :B", "where a = q'{:NOT ' ?}' and b = ?", {"B"}},
        {"where a = 'unterminated :X", "where a = 'unterminated :X", {}},
        {"select a from t where b = : c", "select a from t where b = : c", {}},
    };
    for (const Case& c : cases) {
        const fb::ParsedSql parsed = fb::TranslateParams(c.sql);
        EXPECT_EQ(parsed.text, c.text) << c.sql;
        EXPECT_EQ(parsed.markers, c.markers) << c.sql;
    }
}

TEST(FbSqlParams, LeavesTheVariablesOfAnExecuteBlockBody) {
    const fb::ParsedSql parsed = fb::TranslateParams(
        "/* c */ execute block (p integer = :P, q varchar(10) = ?) returns (r integer) as "
        "declare x integer; begin select count(*) from t where a = :p into :x; r = :x; suspend; "
        "end");
    // Only the block's input list is translated: :P and the plain ? become markers, while :p and
    // :x in the body stay as block variables.
    EXPECT_EQ(parsed.markers, (std::vector<std::string>{"P", ""}));
    EXPECT_NE(parsed.text.find("where a = :p into :x"), std::string::npos);
    EXPECT_NE(parsed.text.find("(p integer = ?, q varchar(10) = ?)"), std::string::npos);
}

}  // namespace
