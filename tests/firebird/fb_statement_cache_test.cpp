#include "firebird/fb_statement_cache.h"

#include <gtest/gtest.h>

#include "firebird/fb_database.h"
#include "firebird/fb_transaction.h"
#include "support/scratch_database.h"

namespace {

TEST(StatementCache, KeepsEachTextPreparedAndFreesTheLeastRecentlyUsed) {
    testsupport::ScratchDatabase scratch;
    fb::Database db;
    fb::Transaction tr{db};
    db.Attach(scratch.Path(), "SYSDBA", "", "NONE");
    fb::StatementCache cache(db, tr, 2);

    fb::Query& a = cache.Get("select 1 from RDB$DATABASE where 1 = ?");
    a.SetParams({"1"});
    a.Open();
    fb::Query& b = cache.Get("select 2 from RDB$DATABASE");
    // Texts alternating as batch and entry records do: each keeps its statement.
    EXPECT_EQ(&cache.Get("select 1 from RDB$DATABASE where 1 = ?"), &a);
    EXPECT_FALSE(a.Active()) << "handed out closed";
    EXPECT_TRUE(a.Params(0).IsNull()) << "and with its parameters cleared";
    EXPECT_EQ(&cache.Get("select 2 from RDB$DATABASE"), &b);
    EXPECT_EQ(cache.Size(), 2u);

    // A third text takes the place of the one used least recently (a); b stays.
    fb::Query& c = cache.Get("select 3 from RDB$DATABASE");
    c.Open();
    EXPECT_EQ(c.Fields(0).AsInteger(), 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(&cache.Get("select 2 from RDB$DATABASE"), &b);
    EXPECT_EQ(cache.Get("select 1 from RDB$DATABASE where 1 = ?").SQL(), "select 1 from RDB$DATABASE where 1 = ?");
    EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
