/*
 * Exercises fb::Query against a scratch Firebird database. The fixture attaches, creates table T
 * with columns of several kinds and a check constraint on N, and commits, so each test starts with
 * an empty table and an inactive transaction. Queries are built on the shared db and tr, given SQL
 * and values (by name, by position or through SetParams), then opened and walked with Next, First
 * and Eof, or run with ExecSQL. The tests pin down row counting, cursor life across transaction
 * ends, binding, byte-exact text, server errors, field conversions and calculated fields.
 */
#include "firebird/fb_query.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "firebird/fb_database.h"
#include "firebird/fb_error.h"
#include "firebird/fb_transaction.h"
#include "objcomuns/integer_conversion.h"
#include "support/scratch_database.h"

namespace {

using std::chrono::year;
using std::chrono::year_month_day;

// Members are built in declaration order, so db exists before tr{db} binds to it and is destroyed
// after it.
class FbQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.Attach(scratch.Path(), "SYSDBA", "", "NONE");
        Run("create table T (ID integer not null primary key, NOME varchar(40), SIGLA char(4), "
            "VALOR numeric(15,2), DIA date, QUANDO timestamp, NOTA blob sub_type text, "
            "N integer, constraint CHK_T_N check (N is null or N >= 0))");
        // The CREATE run through Run starts tr, so this commit ends it and every test body begins
        // with tr inactive.
        tr.Commit();
    }

    void Run(const std::string& sql) {
        fb::Query q(db, tr);
        q.SetSQL(sql);
        q.ExecSQL();
    }

    // Binds by name, so inserted rows have only ID and NOME set and every other column null.
    void Insert(int id, const std::string& nome) {
        fb::Query q(db, tr);
        q.SetSQL("insert into T (ID, NOME) values (:ID, :NOME)");
        q.ParamByName("ID").SetInteger(id);
        q.ParamByName("NOME").SetString(nome);
        q.ExecSQL();
    }

    testsupport::ScratchDatabase scratch;
    fb::Database db;
    fb::Transaction tr{db};
};

TEST_F(FbQueryTest, RecordCountCountsTheRowsFetchedSoFar) {
    fb::Query q(db, tr);
    q.SetSQL("select ID from T order by ID");
    q.Open();
    EXPECT_TRUE(q.Eof());
    // An empty result is already at Eof right after Open and has fetched nothing.
    EXPECT_EQ(q.RecordCount(), 0);
    q.Close();

    for (int id = 1; id <= 3; ++id) Insert(id, "x");
    q.Open();
    EXPECT_FALSE(q.Eof());
    // Open fetches the first row, so the count is 1 before any Next.
    EXPECT_EQ(q.RecordCount(), 1);
    q.Next();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);
    q.Next();
    // Rows 1, 2 and 3 were fetched by Open and two Next calls; this third Next runs past the end
    // and sets Eof without raising the count above 3.
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);  // stays on the last row

    // q was never made unidirectional, so First can return to row 1 of the fetched rows.
    q.First();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
}

// Read row by row, a query visits the same rows while holding one at a time; other queries
// may run between its rows.
TEST_F(FbQueryTest, AUnidirectionalQueryKeepsOnlyTheCurrentRow) {
    for (int id = 1; id <= 3; ++id) Insert(id, "x" + std::to_string(id));
    fb::Query q(db, tr);
    q.SetUnidirectional(true);
    q.SetSQL("select ID, NOME from T order by ID");
    q.Open();
    std::vector<int> ids;
    for (; !q.Eof(); q.Next()) {
        // With only the current row held, the count stays 1 on every row.
        EXPECT_EQ(q.RecordCount(), 1);
        ids.push_back(q.FieldByName("ID").AsInteger());
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "x" + std::to_string(ids.back()));
        // A second query on the same transaction opened between q's fetches must leave q's cursor
        // in place; with IDs 1..3, counting ID <= n gives n.
        fb::Query other(db, tr);
        other.SetSQL("select count(*) from T where ID <= ?");
        other.SetParams({std::to_string(ids.back())});
        other.Open();
        EXPECT_EQ(other.Fields(0).AsInteger(), ids.back());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);  // stays on the last row
}

