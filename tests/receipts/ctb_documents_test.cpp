// Monthly accounting documents of files analysed for real.
#include <gtest/gtest.h>

#include "receipt_run.h"

namespace receipttest {
namespace {

// Fixture for files analysed with bank accounts; each test calls AnalisarComBancos with the period
// code it needs.
class CtbDocumentsTest : public ReceiptRun {
protected:
    // Six entries: the first two (a debit and its credit) moved through one bank account,
    // the next two through another account of the same bank and agency, the last two
    // without a bank. The registered accounts have descriptions with markup characters.
    void AnalisarComBancos(const std::string& competencia) {
        // The bank fields go on the first four records of type "100" only, paired so that records
        // 0 and 1 share one account and records 2 and 3 the other.
        std::vector<testsupport::ExecRecord> records = ArquivoExec(6);
        const char* contas[] = {"12345-6", "12345-6", "67890-1", "67890-1"};
        for (int i = 0; i < 4; ++i) {
            testsupport::NthRecord(records, "100", i)
                .Set("E100_BANCO", "001")
                .Set("E100_AGENCIA", "1234-5")
                .Set("E100_CONTACORRENTE", contas[i]);
        }
        // The markup characters in these descriptions let the golden pages show whether the
        // descriptions are escaped.
        Exec("insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, CONTA, DESCRICAO, APLICACAO) "
             "values ('0001234', '001', '1234-5', '12345-6', 'MOVIMENTO & FOLHA <1>', 'SIM')");
        Exec("insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, CONTA, DESCRICAO, APLICACAO) "
             "values ('0001234', '001', '1234-5', '67890-1', 'APLICA\xC7\xC3O', 'N\xC3O')");
        // The rule tables are a copy of the fixture's with both accounts registered, and the
        // fixture's period is set to the same code that the analysis receives.
        testsupport::RuleTablesFixture regras = fixture.Regras();
        regras.ContaBancaria("001", "1234-5", "12345-6").ContaBancaria("001", "1234-5", "67890-1");
        fixture.competencia = competencia;
        AnalisarExec(records, competencia, regras);
    }
};

// "101" is January's period code; both pages must match their golden files and report success.
TEST_F(CtbDocumentsTest, JanuaryReceiptAndListing) {
    AnalisarComBancos("101");
    ExpectGolden("ctb_101_recibo.htm", Gerar(true));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
    ExpectGolden("ctb_101_listagem.htm", Gerar(false));
    EXPECT_TRUE(ultimo.ok) << ultimo.message;
}

}  // namespace
}  // namespace receipttest

