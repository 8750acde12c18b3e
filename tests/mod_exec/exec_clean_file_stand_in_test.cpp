// A clean budget-execution file analysed with its support tables synchronised from the
// court's stand-in and its rule tables filled by the analysis set-up, as the program does,
// instead of the test fixtures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exec_run.h"
#include "mod_exec/exec_reg080.h"
#include "mod_exec/exec_reg090.h"
#include "mod_exec/exec_reg100.h"
#include "mod_exec/exec_reg999.h"
#include "objcomuns/html_escape.h"
#include "receipts/recibo_dm.h"
#include "objcomuns/text.h"
#include "support/court_stand_in.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/main_window_choices.h"
#include "support/scratch_folder.h"
#include "support/sql_helpers.h"
#include "support/test_paths.h"
#include "ws_consumer/consumidor_ws.h"
#include "ws_consumer/per_body_data.h"

namespace exectest {
namespace {

// The rows of the consolidation listing's divergence table, read through the listing's own
// query: unit, account, December's closing and the declared one (cents).
std::vector<std::vector<std::string>> Divergencias(database::TPrincipalDM& dm) {
    fb::Query& linhas = dm.get13_Divergencia();
    std::vector<std::vector<std::string>> result;
    for (; !linhas.Eof(); linhas.Next()) {
        result.push_back({linhas.FieldByName("unidade").AsString(), objcomuns::Trim(linhas.FieldByName("conta").AsString()),
                          linhas.FieldByName("saldo_final_12").AsString(), linhas.FieldByName("saldo_final_13").AsString()});
    }
    linhas.Close();
    return result;
}

class ExecCleanFileStandIn : public ExecRun {
protected:
    ExecCleanFileStandIn() {
        root.InitRegistro100 = [this] { reg100.Init(); };
        webservice::ServiceSettings settings;
        settings.endpointUrl = standIn.EndpointUrl();
        consumidor = std::make_unique<ws_consumer::TConsumidorWSAnalisador>(settings);
        dados = std::make_unique<ws_consumer::PerBodyData>(*consumidor);
        database::perBodyDataSource = dados.get();
    }
    ~ExecCleanFileStandIn() override {
        database::perBodyDataSource = nullptr;
        ws_consumer::servico.reset();
    }

    void Synchronise() {
        ASSERT_TRUE(consumidor->inicializacao(2025));
        consumidor->buscaOrgao(2025, 15, true);
    }

    // Analyses the file as the main window does after its header was found valid.
    void ExpectClean(const testsupport::ExecFixture& fixture, const std::string& text) {
        fixture.PrepararArquivo(window.InfArquivo);
        ASSERT_EQ(dm.InitBanco(), (database::OperationResult{true, ""}));
        ASSERT_TRUE(dm.DeleteAll());
        ASSERT_TRUE(Run(text));
        EXPECT_EQ(Errors(), std::vector<LogEntry>{});
        EXPECT_EQ(Alerts(), std::vector<LogEntry>{});
        EXPECT_EQ(root.QdeErro(), 0);
        EXPECT_EQ(root.QdeAlerta(), 0);
    }

    // Runs the generator with these arguments after the file's name and analyses its file.
    void ExpectGeneratedFileClean(const std::string& argumentos, const std::string& competencia);

    // The receipt (true) or the listing of the file analysed last, kept in build/pages/gerador
    // for a look.
    std::string Pagina(bool recibo);

