/*
 * Currency keeps an integer count of ten-thousandths. Ten additions of ten cents therefore come to
 * exactly 10000, one unit, with no binary rounding drift.
 */
#include "objcomuns/currency.h"

#include <gtest/gtest.h>

namespace {

TEST(Currency, HoldsFileCentsExactly) {
    objcomuns::Currency total;
    for (int i = 0; i < 10; ++i) total += objcomuns::Currency::FromCents(10);  // ten times 0.10
    EXPECT_EQ(total, objcomuns::Currency::FromCents(100));
    EXPECT_EQ(total.TenThousandths(), 10000);
    EXPECT_EQ(total.Cents(), 100);
    EXPECT_LT(objcomuns::Currency::FromCents(-1), objcomuns::Currency());
    EXPECT_EQ(objcomuns::Currency::FromCents(999'999'999'999'99).Cents(), 999'999'999'999'99);
}

}  // namespace
