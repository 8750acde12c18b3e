/*
 * Checks that RememberedLookups calls the supplied answer function only for a query and parameter
 * list it has not yet answered. Otherwise it returns the remembered answer. An answer whose
 * function threw is not kept, and after Forget every question is asked afresh.
 */
#include "database/remembered_lookups.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using database::RememberedLookups;

TEST(RememberedLookups, AsksOncePerQueryAndValuesAndNeverRemembersAFailure) {
    RememberedLookups lookups;
    int asked = 0;
    // Each returned function bumps the shared counter, captured by reference, and returns the
    // answer captured by value. The count therefore shows exactly how many Get calls missed the
    // memory.
    const auto answer = [&](RememberedLookups::Answer a) {
        return [&asked, a] {
            ++asked;
            return a;
        };
    };
    EXPECT_EQ(lookups.Get("Q", {{"p", "1"}}, answer("S")), "S");
    EXPECT_EQ(lookups.Get("Q", {{"p", "1"}}, answer("N")), "S");
    // The first Get asked and stored S, so the second Get returns S without calling its own
    // function and the counter stays at 1.
    EXPECT_EQ(asked, 1);
    // Another query, another value, or the same bytes split otherwise: each a question of its own.
    EXPECT_EQ(lookups.Get("R", {{"p", "1"}}, answer(std::nullopt)), std::nullopt);
    EXPECT_EQ(lookups.Get("Q", {{"p", "2"}}, answer("2")), "2");
    EXPECT_EQ(lookups.Get("Q", {{"p", "1"}, {"q", ""}}, answer("3")), "3");
    EXPECT_EQ(lookups.Get("Q", {{"p", std::string("1\0\0\0\0q", 6)}}, answer("4")), "4");
    EXPECT_EQ(asked, 5);

    EXPECT_THROW(lookups.Get("F", {}, [&]() -> RememberedLookups::Answer { throw std::runtime_error("x"); }),
                 std::runtime_error);
    // The thrown call left nothing behind for F, so this call asks and gets ok.
    EXPECT_EQ(lookups.Get("F", {}, answer("ok")), "ok");

    lookups.Forget();
    EXPECT_EQ(lookups.Get("Q", {{"p", "1"}}, answer("N")), "N");
}

}  // namespace
