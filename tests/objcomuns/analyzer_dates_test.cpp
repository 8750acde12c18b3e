#include "objcomuns/analyzer_dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <compare>
#include <string>
#include <optional>

namespace {

using namespace std::chrono;

struct Case {
    const char* text;
    std::optional<year_month_day> expected;
};

TEST(DataAnalisador, ReadsDayMonthYearWithFallbackToJanuaryFirst) {
    const Case cases[] = {
        {"15032025", 2025y / March / 15},
        {"31122025", 2025y / December / 31},
        {"31022025", 2025y / January / 1},  // no 31 February
        {"29022024", 2024y / February / 29},
        {"29022025", 2025y / January / 1},
        {"00012025", 2025y / January / 1},  // day zero
        {"01132025", 2025y / January / 1},  // month 13
        {"AB032025", 2025y / January / 1},  // day not a number
        {"15  2025", 2025y / January / 1},  // month blank
        {"15032025XYZ", 2025y / March / 15},  // characters after the year are not read
        {"1503ABCD", std::nullopt},  // unreadable year: no date to fall back on
        {"1503    ", std::nullopt},
        {"15030000", std::nullopt},
        {"1503", std::nullopt},
        {"", std::nullopt},
        {"null", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::DataAnalisador(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(DataAnalisadorStr, FormatsComparableText) {
    EXPECT_EQ(objcomuns::DataAnalisadorStr(2025y / March / 5), "20250305");
    EXPECT_EQ(objcomuns::DataAnalisadorStr(1y / January / 1), "00010101");
    EXPECT_EQ(objcomuns::DataAnalisadorStr(999y / December / 31), "09991231");
    EXPECT_EQ(objcomuns::DataAnalisadorStr(2025y / February / 30), "00010101");
    EXPECT_EQ(objcomuns::DataAnalisadorStr(year{0} / January / 1), "00010101");
    EXPECT_EQ(objcomuns::DataAnalisadorStr(year{10000} / January / 1), "00010101");
    EXPECT_LT(objcomuns::DataAnalisadorStr(*objcomuns::DataAnalisador("31122024")),
              objcomuns::DataAnalisadorStr(*objcomuns::DataAnalisador("01012025")));
}

// The checks compare keys where they compared texts: every pair must come out the same way,
// invalid dates (which all write "00010101") included, and every key between the open bounds
// of a period (0 and 99999999).
TEST(DataAnalisadorChave, OrdersAsTheTextDoes) {
    const year_month_day dates[] = {
        2025y / March / 5,    2025y / March / 6,     2024y / December / 31, 1y / January / 1,
        999y / December / 31, 9999y / December / 31, 2025y / February / 30, year{0} / January / 1,
        year{10000} / May / 1, 2025y / month{13} / 1,
    };
    for (const year_month_day& a : dates) {
        EXPECT_EQ(std::to_string(objcomuns::DataAnalisadorChave(a) + 100000000).substr(1), objcomuns::DataAnalisadorStr(a));
        EXPECT_LT(0, objcomuns::DataAnalisadorChave(a));
        EXPECT_GT(99999999, objcomuns::DataAnalisadorChave(a));
        for (const year_month_day& b : dates) {
            EXPECT_EQ(objcomuns::DataAnalisadorChave(a) <=> objcomuns::DataAnalisadorChave(b),
                      objcomuns::DataAnalisadorStr(a) <=> objcomuns::DataAnalisadorStr(b))
                << objcomuns::DataAnalisadorStr(a) << " " << objcomuns::DataAnalisadorStr(b);
        }
    }
}

}  // namespace
