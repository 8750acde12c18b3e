// Budget-law documents: an analysed file declaring period 901, with the budget-law entries
// of three units added to its work table.
#include <gtest/gtest.h>

#include "mod_exec/exec_reg000.h"
#include "objcomuns/register_module.h"
#include "receipt_run.h"

namespace receipttest {
namespace {

class LoaDocumentsTest : public ReceiptRun {
protected:
    void SetUp() override {
        AnalisarExec(ArquivoExec(4), "901");
        InserirOrgao("1235", "C\xC2MARA & <MUNICIPAL>");
        // The body of the file: a forecast, a FUNDEB deduction of 1.234.567,89 (a negative
        // balance), other deductions and the appropriation.
        Inserir({900001, "1234", 1100, "521110000", "D", 500000000});
        Inserir({900002, "1234", 1101, "521120000", "C", 123456789});
        Inserir({900003, "1234", 1102, "521130000", "C", 1000000});
        Inserir({900004, "1234", 2000, "522110000", "D", 300000000});
        // A body whose three revenue lines of 0,10 add up to 0,30.
        Inserir({900005, "1235", 1100, "521110000", "D", 10});
        Inserir({900006, "1235", 1101, "521110000", "D", 10});
        Inserir({900007, "1235", 1102, "521110000", "D", 10});
        // A unit with no body in the support table, and only an appropriation.
        Inserir({900008, "9999999", 2000, "522110000", "D", 5000});
        dm.Commit();
    }
};

TEST_F(LoaDocumentsTest, ReceiptAndListing) {
    ExpectGolden("loa_901_recibo.htm", Gerar(true));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
    ExpectGolden("loa_901_listagem.htm", Gerar(false));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
}

TEST_F(LoaDocumentsTest, UnitsKeepTheirWholeCodeAndTheTotalsAddUp) {
    const std::string page = Gerar(true);
    // Municipality: revenue 5.000.000,00 - 1.234.567,89 - 10.000,00 + 0,30; expense 3.000.050,00.
    const std::string totais = "<td align=\"right\">3.755.432,41</td><td align=\"right\">3.000.050,00</td>"
                               "<td align=\"right\">755.382,41</td>";
    const std::size_t antes = page.find(totais);
    ASSERT_NE(antes, std::string::npos);
    EXPECT_NE(page.find(totais, antes + 1), std::string::npos) << "the totals stand before and after the units";
    EXPECT_NE(page.find("PREFEITURA MUNICIPAL DE BELA VISTA (1234)"), std::string::npos);
    EXPECT_NE(page.find("C&Acirc;MARA &amp; &lt;MUNICIPAL&gt; (1235)"), std::string::npos);
    EXPECT_NE(page.find("<b> (9999999)</b>"), std::string::npos);
    EXPECT_NE(page.find("<td align=\"right\">-1.234.567,89</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>TOTAL DA RECEITA</td><td align=\"right\">0,30</td>"), std::string::npos);
}

TEST_F(LoaDocumentsTest, TheAlertNoteStandsInParentheses) {
    mod_exec::EXEC_REG000->LogMessage(nullptr, "um alerta", objcomuns::kLogAlert);
    mod_exec::EXEC_REG000->LogMessage(nullptr, "outro alerta", objcomuns::kLogAlert);
    EXPECT_NE(Gerar(true).find("registros (2 alertas)</b>"), std::string::npos);
    EXPECT_NE(Gerar(false).find("registros (2 alertas)</td>"), std::string::npos);
}

}  // namespace
}  // namespace receipttest
