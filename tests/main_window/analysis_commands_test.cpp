#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "main_window_world.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "support/sql_helpers.h"

namespace mainwindowtest {
namespace {

using testsupport::ExecRecord;
using testsupport::ExecText;
using testsupport::NthRecord;

const std::string kSemErros = "?Confirma|Análise do arquivo terminada.\r\nDeseja gerar o arquivo para o KRV/QV agora?"_cp;
const std::string kComAlertas =
    "Aviso|Análise do arquivo gerou mensagens de alerta, visualize o arquivo de mensagens para maiores "
    "informações.\r\nGeração de arquivo para o KRV/QV permitida"_cp;
const std::string kComErros =
    "Erro|Análise do arquivo terminada com erros!\r\nVisualize o arquivo de mensagens para maiores "
    "informações.\r\nNão será possível gerar o arquivo para o KRV/QV"_cp;
const std::string kInterrompida = "Aviso|Análise do arquivo interrompida"_cp;
const std::string kHomologacao =
    "?Aviso|Análise do arquivo terminada! O arquivo foi processado sem nenhum erro, porém esta versão do "
    "Zezodudize está em fase de homologação e a geração de arquivos para entrega ainda não é permitida. "
    "\r\n\r\nDeseja visualizar o resumo do arquivo?"_cp;
const std::string kSucesso = "?Info|Arquivo gerado com sucesso. Deseja visualizar resumo do arquivo?";

const std::vector<std::string> kFimSemGerar = {"Analisar", "Conferencia", "Erros", "Alertas", "Tabelas",
                                               "Orgaos", "Log", "Sobre", "Sair"};
const std::vector<std::string> kFimComGerar = {"Analisar", "Gerar", "Conferencia", "Erros", "Alertas",
                                               "Tabelas", "Orgaos", "Log", "Sobre", "Sair"};

class AnalysisCommands : public MainWindowWorld {
protected:
    // Picks the file for the fixture's choices and runs the analysis command.
    void Analisa(const std::vector<ExecRecord>& records) { Analisa(ExecText(records)); }
    void Analisa(const std::string& texto) {
        EscolheParametros();
        Escolhe(texto);
        ASSERT_TRUE(controller->Habilitado(Comando::Analisar));
        Caixas();
        controller->actAnalisarArquivoExecute();
        EXPECT_EQ(controller->LegendaAnalisar(), "Analisar Arquivo");
        EXPECT_FALSE(janela.InfArquivo.Analisando);
    }

    // The file with one entry on an account the chart does not have.
    std::vector<ExecRecord> ComErros() const {
        std::vector<ExecRecord> records = Limpo();
        NthRecord(records, "100", 1).Set("E100_CODIGODACONTA", "999999999");
        return records;
    }
    // The clean file, its events now in the bid board: every entry without a contract alerts.
    std::vector<ExecRecord> ComAlertas() {
        regras.EventoMural(testsupport::ExecFixture::Eventos()[0].codigo, "N");
        return Limpo();
    }

    // From now on, what the window shows behind each box as it comes up (the commands enabled
    // when the controller last told the window), by the box's text.
    void ObservaATelaSobAsCaixas() {
        controller->Mudou = [this] { mostrados_ = Habilitados(); };
        ui.OnMessage = [this](const std::string& texto) { sobACaixa[texto] = mostrados_; };
    }
    std::map<std::string, std::vector<std::string>> sobACaixa;

    std::string Unzip(const std::filesystem::path& zip, const std::string& opcoes) {
        return testsupport::RunCommand("unzip " + opcoes + " " + testsupport::ShellQuote(zip.string())).output;
    }

private:
    std::vector<std::string> mostrados_;
};

bool Contem(const std::vector<std::string>& nomes, const std::string& nome) {
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

TEST_F(AnalysisCommands, EachOutcomeShowsItsBoxAndEnablesItsCommands) {
    ui.DefaultAnswer = false;
    Analisa(Limpo());
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kSemErros}));
    EXPECT_EQ(Habilitados(), kFimComGerar);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(preparos, 2) << "the header check's set-up and the analysis' own";

