// Posting through UPD_CONTA and UPD_SLDCNT inside the block that also inserts the
// record, as the analysis stores entries (100) and balance declarations (080): the
// running balances follow the stored records, and a refused insert undoes its posting.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "firebird/fb_error.h"
#include "support/installed_db_session.h"

namespace {

const std::string kUnit = "1234567";
const std::string kAccount = "111110100";
const std::string kOtherAccount = "211110100";

// The block of one entry, its values bound as the texts of the record's fields. The
// procedure receives the operation as quoted text (a blank one as the word null), the
// insert the field's value (a blank one as SQL null).
const char* const kEntryBlock =
    "EXECUTE BLOCK (SEQ VARCHAR(10) = ?, CONTA VARCHAR(9) = ?, OP_TEXTO VARCHAR(4) = ?, VALOR "
    "VARCHAR(15) = ?, "
    "UNIDADE VARCHAR(10) = ?, OP VARCHAR(1) = ?) AS BEGIN "
    "EXECUTE PROCEDURE UPD_CONTA(:CONTA, :OP_TEXTO, :VALOR, :UNIDADE); "
    "INSERT INTO E100_REL (E100_SEQUENCIAL, E100_ORGAOUNIDADEGESTORA, E100_CODIGODACONTA, "
    "E100_OPERACAOCONTABIL, E100_VALOR) VALUES (:SEQ, :UNIDADE, :CONTA, :OP, :VALOR); END";

// The block of one balance declaration; the code is quoted text for the procedure, the
// field's value for the insert, as for the entry's operation.
const char* const kBalanceBlock =
    "EXECUTE BLOCK (SEQ VARCHAR(10) = ?, UNIDADE VARCHAR(10) = ?, CONTA VARCHAR(9) = ?, "
    "CODIGO_TEXTO VARCHAR(4) = ?, "
    "SALDO VARCHAR(15) = ?, CODIGO VARCHAR(4) = ?) AS BEGIN "
    "EXECUTE PROCEDURE UPD_SLDCNT(:UNIDADE, :CONTA, :CODIGO_TEXTO, :SALDO); "
    "INSERT INTO E080_SLDCNT (E080_SEQUENCIAL, E080_ORGAOUNIDADEGESTORA, E080_CODIGODOSALDO, "
    "E080_CODIGODACONTA, "
    "E080_SALDO) VALUES (:SEQ, :UNIDADE, :CODIGO, :CONTA, :SALDO); END";

class ProceduresPostingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const std::string& account : {kAccount, kOtherAccount}) {
            session.Exec("insert into AUX_PLANOUNICO (CONTA, ANALIT, TAMANHO) values (?, 'S', 9)",
                         {account});
        }
        session.CommitRetaining();
    }

    // Stores one record the way the analysis does: its own commit, or a rollback.
    void Store(const char* block, const testsupport::InstalledDbSession::Values& values) {
        try {
            session.Exec(block, values);
            session.CommitRetaining();
        } catch (...) {
            session.RollbackRetaining();
            throw;
        }
    }
    void Entry(const std::string& seq, const std::string& account, const std::string& op,
               const std::string& value, const std::string& unit = kUnit) {
        Store(kEntryBlock, {seq, account, op, value, unit, FieldValue(op)});
    }
    void Balance(const std::string& seq, const std::string& account, const std::string& code,
                 const std::string& value, const std::string& unit = kUnit) {
        Store(kBalanceBlock, {seq, unit, account, code, value, FieldValue(code)});
    }
    static std::optional<std::string> FieldValue(const std::string& text) {
        if (text == "null") return std::nullopt;
        return text;
    }

    // "SLD_INICIAL DEBITO CREDITO SLD_FINAL" of the chart row and of the unit's row.
    std::string Chart(const std::string& account) {
        return Sums(
            "select sld_inicial, debito, credito, sld_final from aux_planounico where conta = ?",
            {account});
    }
    std::string UnitRow(const std::string& account, const std::string& unit = kUnit) {
        return Sums(
            "select sld_inicial, debito, credito, sld_final from aux_sldcnt where unidade = ? and "
            "conta = ?",
            {unit, account});
    }
    std::string Sums(const std::string& sql,
                     const testsupport::InstalledDbSession::Values& values) {
        const auto rows = session.Rows(sql, values);
        if (rows.empty()) return "no row";
        return rows[0][0] + " " + rows[0][1] + " " + rows[0][2] + " " + rows[0][3];
    }

    testsupport::InstalledDbSession session;
};

