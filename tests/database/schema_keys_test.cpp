// Keys and named constraints of the installed database, and the descriptions the
// error translation finds for them in AUX_DSCCHK.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/installed_db_session.h"

namespace {

class SchemaKeysTest : public ::testing::Test {
  protected:
    // The primary key's columns of a table, in key order, joined with ",".
    std::string PrimaryKey(const std::string& table) {
        std::string key;
        for (const auto& row :
             session.Rows("select trim(s.rdb$field_name) from rdb$relation_constraints c "
                          "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
                          "where c.rdb$relation_name = ? and c.rdb$constraint_type = 'PRIMARY KEY' "
                          "order by s.rdb$field_position",
                          {table})) {
            key += (key.empty() ? "" : ",") + row[0];
        }
        return key;
    }

    testsupport::InstalledDbSession session;
};

TEST_F(SchemaKeysTest, EveryTableHasTheKeyItsWritersAndLookUpsTreatAsUnique) {
    const std::map<std::string, std::string> keys = {
        // Work tables: the record's sequential.
        {"E000_ID", "SEQUENCIAL"},
        {"E080_SLDCNT", "E080_SEQUENCIAL"},
        {"E090_LOTE", "E090_SEQUENCIAL"},
        {"E100_REL", "E100_SEQUENCIAL"},
        {"F000_ID", "SEQUENCIAL"},
        {"F010_UG", "SEQUENCIAL"},
        {"F020_UO", "SEQUENCIAL"},
        {"F030_LOT", "SEQUENCIAL"},
        {"F040_FUN", "SEQUENCIAL"},
        {"F041_INFPAG", "SEQUENCIAL"},
        {"F042_DIARIAS", "SEQUENCIAL"},
        {"F043_INFPAG2", "SEQUENCIAL"},
        // Running balance of a unit and account: one row each.
        {"AUX_SLDCNT", "UNIDADE,CONTA"},
        // Support tables: the key the synchronisation's update and delete statements use.
        {"AUX_CONFIGURACAO", "ANO"},
        {"AUX_MUNIC", "CODMUNICIPIO"},
        {"AUX_ORGAO", "CODMUNICIPIO,CODORGAO"},
        {"AUX_COMPETENCIA", "CODIGO"},
        {"AUX_DOCUMENTO_PREST", "CODIGO_DOCUMENTO,CODIGO_COMPETENCIA"},
        {"AUX_PLANOUNICO", "CONTA"},
        {"AUX_FUNCAO", "CODFUNCAO"},
        {"AUX_SUBFUNCAO", "CODSUBFUNCAO"},
        {"AUX_IDUSO", "CODIGO"},
        {"AUX_FNTGRUPO", "CODIGO"},
        {"AUX_FNTESPEC", "CODIGO"},
        {"AUX_TABEVENTOS", "CODIGO"},
        {"AUX_TABROTEIROS", "EVENTO,ID,OP,CONTA"},
        {"AUX_TABROTEIROSPERM", "EVENTO,PERMEVENTO"},
        {"AUX_HISTORICOPADRAO", "CODIGO,CODEVENTO"},
        {"AUX_TPALTORC", "CODTPALTERACAOORCAMENTARIA"},
        {"AUX_TPDOCFIS", "CODTPDOCUMENTOFISCAL"},
        {"AUX_CST", "CODCST"},
        {"AUX_RECEITAS", "CONTA"},
        {"AUX_DESPESAS", "CONTA"},
        // Installed tables: the look-ups count one row per code.
        {"AUX_SITUACAO", "CODSITUACAO"},
        {"AUX_TPCARGO", "CODTPCARGO"},
        {"AUX_CARGOSITUACAO", "CODIGO"},
        {"AUX_TPGRATIFICACAOFUNCAO", "CODIGO"},
        {"AUX_TPOUTRASREMUNERACOES", "CODIGO"},
        {"AUX_BANCOS", "ID"},
        {"AUX_TPUNDGEST", "CODTPUNIDADEGESTORA"},
        {"AUX_MODLICIT", "CODMODLICITACAO"},
        {"AUX_DSCCHK", "CHKNOME"},
    };
    for (const auto& [table, key] : keys) {
        SCOPED_TRACE(table);
        EXPECT_EQ(PrimaryKey(table), key);
    }
}

// Declarations and per-body tables may repeat a key (a balance declared twice is stored
// twice); a key there would refuse rows the analysis must keep.
TEST_F(SchemaKeysTest, DeclaredBalancesAndPerBodyTablesHaveNoKey) {
    for (const char* table : {"E100_SLDCNT", "E100_SLDCNT_WS", "AUX_CCBANCO"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(PrimaryKey(table), "");
        EXPECT_EQ(
            session.Int("select count(*) from rdb$relation_constraints where rdb$relation_name = ? "
                        "and rdb$constraint_type in ('UNIQUE', 'CHECK')",
                        {table}),
            0);
    }
}

// The error translation looks a violated constraint up with LIKE '%' + the first 28
// characters of its name + '%', so every named constraint needs its own row, and no name
// may match another's pattern ("_" of a name is a LIKE wildcard too).
TEST_F(SchemaKeysTest, EveryNamedConstraintHasItsOwnDescription) {
    std::set<std::string> constraints;
    for (const auto& row : session.Rows(
             "select trim(c.rdb$constraint_name) from rdb$relation_constraints c "
             "join rdb$relations r on r.rdb$relation_name = c.rdb$relation_name "
             "where coalesce(r.rdb$system_flag, 0) = 0 and c.rdb$constraint_type <> 'NOT NULL'")) {
        constraints.insert(row[0]);
    }
    std::set<std::string> described;
    for (const auto& row : session.Rows("select trim(chknome) from aux_dscchk"))
        described.insert(row[0]);

    EXPECT_EQ(described, constraints);
    for (const std::string& name : constraints) {
        EXPECT_LE(name.size(), 28u) << name;
    }
    const auto clashes = session.Rows(
        "select a.chknome, b.chknome from aux_dscchk a, aux_dscchk b "
        "where a.chknome <> b.chknome and b.chknome like '%' || substring(trim(a.chknome) from 1 "
        "for 28) || '%'");
    EXPECT_TRUE(clashes.empty()) << clashes.size() << " names match another name's pattern, first: "
                                 << (clashes.empty() ? "" : clashes[0][0] + " in " + clashes[0][1]);
    EXPECT_EQ(session.Int("select count(*) from aux_dscchk where trim(descricao) = ''"), 0);
}

// The database checks only these file rules; everything else is reported by the analysis,
// which still stores the record (fillers, balance codes, zero amounts...).
TEST_F(SchemaKeysTest, OnlyTheEntryOperationAndOptionalAccountAreChecked) {
    std::set<std::string> checks;
    for (const auto& row : session.Rows(
             "select trim(c.rdb$constraint_name) from rdb$relation_constraints c "
             "join rdb$relations r on r.rdb$relation_name = c.rdb$relation_name "
             "where coalesce(r.rdb$system_flag, 0) = 0 and c.rdb$constraint_type = 'CHECK'")) {
        checks.insert(row[0]);
    }
    EXPECT_EQ(checks, (std::set<std::string>{"CK_E100_OPERACAO", "CK_E100_CONTACORRENTE_OPC"}));
}

}  // namespace