    Analisa(ComAlertas());
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kComAlertas}));
    EXPECT_EQ(Habilitados(), kFimComGerar);

    Analisa(ComErros());
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kComErros}));
    EXPECT_EQ(Habilitados(), kFimSemGerar);
}

TEST_F(AnalysisCommands, AFatalFormatErrorOrAnInterruptionEndsWithTheInterruptedBox) {
    // Behind the box, the listing of what was read is already offered.
    const std::string interrompida = kInterrompida.substr(kInterrompida.find('|') + 1);
    ObservaATelaSobAsCaixas();
    std::string texto = ExecText(Limpo());
    texto[2 * 1202 + 1199] = ' ';  // the third record loses its end mark
    Analisa(texto);
    const std::vector<std::string> caixas = Caixas();
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_TRUE(caixas[0].starts_with("Erro|")) << caixas[0];
    EXPECT_EQ(caixas[1], kInterrompida);
    EXPECT_EQ(Habilitados(), kFimSemGerar);
    ASSERT_EQ(sobACaixa.count(interrompida), 1u);
    EXPECT_TRUE(Contem(sobACaixa[interrompida], "Conferencia"));
    // The listing counts the records read, not the file pick's placeholder of 24.
    EXPECT_EQ(RegistrosNaListagem(), "2");
    EXPECT_EQ(janela.InfArquivo.HashAnalisado, "") << "a refused file has nothing to deliver";

    // The analysis command pressed again during the run interrupts it.
    sobACaixa.clear();
    ui.InterruptAtRecord(3, [this] { controller->actAnalisarArquivoExecute(); });
    controller->actAnalisarArquivoExecute();
    EXPECT_EQ(Caixas(), (std::vector<std::string>{"?Aviso|Tem certeza de que deseja interromper o processamento?",
                                                  kInterrompida}));
    EXPECT_EQ(Habilitados(), kFimSemGerar);
    ASSERT_EQ(sobACaixa.count(interrompida), 1u);
    EXPECT_TRUE(Contem(sobACaixa[interrompida], "Conferencia"));
    // The recorder counts the records of both runs: this one stops after its first.
    EXPECT_EQ(RegistrosNaListagem(), "1");
    EXPECT_EQ(janela.InfArquivo.HashAnalisado, "");
}

TEST_F(AnalysisCommands, DuringARunOnlyTheInterruptionWorksAndTheWindowStaysOpen) {
    bool visto = false;
    ui.OnProcessMessages = [&](int) {
        if (!janela.InfArquivo.Analisando || visto) return;
        visto = true;
        EXPECT_EQ(controller->LegendaAnalisar(), "Interromper Análise do Arquivo"_cp);
        EXPECT_EQ(Habilitados(), (std::vector<std::string>{"Analisar"}));
        EXPECT_FALSE(controller->Estado(Campo::Municipio).habilitado);
        EXPECT_FALSE(controller->edOrigemHabilitado());
        EXPECT_FALSE(controller->PodeFechar());
        controller->actGerarArquivoExecute();
        controller->edOrigemAfterDialog("/nada");
    };
    ui.DefaultAnswer = false;
    Analisa(Limpo());
    EXPECT_TRUE(visto);
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kSemErros})) << "nothing else ran meanwhile";
    EXPECT_TRUE(controller->PodeFechar());
    EXPECT_TRUE(controller->Estado(Campo::Orgao).habilitado) << "the fields are given back";
}

// The system asked the program to end during a run: the run stops as the interruption stops
// it, but nobody is asked, and nothing is offered for delivery; no run starts after it. Its
// one box, the interruption's, the screen no longer shows by then (QtUserInterface).
TEST_F(AnalysisCommands, TheEndOfTheProgramStopsARunWithoutAsking) {
    EscolheParametros();
    Escolhe(ExecText(Limpo()));
    Caixas();
    bool pedido = false;
    ui.OnProcessMessages = [&](int) {
        if (pedido || !janela.InfArquivo.Analisando || ui.Of(Call::ProgressStep).size() < 3) return;
        pedido = true;
        objcomuns::RequestEnd();
        controller->InterrompePorFim();
    };
    ui.DefaultAnswer = true;  // a question would be answered yes: generate now
    controller->actAnalisarArquivoExecute();
    EXPECT_TRUE(pedido);
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kInterrompida}));
    EXPECT_EQ(Habilitados(), kFimSemGerar);
    EXPECT_TRUE(controller->PodeFechar());

    const int preparosAntes = preparos;
    const std::size_t passos = ui.Of(Call::ProgressStep).size();
    controller->actAnalisarArquivoExecute();
    objcomuns::ForgetEndRequest();
    EXPECT_EQ(preparos, preparosAntes);
    EXPECT_EQ(ui.Of(Call::ProgressStep).size(), passos);
    EXPECT_TRUE(Caixas().empty());
}