    testsupport::CourtStandIn standIn;
    std::unique_ptr<ws_consumer::TConsumidorWSAnalisador> consumidor;
    std::unique_ptr<ws_consumer::PerBodyData> dados;
    mod_exec::TEXEC_REG080 reg080{root};
    mod_exec::TEXEC_REG090 reg090{root};
    mod_exec::Texec_reg100 reg100{root};
    mod_exec::TEXEC_REG999 reg999{root};
};

TEST_F(ExecCleanFileStandIn, AnalysesWithoutAnyMessage) {
    Synchronise();
    // January is left out: the stand-in carries the budget law's closing balances of the
    // 52211/62211 accounts into it, which the generator's files do not declare. The budget
    // law, the general balance and the consolidation are the municipality's own body's. The
    // revenue entries name the body's bank accounts as the stand-in registers them.
    for (const char* competencia : {"102", "112", "113", "901", "999"}) {
        SCOPED_TRACE(competencia);
        testsupport::ExecFixture fixture;
        fixture.competencia = competencia;
        const testsupport::ExecFileGenerator generator(
            fixture, {.lancamentos = 10, .lancamentosPorLote = 3, .movimentoBancario = true});
        ExpectClean(fixture, testsupport::ExecText(generator.Records()));
        EXPECT_EQ(Count("E100_REL"), 10);
    }
}

// What a newcomer does: runs the file generator as its help shows (the default monthly file,
// the budget law, the general balance, the consolidation of balances), makes the choices it
// prints and analyses the file against the stand-in.
TEST_F(ExecCleanFileStandIn, TheGeneratorsFilesAreValidForTheChoicesTheyPrintAndAnalyseClean) {
    Synchronise();
    struct Caso {
        const char* argumentos;
        const char* competencia;
    };
    for (const Caso& caso : {Caso{"", "102"}, Caso{" 20 4 901", "901"}, Caso{" 20 4 999", "999"},
                             Caso{" 20 4 113", "113"}}) {
        SCOPED_TRACE(caso.competencia);
        ExpectGeneratedFileClean(caso.argumentos, caso.competencia);
    }
    // Every closing the consolidation declares is the court's December closing.
    EXPECT_EQ(Divergencias(dm), std::vector<std::vector<std::string>>{});
}

// The consolidation with one closing apart from the court's: nothing in the analysis checks
// a declared closing against December's, so it stays without error and alert; the
// conference listing's divergence query finds that one account with both balances.
TEST_F(ExecCleanFileStandIn, TheGeneratorsDivergentConsolidationShowsItsAccountInTheListingOnly) {
    Synchronise();
    ExpectGeneratedFileClean(" --saldo-divergente 20 4 113", "113");
    EXPECT_EQ(Divergencias(dm),
              (std::vector<std::vector<std::string>>{{"1234", "111110100", "1000000000", "1000123456"}}));
}

// The rows of a page's section: from its heading to the end of its table.
std::string Secao(const std::string& pagina, const std::string& titulo) {
    const std::size_t inicio = pagina.find("<p class=\"secao\">" + titulo + "</p>");
    if (inicio == std::string::npos) return "";
    return pagina.substr(inicio, pagina.find("</table>", inicio) - inicio);
}

std::size_t Ocorrencias(const std::string& texto, const std::string& parte) {
    std::size_t vezes = 0;
    for (std::size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + parte.size())) ++vezes;
    return vezes;
}

// What a newcomer looks at after analysing the generator's monthly file and general balance:
// the receipt shows one line for each bank account the court registers for the body, named
// and with its movement, and the listing the total of each; both show the events of those
// movements with their totals.
TEST_F(ExecCleanFileStandIn, TheGeneratorsReceiptsAndListingsShowTheBodysBankAccountsAndTheirEvents) {
    Synchronise();
    struct Caso {
        const char* argumentos;
        const char* competencia;
    };
    for (const Caso& caso : {Caso{"", "102"}, Caso{" 20 4 999", "999"}}) {
        SCOPED_TRACE(caso.competencia);
        ExpectGeneratedFileClean(caso.argumentos, caso.competencia);
        // The body's accounts, as the analysis set-up stored them from the stand-in.
        const std::vector<std::vector<std::string>> contas =
            testsupport::SqlRows(dm.mainDB, dm.mainTM, "select DESCRICAO, APLICACAO from AUX_CCBANCO");
        ASSERT_FALSE(contas.empty());

        const std::string recibo = Pagina(true);
        const std::string bancos = Secao(recibo, "Lan&ccedil;amentos no Arquivo por Conta Banc&aacute;ria:");
        EXPECT_EQ(Ocorrencias(bancos, "<tr><td>"), contas.size()) << bancos;
        for (const std::vector<std::string>& conta : contas) {
            EXPECT_THAT(bancos, testing::HasSubstr("<td>" + objcomuns::StrTranHTML(conta[0]) + "</td><td>" +
                                                   objcomuns::StrTranHTML(conta[1]) + "</td>"));
        }
        EXPECT_THAT(bancos, testing::Not(testing::HasSubstr(">0,00</td>")));
        EXPECT_THAT(Secao(recibo, "Lan&ccedil;amentos no Arquivo<br>por Evento:"), testing::HasSubstr("TOTAL DO EVENTO"));

        const std::string listagem = Pagina(false);
        const std::string bancosListados =
            Secao(listagem, "Lan&ccedil;amentos no Arquivo por Conta Banc&aacute;ria para Simples Confer&ecirc;ncia:");
        EXPECT_EQ(Ocorrencias(bancosListados, "TOTAL DA CONTA BANC&Aacute;RIA"), contas.size()) << bancosListados;
        EXPECT_THAT(Secao(listagem, "Lan&ccedil;amentos no Arquivo<br>por Evento para Simples Confer&ecirc;ncia:"),
                    testing::HasSubstr("TOTAL DO EVENTO"));
    }
}

std::string ExecCleanFileStandIn::Pagina(bool recibo) {
    const std::filesystem::path pasta = testsupport::BinaryDir() / "pages" / "gerador";
    std::filesystem::create_directories(pasta);
    database::TInfArquivo arquivo = window.InfArquivo;
    const std::string nome = arquivo.Competencia + (recibo ? "_recibo.htm" : "_listagem.htm");
    arquivo.ReciboNome = (pasta / nome).string();
    arquivo.ListagemNome = arquivo.ReciboNome;
    const database::OperationResult gerado = receipts::TreciboDM().GerarRecibo(arquivo, "2025.00", "2025.0.0.1", recibo);
    EXPECT_TRUE(gerado.ok) << gerado.message;
    return ReadFile(pasta / nome);
}

void ExecCleanFileStandIn::ExpectGeneratedFileClean(const std::string& argumentos, const std::string& competencia) {
    const testsupport::ScratchFolder folder;
    const std::filesystem::path file = folder / "execucao.txt";
    const testsupport::CommandResult generated = testsupport::RunCommand(
        testsupport::ShellQuote(GERAR_ARQUIVO_EXEC) + " " + testsupport::ShellQuote(file) + argumentos);
    ASSERT_EQ(generated.status, 0) << generated.output;
    const std::string text = testsupport::ReadBytes(file);
    ASSERT_EQ(text.substr(35, 3), competencia);

    // The header's municipality (columns 19-24), period (36-38) and body's CNPJ (87-100).
    testsupport::ExecFixture fixture;
    fixture.competencia = text.substr(35, 3);
    const int municipio = std::stoi(text.substr(18, 6));
    const std::string cnpj = text.substr(86, 14);
    std::vector<int> orgaos;
    for (const std::vector<std::string>& row : testsupport::SqlRows(
             dm.mainDB, dm.mainTM, "select CODORGAO, CNPJ from AUX_ORGAO where CODMUNICIPIO = " + std::to_string(municipio))) {
        if (row[1] == cnpj) orgaos.push_back(std::stoi(row[0]));
    }
    ASSERT_EQ(orgaos.size(), 1u) << "the header's CNPJ names one body of the municipality";
    const testsupport::MainWindowChoices choices = testsupport::ChoicesInDatabase(
        dm.mainDB, dm.mainTM, municipio, std::stoi(fixture.competencia), 9901, orgaos.front());
    EXPECT_THAT(generated.output, testing::HasSubstr(testsupport::ChoicesText(choices)));

    ExpectClean(fixture, text);
    EXPECT_EQ(Count("E100_REL"), 20);
}

}  // namespace
}  // namespace exectest
