#include "objcomuns/account_masks.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* code;
    const char* expected;
};

TEST(EliminaQuebras, DropsEmptyTrailingLevelsOfElevenCharacterCodes) {
    const Case cases[] = {
        {"11111000000", "11111"},   // levels 6 to 8 empty
        {"1110000000X", "1110000000X"},  // "0X" is not an empty level
        {"111110000XX", "11111"},
        {"11111220000", "1111122"},
        {"11111223300", "111112233"},
        {"11111223344", "11111223344"},
        {"10000000000", "1"},
        {"1XXXXXXXXXX", "1"},
        {"1x0000000xx", "1"},        // upper-cased first
        {"11111x00000", "11111X0"},  // "X0" is a filled level
        {"00000000000", "0"},
        {"11111020000", "1111102"},   // "02" is a filled level
        {"110000", "110000"},         // other lengths are only upper-cased
        {"11100000000 ", "11100000000 "},
        {"abc", "ABC"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::EliminaQuebras(c.code), c.expected) << '"' << c.code << '"';
    }
}

TEST(FormataQuebras, MasksLedgerCodes) {
    const Case cases[] = {
        {"11111", "1.1.1.1.1.XX.XX"},
        {"1000000", "1.0.0.0.0.00.XX"},  // zero levels shown, only blank ones become X
        {"", "X.X.X.X.X.XX.XX"},
        {"1 345", "1.X.X.X.X.XX.XX"},    // second character blank
        {"1", "1.X.X.X.X.XX.XX"},
        {"111112233", "1.1.1.1.1.22.33"},
        {"11111223344", "1.1.1.1.1.22.33.44"},
        {"111112", "1.1.1.1.1.2X.XX"},   // a half level is shown as far as it goes
        {"11111  33", "1.1.1.1.1.XX.XX"},  // a blank level stops the deeper ones
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::FormataQuebras(c.code), c.expected) << '"' << c.code << '"';
    }
}

TEST(FormataQuebras, MasksRevenueAndExpenseCodes) {
    const Case revenue[] = {
        {"12345678", "1.2.3.4.56.7.8"},
        {"1112", "1.1.1.2.XX.X.X"},
        {"", "X.X.X.X.XX.X.X"},
    };
    for (const Case& c : revenue) {
        EXPECT_EQ(objcomuns::FormataQuebrasReceita(c.code), c.expected) << '"' << c.code << '"';
    }
    const Case expense[] = {
        {"31900400", "3.1.90.04.00"},
        {"319", "3.1.9X.XX.XX"},
        {"31", "3.1.XX.XX.XX"},
        {"", "X.X.XX.XX.XX"},
    };
    for (const Case& c : expense) {
        EXPECT_EQ(objcomuns::FormataQuebrasDespesa(c.code), c.expected) << '"' << c.code << '"';
    }
}

}  // namespace
