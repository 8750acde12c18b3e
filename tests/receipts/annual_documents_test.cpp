// Consolidation-of-balances (113) and general-balance (999) documents of analysed files.
#include <gtest/gtest.h>

#include "mod_exec/exec_reg000.h"
#include "objcomuns/register_module.h"
#include "receipt_run.h"

namespace receipttest {
namespace {

database::ExtratoRow Extrato(const char* orgao, const char* nome, int exercicio, int meses, const char* declBG) {
    database::ExtratoRow row;
    row.ORGAO = orgao;
    row.ORGAO_NOME = nome;
    row.EXERCICIO = exercicio;
    std::int32_t* remessas[] = {&row.C101, &row.C102, &row.C103, &row.C104, &row.C105, &row.C106,
                                &row.C107, &row.C108, &row.C109, &row.C110, &row.C111, &row.C112};
    for (int m = 0; m < meses; ++m) *remessas[m] = 1000 + m;
    row.DECL_BG = declBG;
    return row;
}

// The delivery statement of the municipality as the analysis set-up fetches it: the body of
// the file with every month delivered, a body with a name to escape and only January to
// June, and a body of another year.
class AnnualDocumentsTest : public ReceiptRun {
protected:
    void SetUp() override {
        InserirOrgao("1235", "C\xC2MARA & <MUNICIPAL>");
        dm.cdExtrato.Append(Extrato("0001234", "PREFEITURA MUNICIPAL DE BELA VISTA", 2025, 12, "SIM"));
        dm.cdExtrato.Append(Extrato("0001235", "C\xC2MARA & <MUNICIPAL>", 2025, 6, "N\xC3O"));
        dm.cdExtrato.Append(Extrato("0001236", "FUNDO MUNICIPAL", 2024, 12, "SIM"));
    }
};

TEST_F(AnnualDocumentsTest, ConsolidationReceiptAndListing) {
    // The declared closings are the fixture's openings moved by the file's entries; the
    // December closings known to the court are the openings, so every moved account diverges.
    AnalisarExec(ArquivoExec(4), "113");
    ExpectGolden("13_113_recibo.htm", Gerar(true));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
    ExpectGolden("13_113_listagem.htm", Gerar(false));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
}

// The statement is fetched for the year before too; its rows name no year, so the
// consolidation's extract shows the file's year only.
TEST_F(AnnualDocumentsTest, ConsolidationExtractShowsTheFilesYearOnly) {
    AnalisarExec(ArquivoExec(4), "113");
    for (const bool recibo : {true, false}) {
        const std::string page = Gerar(recibo);
        EXPECT_NE(page.find("0001235 - C&Acirc;MARA"), std::string::npos);
        EXPECT_EQ(page.find("0001236 - FUNDO MUNICIPAL"), std::string::npos);
    }
}

// The analysis sets the receipt's notes: a unit of the file's year without its December
// delivery, and a declared closing apart from the court's December closing (here every
// moved account). December missing in another year counts for nothing.
TEST_F(AnnualDocumentsTest, ConsolidationNotesComeFromTheStatementAndTheDivergences) {
    AnalisarExec(ArquivoExec(4), "113");
    EXPECT_TRUE(Arquivo().RemessaDezAusente);
    EXPECT_TRUE(Arquivo().SaldosInconsistentes);

    dm.cdExtrato[1].C112 = 1011;
    dm.cdExtrato.Append(Extrato("0001235", "C\xC2MARA & <MUNICIPAL>", 2024, 6, "SIM"));
    AnalisarExec(ArquivoExec(4), "113");
    EXPECT_FALSE(Arquivo().RemessaDezAusente);
    EXPECT_TRUE(Arquivo().SaldosInconsistentes);
    const std::string page = Gerar(true);
    EXPECT_EQ(page.find("n&atilde;o entragaram a remessa de dezembro"), std::string::npos);
    EXPECT_NE(page.find("saldos declarados de maneira inconsistente"), std::string::npos);

    // Another period leaves both notes unset.
    AnalisarExec(ArquivoExec(4), "999");
    EXPECT_FALSE(Arquivo().RemessaDezAusente);
    EXPECT_FALSE(Arquivo().SaldosInconsistentes);
}

TEST_F(AnnualDocumentsTest, ConsolidationAlertRows) {
    AnalisarExec(ArquivoExec(4), "113");
    Arquivo().RemessaDezAusente = true;
    Arquivo().SaldosInconsistentes = true;
    const std::string page = Gerar(true);
    EXPECT_NE(page.find("n&atilde;o entragaram a remessa de dezembro"), std::string::npos);
    EXPECT_NE(page.find("saldos declarados de maneira inconsistente"), std::string::npos);
}

TEST_F(AnnualDocumentsTest, GeneralBalanceReceiptAndListing) {
    AnalisarExec(ArquivoExec(4), "999");
    mod_exec::EXEC_REG000->LogMessage(nullptr, "um alerta", objcomuns::kLogAlert);
    ExpectGolden("bg_999_recibo.htm", Gerar(true));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
    ExpectGolden("bg_999_listagem.htm", Gerar(false));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
}

TEST_F(AnnualDocumentsTest, AnEmptyDeliveryStatementGivesNoUnitTable) {
    dm.cdExtrato.EmptyDataSet();
    AnalisarExec(ArquivoExec(4), "999");
    EXPECT_EQ(Gerar(false).find("Unidades jurisdicionadas com remessas"), std::string::npos);
}

}  // namespace
}  // namespace receipttest