TEST_F(ProceduresPostingTest, DebitEntryRaisesDebitOfTheAccountAndOfTheUnitsRow) {
    Entry("0000000001", kAccount, "D", "000000000015000");
    EXPECT_EQ(Chart(kAccount), "0 15000 0 0");
    EXPECT_EQ(UnitRow(kAccount), "0 15000 0 0");
    EXPECT_EQ(session.Int("select e100_valor from e100_rel where e100_sequencial = 1"), 15000);
}

TEST_F(ProceduresPostingTest, EntriesAccumulatePerAccountAndPerUnit) {
    Entry("1", kAccount, "D", "15000");
    Entry("2", kAccount, "C", "4000");
    Entry("3", kAccount, "D", "500", "7654321");
    Entry("4", kOtherAccount, "C", "15500");
    EXPECT_EQ(Chart(kAccount), "0 15500 4000 0");
    EXPECT_EQ(UnitRow(kAccount), "0 15000 4000 0");
    EXPECT_EQ(UnitRow(kAccount, "7654321"), "0 500 0 0");
    EXPECT_EQ(Chart(kOtherAccount), "0 0 15500 0");
    EXPECT_EQ(UnitRow(kOtherAccount), "0 0 15500 0");
    // The chart equals the sums of the stored entries, as the debit/credit totals read them.
    EXPECT_EQ(Sums("select (select sum(debito) from aux_planounico), (select sum(credito) from "
                   "aux_planounico), "
                   "sum(case when e100_operacaocontabil = 'D' then e100_valor end), "
                   "sum(case when e100_operacaocontabil = 'C' then e100_valor end) from e100_rel",
                   {}),
              "15500 19500 15500 19500");
}

TEST_F(ProceduresPostingTest, AnEntryOfAnAccountOutsideTheChartStillGetsItsUnitsRow) {
    Entry("1", "999999999", "D", "700");
    EXPECT_EQ(Chart("999999999"), "no row");
    EXPECT_EQ(UnitRow("999999999"), "0 700 0 0");
}

struct DeclarationCase {
    const char* code;
    const char* chart;  // SLD_INICIAL DEBITO CREDITO SLD_FINAL after one declaration of 500
};

TEST_F(ProceduresPostingTest, DeclarationsPostTheirSignedAmountByBalanceCode) {
    const DeclarationCase cases[] = {
        {"4901", "500 0 0 0"},   // opening, debit nature
        {"4902", "-500 0 0 0"},  // opening, credit nature
        {"4911", "0 0 0 500"},   // closing, debit nature
        {"4912", "0 0 0 -500"},  // closing, credit nature
        {"4905", "0 0 0 0"},     // not a balance code: recorded, moves nothing
    };
    int seq = 0;
    for (const DeclarationCase& c : cases) {
        SCOPED_TRACE(c.code);
        session.Exec("execute procedure DELETE_ALL");
        session.CommitRetaining();
        Balance(std::to_string(++seq), kAccount, c.code, "000000000000500");
        EXPECT_EQ(Chart(kAccount), c.chart);
        EXPECT_EQ(UnitRow(kAccount), c.chart);
        EXPECT_EQ(
            session.Rows("select unidade, conta, codigo, valor from e100_sldcnt"),
            (std::vector<std::vector<std::string>>{{kUnit, kAccount, std::string(c.code), "500"}}));
    }
}

TEST_F(ProceduresPostingTest, OpeningAndClosingDeclarationsAndEntriesKeepTheBalanceConsistent) {
    Balance("1", kAccount, "4901", "10000");
    Balance("2", kAccount, "4911", "13000");
    Balance("3", kOtherAccount, "4902", "10000");
    Balance("4", kOtherAccount, "4912", "13000");
    Entry("5", kAccount, "D", "5000");
    Entry("6", kAccount, "C", "2000");
    Entry("7", kOtherAccount, "C", "5000");
    Entry("8", kOtherAccount, "D", "2000");
    // The closing-balance checks: no account, and no unit and account, out of balance.
    const char* const chart_check =
        "select count(*) from aux_planounico a where analit = 'S' and (coalesce(sld_final,0) - "
        "(coalesce(sld_inicial,0) + coalesce(debito,0) - coalesce(credito,0))) <> 0";
    const char* const unit_check =
        "select count(*) from aux_sldcnt a where (coalesce(sld_final,0) - "
        "(coalesce(sld_inicial,0) + coalesce(debito,0) - coalesce(credito,0))) <> 0";
    EXPECT_EQ(session.Int(chart_check), 0);
    EXPECT_EQ(session.Int(unit_check), 0);
    EXPECT_EQ(Chart(kOtherAccount), "-10000 2000 5000 -13000");

    // One cent more in a closing balance shows up in both checks.
    Balance("9", kAccount, "4911", "1");
    EXPECT_EQ(session.Int(chart_check), 1);
    EXPECT_EQ(session.Int(unit_check), 1);
}