TEST_F(AnalysisCommands, NoRunStartsOverWorkTablesThatCouldNotBeEmptied) {
    EscolheParametros();
    Escolhe(ExecText(Limpo()));
    testsupport::SqlExec(dm.mainDB, dm.mainTM, "drop procedure DELETE_ALL");
    dm.Commit();
    Caixas();
    controller->actAnalisarArquivoExecute();
    const std::vector<std::string> caixas = Caixas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_TRUE(caixas[0].starts_with("Erro|Erro na inicializa\xE7\xE3o do banco de dados.")) << caixas[0];
    EXPECT_TRUE(ui.Of(Call::ProgressStep).empty()) << "the driver never ran";
    EXPECT_EQ(controller->LegendaAnalisar(), "Analisar Arquivo");
    EXPECT_EQ(Habilitados(), (std::vector<std::string>{"Analisar", "Erros", "Alertas", "Tabelas", "Orgaos", "Log",
                                                       "Sobre", "Sair"}));
    EXPECT_TRUE(controller->PodeFechar());
    // No run wrote a log: a page left on disk by another is not shown as this run's.
    testsupport::WriteBytes(janela.InfArquivo.LogErro, "<html>outra análise</html>"_cp);
    Caixas();
    controller->actVisualizarErrosExecute();
    EXPECT_TRUE(abertos.empty());
    EXPECT_EQ(Caixas(), (std::vector<std::string>{"Erro|Arquivo de log de erros não encontrado"_cp}));
}

// A run takes its period from the file: a file replaced since its pick is checked against the
// choices again before it runs, and one that no longer matches them is not analysed. One
// edited with its header kept is analysed anew and counted.
TEST_F(AnalysisCommands, TheHeaderIsCheckedAgainBeforeARun) {
    ui.answers = {false};
    Analisa(Limpo());
    const std::filesystem::path arquivo = janela.InfArquivo.Nome;

    // Edited after its run, with more entries and one error, and analysed without a new pick.
    std::vector<ExecRecord> editado = testsupport::ExecFileGenerator(fixture, {.lancamentos = 6}).Records();
    NthRecord(editado, "100", 1).Set("E100_CODIGODACONTA", "999999999");
    testsupport::WriteBytes(arquivo, ExecText(editado));
    Caixas();
    // A check that passes never takes the pressed command away: its keyboard focus stays.
    bool tirado = false;
    controller->Mudou = [&] { tirado = tirado || !controller->Habilitado(Comando::Analisar); };
    controller->actAnalisarArquivoExecute();
    controller->Mudou = nullptr;
    EXPECT_FALSE(tirado);
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kComErros}));
    EXPECT_EQ(RegistrosNaListagem(), std::to_string(editado.size()));

    // Replaced by a file of another period.
    const std::string log = testsupport::ReadBytes(janela.InfArquivo.LogErro);
    const std::size_t passos = ui.Of(Call::ProgressStep).size();
    std::string outroPeriodo = ExecText(Limpo());
    outroPeriodo.replace(35, 3, "102");
    testsupport::WriteBytes(arquivo, outroPeriodo);
    controller->actAnalisarArquivoExecute();
    EXPECT_EQ(Caixas(), std::vector<std::string>{});
    EXPECT_EQ(ui.Of(Call::ProgressStep).size(), passos) << "no run";
    EXPECT_EQ(controller->Informacao().situacao, "ARQUIVO INVÁLIDO PARA ANÁLISE"_cp);
    EXPECT_EQ(Habilitados(), (std::vector<std::string>{"Erros", "Alertas", "Tabelas", "Log", "Sobre", "Sair"}));
    EXPECT_EQ(testsupport::ReadBytes(janela.InfArquivo.LogErro), log);
}