namespace receipttest {
namespace {

// The listing is generated after the work table has been changed, so it compares the court's
// opening balance against one that differs by 1.
TEST_F(CtbDocumentsTest, DecemberListingShowsTheDivergentOpeningBalances) {
    AnalisarComBancos("112");
    // The court's December opening for one account differs from the file's.
    Exec("update E100_SLDCNT_WS set VALOR = VALOR + 1 where CONTA = '331110100'");
    // The message must appear bold with its markup escaped: "<11>" becomes "&lt;11&gt;" and "&"
    // becomes "&amp;".
    Arquivo().MsgRemessaMesAnterior = "Saldos da remessa <11> & anteriores";
    const std::string page = Gerar(false);
    ExpectGolden("ctb_112_listagem.htm", page);
    EXPECT_NE(page.find("Saldo final da compet&ecirc;ncia Novembro *"), std::string::npos);
    EXPECT_NE(page.find("<b>Saldos da remessa &lt;11&gt; &amp; anteriores</b>"), std::string::npos);
    EXPECT_EQ(Gerar(true).find("Diverg&ecirc;ncia"), std::string::npos) << "the receipt has no divergence table";
}

// In January the closing of the previous period is the budget law's, marked with "*".
TEST_F(CtbDocumentsTest, JanuaryComparesOnlyTheBudgetAccountsWithTheBudgetLaw) {
    AnalisarComBancos("101");
    Exec("update E100_SLDCNT_WS set VALOR = VALOR + 1 where CONTA = '331110100'");
    // A group-5 plan account with a work-table balance must show up in the comparison, while the
    // changed group-3 account from the earlier update must not appear there.
    Exec("insert into AUX_PLANOUNICO (CONTA, GRUPO, DESCRICAO, ANALIT, TAMANHO) "
         "values ('522110100', '5', 'CR\xC9" "DITO DISPON\xCDVEL', 'S', 9)");
    Exec("insert into E100_SLDCNT_WS (UNIDADE, CODIGO, CONTA, VALOR) values (1234, 4912, '522110100', 250)");
    const std::string page = Gerar(false);
    EXPECT_NE(page.find("Saldo final da compet&ecirc;ncia LOA *"), std::string::npos);
    EXPECT_NE(page.find("Saldo inicial da compet&ecirc;ncia Janeiro"), std::string::npos);
    EXPECT_NE(page.find("<tr><td>5.2.2.1.1.01.00</td><td>CR&Eacute;DITO DISPON&Iacute;VEL</td>"
                        "<td align=\"right\">-250,00</td><td align=\"right\">0,00</td></tr>"),
              std::string::npos);
    EXPECT_EQ(page.find("<tr><td>3.3.1.1.1.01.00</td><td>CONTA ANAL&Iacute;TICA</td><td align=\"right\">10.000.000"),
              std::string::npos);
}

// Records of types 090 and 100 are dropped, and each type-080 balance is replaced with zeros, so
// the file carries only balances.
TEST_F(CtbDocumentsTest, AFileDeclaredWithoutMovement) {
    // Balances only, every closing equal to its opening; the user answers yes when asked.
    std::vector<testsupport::ExecRecord> records;
    for (testsupport::ExecRecord& record : ArquivoExec(2)) {
        if (record.tipo == "090" || record.tipo == "100") continue;
        if (record.tipo == "080") record.Set("E080_SALDO", testsupport::Zeros(testsupport::ExecFixture::kSaldoInicial));
        records.push_back(record);
    }
    AnalisarExec(records, "101");
    ASSERT_TRUE(Arquivo().DeclaradoComoSemMovimento);
    const std::string semMovimento = "DECLARADO COMO SEM MOVIMENTA&Ccedil;&Atilde;O NO PER&Iacute;ODO";
    // The same note must appear in the header of both tables of each page, one seven columns wide
    // and one six, and neither page may contain a divergence table.
    for (bool recibo : {true, false}) {
        const std::string page = Gerar(recibo);
        EXPECT_TRUE(ultimo.ok) << ultimo.message;
        EXPECT_NE(page.find("<th colspan=\"7\">" + semMovimento + "</th>"), std::string::npos);
        EXPECT_NE(page.find("<th colspan=\"6\">" + semMovimento + "</th>"), std::string::npos);
        EXPECT_EQ(page.find("Diverg&ecirc;ncia"), std::string::npos);
        if (!recibo) ExpectGolden("ctb_sem_movimento_listagem.htm", page);
    }
}

// Work-table rows of their own: three ledger accounts of one bank account, 0,10 each.
class CtbGroupsTest : public ReceiptRun {
protected:
    // The work table is filled directly with no analysis run; the rows are committed so that the
    // pages' queries can read them.
    void SetUp() override {
        fixture.InstalarTabelas(dm.mainDB, dm.mainTM);
        fixture.PrepararArquivo(Arquivo());
        Arquivo().RegistrosStr = "3";
        const char* contas[] = {"331110100", "211110100", "111110100"};
        for (int i = 0; i < 3; ++i) {
            Inserir({900001 + i, "1234", 3001, contas[i], "D", 10, "1", "1234-5", "12345-6"});
        }
        // The same bank and agency, the account written with a leading zero: another group.
        Inserir({900004, "1234", 3001, "411110100", "C", 30, "1", "1234-5", "012345-6"});
        dm.Commit();
    }
};

// The three debits of 0,10 must add up to exactly 0,30, and the group keys compare as text, so
// "012345-6" is not merged with "12345-6".
TEST_F(CtbGroupsTest, GroupSumsAreExactAndKeysCompareAsWritten) {
    const std::string listagem = Gerar(false);
    const std::string totalBanco = "<td colspan=\"5\"><b>TOTAL DA CONTA BANC&Aacute;RIA</b></td>";
    // "012345-6" sorts first and is a group of its own.
    const std::size_t outraConta = listagem.find(totalBanco + "<td align=\"right\"><b>0,00</b></td>"
                                                 "<td align=\"right\"><b>0,30</b></td>");
    const std::size_t conta = listagem.find(totalBanco + "<td align=\"right\"><b>0,30</b></td>"
                                            "<td align=\"right\"><b>0,00</b></td>");
    ASSERT_NE(outraConta, std::string::npos);
    EXPECT_NE(conta, std::string::npos);
    EXPECT_LT(outraConta, conta);
    // The event total joins both groups: 0,30 debit and 0,30 credit.
    EXPECT_NE(listagem.find("<td colspan=\"4\"><b>TOTAL DO EVENTO</b></td><td align=\"right\"><b>0,30</b></td>"
                            "<td align=\"right\"><b>0,30</b></td>"),
              std::string::npos);
    // Each receipt line shows an account's debit total: 0,30 for the three debits and 0,00 for the
    // account with only a credit.
    const std::string recibo = Gerar(true);
    EXPECT_NE(recibo.find("<td>12345-6</td><td></td><td></td><td align=\"right\">0,30</td>"), std::string::npos);
    EXPECT_NE(recibo.find("<td>012345-6</td><td></td><td></td><td align=\"right\">0,00</td>"), std::string::npos);
}

// For a period code these documents do not cover, the result is an empty page that still counts as
// a success.
TEST_F(CtbGroupsTest, AnotherPeriodCodeGivesAnEmptyPage) {
    Arquivo().Competencia = "401";
    EXPECT_EQ(Gerar(true), "");
    EXPECT_TRUE(ultimo.ok);
    EXPECT_EQ(Gerar(false), "");
    EXPECT_TRUE(ultimo.ok);
}

TEST_F(CtbGroupsTest, AFailureIsReportedAndLeavesNoPage) {
    // A copy, so the changed receipt path never reaches the fixture's own record.
    database::TInfArquivo arquivo = Arquivo();
    arquivo.ReciboNome = (pasta / "sem-pasta" / "Recibo.htm").string();
    // A target folder that does not exist makes the write fail, and the user sees exactly one
    // message box carrying the error text.
    const database::OperationResult result = recibo.GerarRecibo(arquivo, "2025.00", "x", true);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(ui.Of(testsupport::UiRecorder::Call::Message).size(), 1u);
    EXPECT_EQ(ui.Of(testsupport::UiRecorder::Call::Message)[0].text, W("Erro na geração: ") + result.message);

    // A query that fails half-way through the page leaves no page behind either.
    dm.NamedQuery("sqlMes_MovEvento").SetSQL("select * from TABELA_QUE_NAO_EXISTE");
    arquivo.ReciboNome = (pasta / "Recibo.htm").string();
    EXPECT_FALSE(recibo.GerarRecibo(arquivo, "2025.00", "x", true).ok);
    EXPECT_FALSE(std::filesystem::exists(arquivo.ReciboNome));
    // The folder must be empty, so neither failure left a partial or temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta), std::filesystem::directory_iterator()), 0);
}

}  // namespace
}  // namespace receipttest