TEST_F(ProceduresPostingTest, AKeyViolationOfTheInsertUndoesTheEntrysPosting) {
    Entry("1", kAccount, "D", "15000");
    try {
        Entry("1", kAccount, "D", "99900");
        FAIL() << "a repeated sequential was stored";
    } catch (const fb::FbError& e) {
        EXPECT_EQ(e.SqlCode(), -803);
        EXPECT_EQ(
            e.Message().substr(0, e.Message().find('\n')),
            "violation of PRIMARY or UNIQUE KEY constraint \"PK_E100_REL\" on table \"E100_REL\"");
    }
    EXPECT_EQ(Chart(kAccount), "0 15000 0 0");
    EXPECT_EQ(UnitRow(kAccount), "0 15000 0 0");
    EXPECT_EQ(session.Int("select count(*) from e100_rel"), 1);
}

TEST_F(ProceduresPostingTest, AnOperationOtherThanDOrCIsRefusedAndPostsNothing) {
    for (const char* op : {"c", "X", "null"}) {
        SCOPED_TRACE(op);
        try {
            Entry("1", kAccount, op, "15000");
            FAIL() << "operation " << op << " was stored";
        } catch (const fb::FbError& e) {
            // The error translation recognises a CHECK by this code and this first line.
            EXPECT_EQ(e.SqlCode(), -297);
            EXPECT_EQ(
                e.Message().substr(0, e.Message().find('\n')),
                "Operation violates CHECK constraint CK_E100_OPERACAO on view or table E100_REL");
        }
        EXPECT_EQ(Chart(kAccount), "0 0 0 0");
        EXPECT_EQ(UnitRow(kAccount), "no row");
    }
}

TEST_F(ProceduresPostingTest, ARepeatedDeclarationStoredWithoutPostingIsNotCountedTwice) {
    Balance("1", kAccount, "4901", "500");
    // The balance module leaves the procedure out of the block for a repeated balance.
    Store(
        "EXECUTE BLOCK AS BEGIN INSERT INTO E080_SLDCNT (E080_SEQUENCIAL, "
        "E080_ORGAOUNIDADEGESTORA, "
        "E080_CODIGODOSALDO, E080_CODIGODACONTA, E080_SALDO) VALUES (2, 1234567, 4902, 111110100, "
        "500); END",
        {});
    EXPECT_EQ(Chart(kAccount), "500 0 0 0");
    EXPECT_EQ(session.Int("select count(*) from e100_sldcnt"), 1);
    EXPECT_EQ(session.Int("select count(*) from e080_sldcnt"), 2);
}

TEST_F(ProceduresPostingTest, ABlankBalanceCodeWrittenAsTheWordNullIsRecordedWithoutCode) {
    Balance("1", kAccount, "null", "500");
    EXPECT_EQ(session.Rows("select codigo, valor from e100_sldcnt"),
              (std::vector<std::vector<std::string>>{{"<null>", "500"}}));
    EXPECT_EQ(Chart(kAccount), "0 0 0 0");
}

TEST_F(ProceduresPostingTest, TheCourtsBalancesAreStoredInCentsAndMatchTheDeclaredOnes) {
    // The analysis set-up inserts the service's decimal text unchanged.
    session.Exec(
        "insert into E100_SLDCNT_WS (unidade,codigo,conta,valor) values "
        "('1234567',4912,'111110100',1234.56)");
    session.CommitRetaining();
    EXPECT_EQ(session.Int("select valor from e100_sldcnt_ws"), 123456);

    // The previous-period check: closing credit balance of last month against this
    // month's opening credit balance of the same amount in cents.
    Balance("1", kAccount, "4902", "000000000123456");
    const char* const divergences =
        "select count(*) from aux_planounico a "
        "left join (select * from e100_sldcnt where codigo in (4901,4902)) b on b.conta=a.conta "
        "left join (select * from e100_sldcnt_ws where codigo in (4911,4912)) c on c.conta=a.conta "
        "and (c.unidade=b.unidade or c.unidade is null or b.unidade is null) "
        "where (c.codigo in (4911,4912) or b.codigo in (4901,4902)) "
        "and coalesce(case when c.codigo=4911 then c.valor when c.codigo=4912 then c.valor*-1 else "
        "0 end,0) "
        "<> coalesce(case when b.codigo=4901 then b.valor when b.codigo=4902 then b.valor*-1 else "
        "0 end,0)";
    EXPECT_EQ(session.Int(divergences), 0);
}

}  // namespace