TEST_F(AnalysisCommands, InHomologationNothingIsGeneratedAndTheSummaryIsOffered) {
    homologacaoGeral = true;
    ui.answers = {true};
    Analisa(Limpo());
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kHomologacao}));
    EXPECT_EQ(Habilitados(), kFimSemGerar);
    EXPECT_EQ(abertos, (std::vector<std::string>{janela.InfArquivo.ReciboNome}));
    EXPECT_TRUE(std::filesystem::exists(janela.InfArquivo.ReciboNome));

    ui.answers = {false};
    Analisa(ComAlertas());
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kHomologacao})) << "alerts change nothing in homologation";
    EXPECT_EQ(Habilitados(), kFimSemGerar);
}

TEST_F(AnalysisCommands, GenerationDeliversThreeMembersLockedWithTheBodysPassword) {
    const std::filesystem::path destino = pasta / "entrega" / "zv.zip";
    std::filesystem::create_directories(destino.parent_path());
    ui.answers = {true, false};  // generate now; do not open the summary
    ui.saveAnswers = {destino.string()};
    Analisa(Limpo());
    EXPECT_EQ(ui.lastSaveDialog.FileName, "zv2025_BAL2025_000015_cmp101_und0001234.zip");
    EXPECT_EQ(ui.lastSaveDialog.Title, "Diretório de Geração do Arquivo para o KRV/QV"_cp);
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kSemErros, kSucesso}));
    EXPECT_EQ(controller->SaveDialogInitialDir, destino.parent_path().string());

    const std::string senha = "SEGREDO0000001234101";
    const std::string lista = Unzip(destino, "-Z1");
    EXPECT_EQ(lista, "ARQUIVO_ZELVANI.TXT\nRecibo.htm\nrecibo.md5\n");
    EXPECT_NE(Unzip(destino, "-t -P " + senha).find("No errors detected"), std::string::npos);
    EXPECT_EQ(Unzip(destino, "-t -P SEGREDO0000002222101").find("No errors detected"), std::string::npos);
    for (const UiRecorder::Event& e : ui.events) EXPECT_EQ(e.text.find(senha), std::string::npos) << e.text;

    // Generating again rewrites the digest and the receipt: still three members.
    ui.answers = {false};
    ui.saveAnswers = {destino.string()};
    controller->actGerarArquivoExecute();
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kSucesso}));
    EXPECT_EQ(Unzip(destino, "-Z1"), lista);
    EXPECT_NE(Unzip(destino, "-t -P " + senha).find("No errors detected"), std::string::npos);

    // A body chosen after the run fails the re-check and takes generation away.
    controller->Escolhe(Campo::Orgao, "2222");
    EXPECT_FALSE(controller->Habilitado(Comando::Gerar));
}

TEST_F(AnalysisCommands, NoArchiveIsDeliveredWithoutThePasswordBaseOrTheDigest) {
    ui.answers = {false};
    Analisa(Limpo());
    Caixas();
    const std::filesystem::path destino = pasta / "zv.zip";

    senhaBase.clear();
    ui.saveAnswers = {destino.string()};
    controller->actGerarArquivoExecute();
    EXPECT_EQ(Caixas(), (std::vector<std::string>{"Erro|" + shell::TPrincipalController::kSemSenhaBase}));
    EXPECT_TRUE(ui.Of(Call::SaveDialog).empty()) << "refused before the save dialog";

    senhaBase = "SEGREDO";
    // The digest file's folder is a file: the digest cannot be written.
    std::filesystem::create_directories(janela.InfArquivo.AppPath);
    testsupport::WriteBytes(std::filesystem::path(janela.InfArquivo.AppPath) / "temp", "");
    controller->actGerarArquivoExecute();
    const std::vector<std::string> semResumo = Caixas();
    ASSERT_EQ(semResumo.size(), 1u);
    EXPECT_TRUE(semResumo[0].starts_with("Erro|" + shell::TPrincipalController::kSemResumoMD5 +
                                         "\r\nMensagem de Erro: "_cp))
        << semResumo[0];
    EXPECT_FALSE(std::filesystem::exists(destino));

    // A file of the list is gone: the archive would lack it, so nothing is copied, and the
    // receipt written for it is offered.
    std::filesystem::remove(std::filesystem::path(janela.InfArquivo.AppPath) / "temp");
    database::ArquivosDeclaracao->Add((pasta / "sumiu.txt").string());
    for (const bool abre : {false, true}) {
        ui.saveAnswers = {destino.string()};
        ui.answers = {abre};
        abertos.clear();
        controller->actGerarArquivoExecute();
        EXPECT_EQ(Caixas(), (std::vector<std::string>{"Erro|Não foi possível consolidar o arquivo para entrega"_cp,
                                                      "?Info|Deseja visualizar resumo do arquivo gravado?"}));
        EXPECT_FALSE(std::filesystem::exists(destino));
        EXPECT_EQ(abertos, abre ? std::vector<std::string>{janela.InfArquivo.ReciboNome} : std::vector<std::string>{});
    }
}

