#include "objcomuns/bank_numbers.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* expected;
};

TEST(AjustaStrBanco, NormalisesBranchAndAccountNumbers) {
    const Case cases[] = {
        {" 00.123-4 ", "1234"},
        {"000", ""},
        {"", ""},
        {"   ", ""},
        {"1.2,3;4-5_6/7\\8", "12345678"},
        {"0-0/0", ""},
        {"1020", "1020"},        // inner and trailing zeros stay
        {"0 12", " 12"},         // inner blanks are not separators
        {"00012-X", "12X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::AjustaStrBanco(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
