/*
 * Checks that a ShortString keeps at most its bound in bytes, whether built from a C string or a
 * std::string, or assigned later.
 */
#include "objcomuns/short_string.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortString, CutsToItsBoundWhenStored) {
    const objcomuns::ShortString<3> fits = "101";
    EXPECT_EQ(fits, "101");
    objcomuns::ShortString<3> cut = std::string("1234");
    EXPECT_EQ(cut, "123");
    cut = "9";
    EXPECT_EQ(cut, "9");
    const objcomuns::ShortString<2> accents = "\xC1\xC9\xCD";  // bytes, not letters, are counted
    EXPECT_EQ(accents, "\xC1\xC9");
}

}  // namespace
