// DELETE_ALL before every analysis: the work and balance tables start empty, the chart's
// running balances at zero, and what the analysis set-up wrote just before is kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/installed_db_session.h"

namespace {

const char* const kWorkTables[] = {"E000_ID",  "E080_SLDCNT", "E090_LOTE",    "E100_REL",
                                   "F000_ID",  "F010_UG",     "F020_UO",      "F030_LOT",
                                   "F040_FUN", "F041_INFPAG", "F042_DIARIAS", "f043_infpag2"};

// The sequential column each work table is keyed by.
std::string SequentialOf(const std::string& table) {
    if (table.rfind("E0", 0) == 0 && table != "E000_ID") return table.substr(0, 4) + "_SEQUENCIAL";
    return "SEQUENCIAL";
}

class ProceduresDeleteAllTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Exec(
            "insert into AUX_PLANOUNICO (CONTA, DESCRICAO, ANALIT, TAMANHO) values ('111110100', "
            "'Caixa', 'S', 9)");
        session.Exec(
            "insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) values "
            "(15, 1234567, 'PREFEITURA', 'S')");
        session.CommitRetaining();
    }

    // One analysis' worth of rows: one row in every work table, one posted entry and one
    // posted declaration.
    void StoreAnalysis() {
        for (const std::string table : kWorkTables) {
            if (table == "E100_REL" || table == "E080_SLDCNT") continue;
            session.Exec("insert into " + table + " (" + SequentialOf(table) + ") values (1)");
        }
        session.Exec(
            "EXECUTE BLOCK AS BEGIN EXECUTE PROCEDURE UPD_CONTA('111110100', 'D', 15000, 1234567); "
            "INSERT INTO E100_REL (E100_SEQUENCIAL, E100_ORGAOUNIDADEGESTORA, E100_CODIGODACONTA, "
            "E100_OPERACAOCONTABIL, E100_VALOR) VALUES (2, 1234567, 111110100, 'D', 15000); END");
        session.Exec(
            "EXECUTE BLOCK AS BEGIN EXECUTE PROCEDURE UPD_SLDCNT(1234567, '111110100', '4901', "
            "500); "
            "INSERT INTO E080_SLDCNT (E080_SEQUENCIAL, E080_ORGAOUNIDADEGESTORA, "
            "E080_CODIGODOSALDO, "
            "E080_CODIGODACONTA, E080_SALDO) VALUES (1, 1234567, 4901, 111110100, 500); END");
        session.CommitRetaining();
    }

    // What the analysis set-up writes before the work tables are emptied.
    void SetUpBody() {
        session.Exec(
            "insert into E100_SLDCNT_WS (unidade,codigo,conta,valor) values "
            "('1234567',4911,'111110100',5.00)");
        session.Exec(
            "insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, CONTA, DESCRICAO, APLICACAO) values "
            "('1234567', '1', '12345', '678', 'Movimento', 'SIM')");
    }

    void DeleteAll() {
        session.Exec("execute procedure DELETE_ALL");
        session.CommitRetaining();
    }

    std::string ChartRow() {
        const auto rows = session.Rows(
            "select descricao, sld_inicial, debito, credito, sld_final from aux_planounico");
        if (rows.size() != 1) return std::to_string(rows.size()) + " rows";
        std::string text;
        for (const std::string& value : rows[0]) text += (text.empty() ? "" : " ") + value;
        return text;
    }

    testsupport::InstalledDbSession session;
};

TEST_F(ProceduresDeleteAllTest, EmptiesWorkAndBalanceTablesAndZeroesTheChart) {
    StoreAnalysis();
    EXPECT_EQ(ChartRow(), "Caixa 500 15000 0 0");

    DeleteAll();
    for (const std::string table : kWorkTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(session.Int("select count(*) from " + table), 0);
    }
    EXPECT_EQ(session.Int("select count(*) from E100_SLDCNT"), 0);
    EXPECT_EQ(session.Int("select count(*) from AUX_SLDCNT"), 0);
    // The chart keeps its accounts; only the running balances go back to zero.
    EXPECT_EQ(ChartRow(), "Caixa 0 0 0 0");
    EXPECT_EQ(session.Int("select count(*) from AUX_ORGAO"), 1);
}

TEST_F(ProceduresDeleteAllTest, LeavesThePerBodyTablesTheSetUpWroteJustBefore) {
    StoreAnalysis();
    SetUpBody();
    DeleteAll();
    EXPECT_EQ(session.Rows("select unidade, codigo, conta, valor from E100_SLDCNT_WS"),
              (std::vector<std::vector<std::string>>{{"1234567", "4911", "111110100", "500"}}));
    EXPECT_EQ(
        session.Rows("select orgao, banco, agencia, conta, descricao, aplicacao from AUX_CCBANCO"),
        (std::vector<std::vector<std::string>>{
            {"1234567", "1", "12345", "678", "Movimento", "SIM"}}));
}

TEST_F(ProceduresDeleteAllTest, TheSameFileIsAcceptedAgainByTheNextAnalysis) {
    StoreAnalysis();
    DeleteAll();
    // The same sequentials and the same balance again: no key violation, and the
    // balances hold one analysis' worth, not two.
    ASSERT_NO_THROW(StoreAnalysis());
    EXPECT_EQ(ChartRow(), "Caixa 500 15000 0 0");
    EXPECT_EQ(session.Rows("select sld_inicial, debito, credito, sld_final from aux_sldcnt"),
              (std::vector<std::vector<std::string>>{{"500", "15000", "0", "0"}}));
    EXPECT_EQ(session.Int("select count(*) from e100_sldcnt"), 1);
}

TEST_F(ProceduresDeleteAllTest, ARunningColumnLeftNullIsZeroAfterwards) {
    session.Exec("update aux_planounico set debito = null, sld_final = null");
    DeleteAll();
    EXPECT_EQ(ChartRow(), "Caixa 0 0 0 0");
}

TEST_F(ProceduresDeleteAllTest, RunsInTheCallersTransaction) {
    StoreAnalysis();
    session.Exec("execute procedure DELETE_ALL");
    session.RollbackRetaining();
    // A failed start of analysis undoes the emptying with everything else.
    EXPECT_EQ(session.Int("select count(*) from e100_rel"), 1);
    EXPECT_EQ(ChartRow(), "Caixa 500 15000 0 0");
}

}  // namespace
