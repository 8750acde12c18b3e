// The rows installed with the database: the codes the analysis relies on exist and the
// tables agree with each other; everything the program fills starts empty.

#include <gtest/gtest.h>

#include <string>

#include "support/installed_db_session.h"

namespace {

class SchemaInstalledRowsTest : public ::testing::Test {
  protected:
    testsupport::InstalledDbSession session;
};

TEST_F(SchemaInstalledRowsTest, TablesTheProgramNeverWritesHaveRows) {
    for (const char* table : {"AUX_SITUACAO", "AUX_TPCARGO", "AUX_CARGOSITUACAO",
                              "AUX_TPGRATIFICACAOFUNCAO", "AUX_TPOUTRASREMUNERACOES", "AUX_BANCOS",
                              "AUX_TPUNDGEST", "AUX_MODLICIT", "AUX_DSCCHK"}) {
        SCOPED_TRACE(table);
        EXPECT_GT(session.Int(std::string("select count(*) from ") + table), 0);
        EXPECT_EQ(session.Int(std::string("select count(*) from ") + table + " where trim(" +
                              (std::string(table) == "AUX_CARGOSITUACAO" ? "codigo"
                               : std::string(table) == "AUX_BANCOS"      ? "nome"
                                                                         : "descricao") +
                              ") = ''"),
                  0);
    }
}

TEST_F(SchemaInstalledRowsTest, TablesTheProgramFillsShipEmpty) {
    for (const char* table : {"E000_ID",
                              "E080_SLDCNT",
                              "E090_LOTE",
                              "E100_REL",
                              "F000_ID",
                              "F010_UG",
                              "F020_UO",
                              "F030_LOT",
                              "F040_FUN",
                              "F041_INFPAG",
                              "F042_DIARIAS",
                              "F043_INFPAG2",
                              "E100_SLDCNT",
                              "AUX_SLDCNT",
                              "E100_SLDCNT_WS",
                              "AUX_CCBANCO",
                              "AUX_CONFIGURACAO",
                              "AUX_MUNIC",
                              "AUX_ORGAO",
                              "AUX_COMPETENCIA",
                              "AUX_DOCUMENTO_PREST",
                              "AUX_PLANOUNICO",
                              "AUX_FUNCAO",
                              "AUX_SUBFUNCAO",
                              "AUX_IDUSO",
                              "AUX_FNTGRUPO",
                              "AUX_FNTESPEC",
                              "AUX_TABEVENTOS",
                              "AUX_TABROTEIROS",
                              "AUX_TABROTEIROSPERM",
                              "AUX_HISTORICOPADRAO",
                              "AUX_TPALTORC",
                              "AUX_TPDOCFIS",
                              "AUX_CST",
                              "AUX_RECEITAS",
                              "AUX_DESPESAS"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(session.Int(std::string("select count(*) from ") + table), 0);
    }
}

TEST_F(SchemaInstalledRowsTest, SituationsTheFinalCrossChecksNameExist) {
    // 01 to 26 demand a PIS/PASEP (05 among them), 30 does not, 51 and 52 are the
    // situations the CPF consistency stage treats apart.
    for (const char* code : {"1", "5", "30", "51", "52"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(session.Int("select count(*) from aux_situacao where codsituacao = ?", {code}),
                  1);
    }
    EXPECT_GT(session.Int("select count(*) from aux_situacao where codsituacao between 1 and 26"),
              0);
}

TEST_F(SchemaInstalledRowsTest, AllowedPostSituationPairsNameKnownCodes) {
    // The situation rule builds the code from the post type and the situation, each as
    // two digits, and looks it up as text.
    EXPECT_EQ(session.Int(
                  "select count(*) from aux_cargosituacao where codigo not similar to '[0-9]{4}'"),
              0);
    EXPECT_EQ(session.Int("select count(*) from aux_cargosituacao cs where not exists ("
                          "select 1 from aux_tpcargo t where t.codtpcargo = "
                          "cast(substring(cs.codigo from 1 for 2) "
                          "as integer))"),
              0);
    EXPECT_EQ(session.Int("select count(*) from aux_cargosituacao cs where not exists ("
                          "select 1 from aux_situacao s where s.codsituacao = "
                          "cast(substring(cs.codigo from 3 for 2) "
                          "as integer))"),
              0);
    // No post type without an allowed situation, no situation no post type admits.
    EXPECT_EQ(
        session.Int("select count(*) from aux_tpcargo t where not exists (select 1 from "
                    "aux_cargosituacao cs "
                    "where cast(substring(cs.codigo from 1 for 2) as integer) = t.codtpcargo)"),
        0);
    EXPECT_EQ(
        session.Int("select count(*) from aux_situacao s where not exists (select 1 from "
                    "aux_cargosituacao cs "
                    "where cast(substring(cs.codigo from 3 for 2) as integer) = s.codsituacao)"),
        0);
    // The code is bound as the text the rule builds.
    EXPECT_EQ(session.Int("select count(*) from aux_cargosituacao a where a.codigo = ?", {"0105"}),
              0);
    EXPECT_EQ(session.Int("select count(*) from aux_cargosituacao a where a.codigo = ?", {"0405"}),
              1);
}

TEST_F(SchemaInstalledRowsTest, BankNumbersAreThreeDigitTextReadableAsIntegers) {
    EXPECT_EQ(session.Int("select count(*) from aux_bancos where id not similar to '[0-9]{3}'"), 0);
    // The bank-movement listing joins on the number, the bodies viewer on the text.
    EXPECT_EQ(session.Text("select nome from aux_bancos where cast(id as integer) = 1"),
              "BANCO DO BRASIL S.A.");
    EXPECT_EQ(session.Int("select count(*) from aux_bancos where id = ?", {"104"}), 1);
}

TEST_F(SchemaInstalledRowsTest, CodeZeroOfTheRemunerationKindsNeedsNoRow) {
    // The rules accept "00" themselves; a row 0 would be shown by the viewer as a kind.
    EXPECT_EQ(session.Int("select count(*) from aux_tpgratificacaofuncao where codigo = 0"), 0);
    EXPECT_EQ(session.Int("select count(*) from aux_tpoutrasremuneracoes where codigo = 0"), 0);
}

}  // namespace