TEST_F(FbQueryTest, StaysOpenAcrossRetainingCommitAndRollback) {
    for (int id = 1; id <= 3; ++id) Insert(id, "x");
    // Makes rows 1..3 durable while tr stays active, so q opens on that same transaction.
    tr.CommitRetaining();

    fb::Query q(db, tr);
    q.SetSQL("select ID from T order by ID");
    q.Open();
    Insert(10, "committed");
    tr.CommitRetaining();
    q.Next();
    Insert(11, "undone");
    // Row 10 is committed and row 11 undone, both retaining, while q's cursor is open; q still
    // steps on to ID 3.
    tr.RollbackRetaining();
    q.Next();
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
    EXPECT_TRUE(tr.Active());

    fb::Query count(db, tr);
    count.SetSQL("select count(*) as C from T where ID >= 10");
    count.Open();
    // Only row 10 survived the rollback, so one row has ID >= 10.
    EXPECT_EQ(count.FieldByName("C").AsInteger(), 1);

    tr.Commit();  // a hard end closes the cursors of the transaction
    EXPECT_FALSE(tr.Active());
    EXPECT_FALSE(q.Active());
}

TEST_F(FbQueryTest, StartsTheTransactionWhenAQueryRunsWithoutOne) {
    ASSERT_FALSE(tr.Active());
    Insert(1, "a");
    EXPECT_TRUE(tr.Active());
    // Insert started tr on its own, so an explicit Start on the already active transaction throws
    // logic_error.
    EXPECT_THROW(tr.Start(), std::logic_error);
}

TEST_F(FbQueryTest, NamedParameterUsedTwiceTakesOneValue) {
    Insert(1, "um");
    Insert(2, "dois");
    fb::Query q(db, tr);
    // :ID and :id are one marker whatever the case, so ParamCount is 1 and one value fills both
    // places; only row 2 matches.
    q.SetSQL("select count(*) as C from T where ID = :ID and ID + 0 = :id");
    EXPECT_EQ(q.ParamCount(), 1u);
    q.ParamByName("Id").SetInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("C").AsInteger(), 1);
    // A name with no marker throws invalid_argument.
    EXPECT_THROW(q.ParamByName("OTHER"), std::invalid_argument);
}

TEST_F(FbQueryTest, PositionalValuesBindInOrderAndNulloptIsNull) {
    fb::Query q(db, tr);
    q.SetSQL("insert into T (ID, NOME, VALOR, DIA) values (?, ?, ?, ?)");
    // Values bind to the ? markers in order; nullopt stores NULL in NOME. The date text is
    // month/day/year, while AsString returns day/month/year.
    q.SetParams({"7", std::nullopt, "1234.5", "12/31/2025"});
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1u);
    // A value count different from the marker count throws invalid_argument.
    EXPECT_THROW(q.SetParams({"1"}), std::invalid_argument);

    fb::Query r(db, tr);
    r.SetSQL("select NOME, VALOR, DIA from T where ID = 7");
    r.Open();
    EXPECT_TRUE(r.FieldByName("NOME").IsNull());
    EXPECT_EQ(r.FieldByName("NOME").AsString(), "");
    EXPECT_EQ(r.FieldByName("VALOR").AsString(), "1234.5");
    // AsCurrency scales by 10000: 1234.5 becomes 12345000.
    EXPECT_EQ(r.FieldByName("VALOR").AsCurrency(), 12345000);
    EXPECT_DOUBLE_EQ(r.FieldByName("VALOR").AsDouble(), 1234.5);
    EXPECT_EQ(r.FieldByName("DIA").AsString(), "31/12/2025");
    EXPECT_EQ(r.FieldByName("DIA").AsDate(), year_month_day(year{2025} / 12 / 31));
}

TEST_F(FbQueryTest, EightBitTextRoundTripsUnchanged) {
    // Bytes at and above 0x80 must pass through varchar, char and text blob unchanged.
    const std::string text = "A\xC7\xC3O \xE9 \x80\x9F\xFF";
    fb::Query q(db, tr);
    // :T appears twice and takes one value for both NOME and NOTA.
    q.SetSQL("insert into T (ID, NOME, SIGLA, NOTA) values (1, :T, :S, :T)");
    q.ParamByName("T").SetString(text);
    q.ParamByName("S").SetString("\xC7");
    q.ExecSQL();

    fb::Query r(db, tr);
    // Filtering on the same text also checks that the bound value equals the stored one byte for
    // byte.
    r.SetSQL("select NOME, SIGLA, NOTA from T where NOME = :T");
    r.ParamByName("T").SetString(text);
    r.Open();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.FieldByName("NOME").AsString(), text);
    EXPECT_EQ(r.FieldByName("SIGLA").AsString(), "\xC7   ");  // CHAR comes back padded
    EXPECT_EQ(r.FieldByName("NOTA").AsString(), text);
}