// The delivery holds the bytes the last run read and no others: a file changed since its run
// (even with its size and time kept) or gone is not delivered, and a change made while the
// archive is built does not reach it.
TEST_F(AnalysisCommands, OnlyTheBytesTheRunReadAreDelivered) {
    ui.answers = {false};
    Analisa(Limpo());
    const std::filesystem::path arquivo = janela.InfArquivo.Nome;
    const std::string analisado = testsupport::ReadBytes(arquivo);
    ASSERT_EQ(janela.InfArquivo.HashAnalisado, testsupport::Sha256Hex(arquivo));
    const auto hora = std::filesystem::last_write_time(arquivo);
    const std::filesystem::path destino = pasta / "entrega" / "zv.zip";
    std::filesystem::create_directories(destino.parent_path());
    const std::filesystem::path temp = std::filesystem::path(janela.InfArquivo.AppPath) / "temp";
    const std::string alterado = "Erro|O arquivo "_cp + arquivo.string() +
                                 " foi alterado depois da sua análise.\r\nAnalise o arquivo novamente para gerar o "
                                 "arquivo para o KRV/QV."_cp;
    const std::string ilegivel = "Erro|" + shell::TPrincipalController::kSemResumoMD5 +
                                 "\r\nMensagem de Erro: Não foi possível ler o arquivo "_cp + arquivo.string();
    std::string umDigito = analisado;
    umDigito[2 * 1202 + 20] = umDigito[2 * 1202 + 20] == '1' ? '2' : '1';

    struct Caso {
        const char* nome;
        std::function<void()> muda;
        std::string caixa;  // the box, or its beginning
        bool gerarFica;
    };
    const Caso casos[] = {
        {"one digit changed, size and time kept",
         [&] {
             testsupport::WriteBytes(arquivo, umDigito);
             std::filesystem::last_write_time(arquivo, hora);
         },
         alterado, false},
        {"replaced by a file with errors", [&] { testsupport::WriteBytes(arquivo, ExecText(ComErros())); }, alterado,
         false},
        {"removed", [&] { std::filesystem::remove(arquivo); }, ilegivel, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.muda();
        Caixas();
        ui.saveAnswers = {destino.string()};
        controller->actGerarArquivoExecute();
        const std::vector<std::string> caixas = Caixas();
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_TRUE(caixas[0].starts_with(caso.caixa)) << caixas[0];
        EXPECT_EQ(controller->Habilitado(Comando::Gerar), caso.gerarFica);
        EXPECT_TRUE(std::filesystem::is_empty(destino.parent_path()));
        EXPECT_FALSE(std::filesystem::exists(pasta / "desktop" / destino.filename()));
        EXPECT_FALSE(std::filesystem::exists(temp / "temp.zip"));
        EXPECT_FALSE(std::filesystem::exists(temp / "analisado")) << "the working copy is removed";
        // The file is put back and analysed again, so that the next case starts from a run.
        testsupport::WriteBytes(arquivo, analisado);
        ui.answers = {false};
        controller->actAnalisarArquivoExecute();
    }

    // Changed while its archive is packed: the archive holds what the run read, and its
    // digest file that digest.
    bool mudou = false;
    mod_zipador::ZipadorEnvironment ambiente{(pasta / "desktop").string()};
    ambiente.deliveryStopped = [&] {
        if (!mudou) testsupport::WriteBytes(arquivo, umDigito);
        mudou = true;
        return false;
    };
    zipador = std::make_unique<mod_zipador::TZipador>(ambiente);
    mod_zipador::Zipador = zipador.get();
    Caixas();
    ui.saveAnswers = {destino.string()};
    ui.answers = {false};
    controller->actGerarArquivoExecute();
    EXPECT_TRUE(mudou);
    EXPECT_EQ(Caixas(), (std::vector<std::string>{kSucesso}));
    const auto membro = [&](const std::string& nome) {
        return testsupport::RunCommand("unzip -p -P SEGREDO0000001234101 " + testsupport::ShellQuote(destino.string()) +
                                       " " + nome)
            .output;
    };
    EXPECT_EQ(membro("ARQUIVO_ZELVANI.TXT"), analisado);
    testsupport::WriteBytes(pasta / "lido.txt", analisado);
    EXPECT_EQ(membro("recibo.md5"), database::TPrincipalDM::MD5((pasta / "lido.txt").string()) + "#remessa.txt\r\n\r\n");
}

// The system asked the program to end as the generation began, or while it packed the archive:
// nothing reaches the destination or the desktop and nothing is asked (the recorder, unlike the
// screen, would show a box asked for).
TEST_F(AnalysisCommands, TheEndOfTheProgramLeavesNoArchiveBehind) {
    ui.answers = {false};
    Analisa(Limpo());
    Caixas();
    const std::filesystem::path destino = pasta / "entrega" / "zv.zip";
    std::filesystem::create_directories(destino.parent_path());
    const std::filesystem::path areaDeTrabalho = pasta / "desktop";
    for (const bool empacotando : {false, true}) {
        SCOPED_TRACE(empacotando ? "while packing" : "as the generation began");
        if (empacotando) {
            // The archive module asks for the end while it packs: the signal comes then.
            mod_zipador::ZipadorEnvironment ambiente{areaDeTrabalho.string()};
            ambiente.deliveryStopped = [] {
                objcomuns::RequestEnd();
                return true;
            };
            zipador = std::make_unique<mod_zipador::TZipador>(ambiente);
            mod_zipador::Zipador = zipador.get();
        } else {
            ui.OnProcessMessages = [](int) { objcomuns::RequestEnd(); };
        }
        ui.saveAnswers = {destino.string()};
        controller->actGerarArquivoExecute();
        objcomuns::ForgetEndRequest();
        ui.OnProcessMessages = nullptr;
        EXPECT_TRUE(Caixas().empty());
        EXPECT_TRUE(std::filesystem::is_empty(destino.parent_path()));
        EXPECT_FALSE(std::filesystem::exists(areaDeTrabalho / destino.filename()));
        EXPECT_TRUE(controller->PodeFechar());
    }
}

TEST_F(AnalysisCommands, ListingAndLogViewers) {
    ui.answers = {false};
    Analisa(Limpo());
    Caixas();
    controller->actConferenciaExecute();
    EXPECT_TRUE(std::filesystem::exists(janela.InfArquivo.ListagemNome));
    controller->actVisualizarErrosExecute();
    EXPECT_EQ(abertos, (std::vector<std::string>{janela.InfArquivo.ListagemNome, janela.InfArquivo.LogErro}));

    std::filesystem::remove(janela.InfArquivo.LogAlerta);
    controller->actVisualizarAlertasExecute();
    EXPECT_EQ(Caixas(), (std::vector<std::string>{"Erro|Arquivo de log de alertas não encontrado"_cp}));

    abreDocumentos = false;
    controller->actVisualizarErrosExecute();
    EXPECT_EQ(ui.Of(Call::StatusText).back().text,
              shell::TPrincipalController::kNadaParaAbrir + "ZELVANI2025_ERROS.htm");
}

}  // namespace
}  // namespace mainwindowtest
