/*
 * Checks the grouped-number, cents and money formatters against the separators set by
 * SetNumberSeparators, with the thousands separator first and the decimal separator second.
 */
#include "objcomuns/number_format.h"

#include <gtest/gtest.h>

namespace {

using objcomuns::FormatCents;
using objcomuns::FormatGrouped;
using objcomuns::FormatMoney;

TEST(NumberFormat, GroupsWithTheUsersSeparators) {
    // The separators persist across calls, so the test ends by restoring the pair it starts with.
    objcomuns::SetNumberSeparators({'.', ','});
    EXPECT_EQ(FormatGrouped(0), "0");
    EXPECT_EQ(FormatGrouped(999), "999");
    EXPECT_EQ(FormatGrouped(1234), "1.234");
    EXPECT_EQ(FormatGrouped(1234567890), "1.234.567.890");
    EXPECT_EQ(FormatGrouped(-1234), "-1.234");
    EXPECT_EQ(FormatCents(0), "0,00");
    EXPECT_EQ(FormatCents(5), "0,05");
    EXPECT_EQ(FormatCents(150000), "1.500,00");
    EXPECT_EQ(FormatCents(149999), "1.499,99");
    EXPECT_EQ(FormatCents(-123456789), "-1.234.567,89");
    // FormatMoney takes ten-thousandths and rounds half away from zero to two decimals: 12345
    // gives 1,23, 12350 gives 1,24 and -12350 gives -1,24.
    EXPECT_EQ(FormatMoney(15000000), "1.500,00");
    EXPECT_EQ(FormatMoney(12345), "1,23");
    EXPECT_EQ(FormatMoney(12350), "1,24");
    EXPECT_EQ(FormatMoney(-12350), "-1,24");

    objcomuns::SetNumberSeparators({',', '.'});
    EXPECT_EQ(FormatCents(150000), "1,500.00");
    objcomuns::SetNumberSeparators({'.', ','});
}

}  // namespace
