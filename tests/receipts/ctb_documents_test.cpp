// Monthly accounting documents of files analysed for real.
#include <gtest/gtest.h>

#include "receipt_run.h"

namespace receipttest {
namespace {

class CtbDocumentsTest : public ReceiptRun {
protected:
    // Six entries: the first two (a debit and its credit) moved through one bank account,
    // the next two through another account of the same bank and agency, the last two
    // without a bank. The registered accounts have descriptions with markup characters.
    void AnalisarComBancos(const std::string& competencia) {
        std::vector<testsupport::ExecRecord> records = ArquivoExec(6);
        const char* contas[] = {"12345-6", "12345-6", "67890-1", "67890-1"};
        for (int i = 0; i < 4; ++i) {
            testsupport::NthRecord(records, "100", i)
                .Set("E100_BANCO", "001")
                .Set("E100_AGENCIA", "1234-5")
                .Set("E100_CONTACORRENTE", contas[i]);
        }
        Exec("insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, CONTA, DESCRICAO, APLICACAO) "
             "values ('0001234', '001', '1234-5', '12345-6', 'MOVIMENTO & FOLHA <1>', 'SIM')");
        Exec("insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, CONTA, DESCRICAO, APLICACAO) "
             "values ('0001234', '001', '1234-5', '67890-1', 'APLICA\xC7\xC3O', 'N\xC3O')");
        testsupport::RuleTablesFixture regras = fixture.Regras();
        regras.ContaBancaria("001", "1234-5", "12345-6").ContaBancaria("001", "1234-5", "67890-1");
        fixture.competencia = competencia;
        AnalisarExec(records, competencia, regras);
    }
};

TEST_F(CtbDocumentsTest, JanuaryReceiptAndListing) {
    AnalisarComBancos("101");
    ExpectGolden("ctb_101_recibo.htm", Gerar(true));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
    ExpectGolden("ctb_101_listagem.htm", Gerar(false));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
}

}  // namespace
}  // namespace receipttest