TEST_F(FbQueryTest, ServerErrorsCarrySqlCodeAndMessage) {
    Insert(1, "a");
    tr.CommitRetaining();
    struct ErrorCase {
        const char* sql;
        int sqlcode;
        const char* starts;
    };
    const ErrorCase cases[] = {
        {"insert into T (ID, N) values (2, -1)", -297,
         "Operation violates CHECK constraint CHK_T_N on view or table T"},
        {"insert into T (ID) values (1)", -803,
         "violation of PRIMARY or UNIQUE KEY constraint \"INTEG_"},
        {"insert into T (ID, N) values (3, '12a')", -413, "conversion error from string \"12a\""},
        {"select * from NO_SUCH_TABLE", -204, "Dynamic SQL Error\n"},
    };
    for (const ErrorCase& c : cases) {
        fb::Query q(db, tr);
        q.SetSQL(c.sql);
        try {
            q.ExecSQL();
            ADD_FAILURE() << c.sql;
        } catch (const fb::FbError& e) {
            EXPECT_EQ(e.SqlCode(), c.sqlcode) << c.sql;
            // rfind with position 0 returns 0 only when the message begins with the expected
            // prefix.
            EXPECT_EQ(e.Message().rfind(c.starts, 0), 0u) << e.Message();
            EXPECT_EQ(std::string(e.what()), e.Message());
        }
        // Undoes the failed statement but keeps tr active, and row 1 (committed at 186) stays, so
        // the duplicate-key case still has something to collide with.
        tr.RollbackRetaining();
    }
}

TEST_F(FbQueryTest, TextValueForNumericColumnFailsWithServerConversionError) {
    fb::Query q(db, tr);
    q.SetSQL("insert into T (ID, N) values (:ID, :N)");
    q.ParamByName("ID").SetString("5");
    // Text for an integer column is not rejected at binding; the failure comes back from ExecSQL
    // as an FbError with the server's conversion message.
    q.ParamByName("N").SetString("12a");
    try {
        q.ExecSQL();
        FAIL();
    } catch (const fb::FbError& e) {
        EXPECT_NE(e.Message().find("conversion error from string \"12a\""), std::string::npos);
    }
    // The same query, rebound with valid text, succeeds after the failed execution.
    q.ParamByName("N").SetString("12");
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1u);
}

// One prepared statement run again with values of other kinds and lengths: each execution
// stores exactly its own values, and the server still judges each value as it comes.
TEST_F(FbQueryTest, ARepeatedStatementTakesValuesOfAnyKindAndLength) {
    fb::Query q(db, tr);
    q.SetSQL("insert into T (ID, NOME, N, NOTA) values (?, ?, ?, ?)");
    const std::string longName(40, 'x');
    const std::string longNumber = "0000000000000000000000000000000000000042";  // wider than any number
    const std::string note(70000, 'n');
    const struct {
        int id;
        std::optional<std::string> nome, n, nota;
    } rows[] = {
        {1, "a", "1", "curta"},
        {2, longName, longNumber, note},
        {3, std::nullopt, std::nullopt, std::nullopt},
        {4, "b", "7", std::nullopt},
    };
    // Each execution rebinds all four markers with values whose kind (null or text) and length
    // differ from the previous row's.
    for (const auto& row : rows) {
        q.SetParams({std::to_string(row.id), row.nome, row.n, row.nota});
        q.ExecSQL();
    }
    q.Params(0).SetInteger(5);
    q.Params(1).SetString(longName + "y");  // one byte more than the column holds
    EXPECT_THROW(q.ExecSQL(), fb::FbError);
    q.Params(1).SetString("c");
    q.Params(2).SetString("12a");
    EXPECT_THROW(q.ExecSQL(), fb::FbError);
    // A double on the marker that last held text; N stores 9.
    q.Params(2).SetDouble(9);
    q.ExecSQL();

    fb::Query r(db, tr);
    r.SetSQL("select ID, NOME, N, NOTA from T order by ID");
    r.Open();
    // Rows 1..4 come back in order; a null N reads as 0, and longNumber converts to 42.
    for (const auto& row : rows) {
        ASSERT_FALSE(r.Eof());
        EXPECT_EQ(r.FieldByName("ID").AsInteger(), row.id);
        EXPECT_EQ(r.FieldByName("NOME").IsNull(), !row.nome) << row.id;
        EXPECT_EQ(r.FieldByName("NOME").AsString(), row.nome.value_or("")) << row.id;
        EXPECT_EQ(r.FieldByName("N").AsInteger(), row.n ? objcomuns::StrToInt(*row.n) : 0) << row.id;
        EXPECT_EQ(r.FieldByName("NOTA").AsString(), row.nota.value_or("")) << row.id;
        r.Next();
    }
    // After four Next calls r is on the fifth row, ID 5, from the execution at 259.
    EXPECT_EQ(r.FieldByName("NOME").AsString(), "c");
    EXPECT_EQ(r.FieldByName("N").AsInteger(), 9);
}

