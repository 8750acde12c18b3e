// Payroll documents of an analysed clean payroll file.
#include <gtest/gtest.h>

#include "mod_exec/exec_reg000.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/register_module.h"
#include "receipt_run.h"

namespace receipttest {
namespace {

class FpgDocumentsTest : public ReceiptRun {};

TEST_F(FpgDocumentsTest, ReceiptAndListing) {
    AnalisarFp(3);
    // The note counts the payroll analysis' alerts, not those of a budget-execution run.
    mod_exec::EXEC_REG000->LogMessage(nullptr, "alerta de outra an\xE1lise", objcomuns::kLogAlert);
    mod_fp::FP_REG000->LogMessage(nullptr, "um alerta", objcomuns::kLogAlert);
    ExpectGolden("fpg_121_recibo.htm", Gerar(true));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
    ExpectGolden("fpg_121_listagem.htm", Gerar(false));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
}

TEST_F(FpgDocumentsTest, WithoutAlertsTheFileShowsOnlyItsRecordCount) {
    AnalisarFp(1);
    mod_exec::EXEC_REG000->LogMessage(nullptr, "alerta de outra an\xE1lise", objcomuns::kLogAlert);
    const std::string page = Gerar(true);
    const std::string esperado = "Arquivo: " + Arquivo().RegistrosStr + " registros</td>";
    EXPECT_NE(page.find(esperado), std::string::npos) << esperado;
}

}  // namespace
}  // namespace receipttest