TEST_F(FbQueryTest, OpensSelectableBlocksAndExecutesBlocksWithoutRows) {
    // Inserts IDs 1..3 with N = 10, 20, 30.
    Run("execute block as declare i integer = 0; begin while (i < 3) do begin i = i + 1; "
        "insert into T (ID, N) values (:i, :i * 10); end end");
    fb::Query q(db, tr);
    // :LIM in the block's input list is a client marker; :LIM and :X inside the body are block
    // variables and stay as written.
    q.SetSQL("execute block (LIM integer = :LIM) returns (X integer) as begin "
             "for select N from T where N <= :LIM order by N into :X do suspend; end");
    q.ParamByName("LIM").SetInteger(20);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("X").AsInteger(), 10);
    q.Next();
    q.Next();
    EXPECT_TRUE(q.Eof());
    // N <= 20 yields 10 and 20; the second Next hits Eof with two rows fetched.
    EXPECT_EQ(q.RecordCount(), 2);

    Run("create procedure DOBRO (A integer) returns (B integer) as begin B = A * 2; suspend; end");
    fb::Query p(db, tr);
    p.SetSQL("select B from DOBRO(:A)");
    p.ParamByName("A").SetInteger(21);
    p.Open();
    // A selectable procedure opens like a table: 21 doubled gives 42.
    EXPECT_EQ(p.FieldByName("B").AsInt64(), 42);
}

TEST_F(FbQueryTest, FieldConversions) {
    Run("insert into T (ID, NOME, QUANDO, N) values (1, ' 42', '2025-03-04 05:06:07', null)");
    fb::Query q(db, tr);
    q.SetSQL("select NOME, QUANDO, N, cast('2025-03-04' as timestamp) as MEIANOITE from T");
    q.Open();
    // ' 42', with its leading space, still converts to 42.
    EXPECT_EQ(q.FieldByName("nome").AsInteger(), 42);
    EXPECT_EQ(q.FieldByName("QUANDO").AsString(), "04/03/2025 05:06:07");
    // At midnight the time part is left out of AsString.
    EXPECT_EQ(q.FieldByName("MEIANOITE").AsString(), "04/03/2025");
    EXPECT_EQ(q.FieldByName("QUANDO").AsDate(), year_month_day(year{2025} / 3 / 4));
    // A null field reads as 0 through AsInteger, while IsNull still reports it.
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
    EXPECT_TRUE(q.FieldByName("N").IsNull());
    EXPECT_THROW(q.FieldByName("NOPE"), std::invalid_argument);

    fb::Query bad(db, tr);
    bad.SetSQL("select 'abc' as S from RDB$DATABASE");
    bad.Open();
    try {
        bad.FieldByName("S").AsInteger();
        FAIL();
    } catch (const objcomuns::ConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

TEST_F(FbQueryTest, DetachClosesQueriesAndCommitsPendingWork) {
    Insert(1, "kept");
    fb::Query q(db, tr);
    q.SetSQL("select ID from T");
    q.Open();
    // Detach closes q and ends tr, committing Insert's row, which is read back after attaching
    // again.
    db.Detach();
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(tr.Active());

    db.Attach(scratch.Path(), fb::ConnectionParams{});
    q.Open();  // prepared again on the new attachment
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
}

TEST(FbDatabase, AttachingAMissingFileRaisesTheServerError) {
    testsupport::ScratchDatabase scratch;
    fb::Database db;
    // Attaching to a file absent from the scratch folder throws FbError and leaves db unattached.
    EXPECT_THROW(db.Attach((scratch.Folder() / "missing.fdb").string(), fb::ConnectionParams{}),
                 fb::FbError);
    EXPECT_FALSE(db.Connected());
}

}  // namespace

namespace {

TEST_F(FbQueryTest, CalculatedFieldIsComputedFromEachRowAsItIsRead) {
    Insert(1, "UM");
    Insert(2, "DOIS");
    fb::Query q(db, tr);
    q.SetSQL("select ID, NOME from T order by ID");
    // The function reads the row's other fields through FieldReader, by name in any case, and is
    // called for each row fetched.
    q.AddCalculatedField("calcROTULO", [](const fb::Query::FieldReader& row) {
        return row("NOME").AsString() + "#" + row("id").AsString();
    });
    q.Open();
    // Two selected columns plus the calculated one.
    EXPECT_EQ(q.FieldCount(), 3u);
    EXPECT_EQ(q.FieldByName("CALCROTULO").AsString(), "UM#1");
    q.Next();
    EXPECT_EQ(q.FieldByName("calcROTULO").AsString(), "DOIS#2");
    // The name keeps the case it was added with, though lookup at 361 ignores case.
    EXPECT_EQ(q.Fields(2).FieldName(), "calcROTULO");
}

}  // namespace
