/*
 * Drives a payroll file through the main window's controller that MainWindowWorld builds. The
 * constructor adds the payroll fixture's rows, a municipality and a payroll period to the copied
 * database, then reloads the controller's lists. Escolhe picks municipality, period 121 and body,
 * leaving each field in turn, then writes a payroll file and hands its path to the controller as
 * the file dialog would. The tests run the analysis command and check the boxes drained by Caixas,
 * the commands enabled, the log files on disk and the pages the log commands record in abertos.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "main_window_world.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/number_format.h"
#include "support/fp_file_generator.h"
#include "support/sql_helpers.h"

namespace mainwindowtest {
namespace {

using testsupport::FpCleanSetup;

// A payroll file through the same window: its header at the payroll columns, its driver,
// and its one log.
class PayrollCommands : public MainWindowWorld {
protected:
    PayrollCommands() {
        // Every fixture statement arrives here with its bound values, so one filter can drop a
        // single table's rows and pass the rest through unchanged.
        testsupport::InsertFpFixtureRows([this](const std::string& sql, const std::vector<std::optional<std::string>>& v) {
            // The budget-execution fixture already configured the year.
            if (!sql.starts_with("insert into AUX_CONFIGURACAO")) testsupport::SqlExec(dm.mainDB, dm.mainTM, sql, v);
        });
        // Gives the payroll fixture's municipality code a row of its own, so the municipality
        // look-up can offer it.
        testsupport::SqlExec(dm.mainDB, dm.mainTM, "insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (?, 'SANTA FOLHA')",
                             {std::string(FpCleanSetup::kMunicipio)});
        // Period 121 is not a homologation period (HOMOLOGACAO 0), and Escolhe picks it; the first
        // test expects its document to be 9902.
        testsupport::SqlExec(dm.mainDB, dm.mainTM,
                             "insert into AUX_COMPETENCIA (CODIGO, DESCRICAO, HOMOLOGACAO) values (121, 'FOLHA JAN', 0)");
        dm.Commit();
        // The reload comes after the commit, so the look-ups are read with the rows inserted
        // above.
        controller->CarregarListas();
    }

    // Each pick is followed by leaving the field, in window order; in the panel tests, leaving the
    // municipality is what fetches its bodies, so the body can only be picked after that.
    void Escolhe(const std::string& municipio, const std::string& orgao) {
        controller->Escolhe(Campo::Municipio, municipio);
        controller->Sai(Campo::Municipio);
        controller->Escolhe(Campo::Referencia, "121");
        controller->Sai(Campo::Referencia);
        controller->Escolhe(Campo::Orgao, orgao);
        controller->Sai(Campo::Orgao);
        // The file is on disk before edOrigemAfterDialog, which fills InfArquivo from it:
        // validity, file type and body, as the first test checks.
        testsupport::WriteBytes(pasta / "folha.txt", testsupport::RenderFpFile(testsupport::FpFileGenerator(3).Records()));
        controller->edOrigemAfterDialog((pasta / "folha.txt").string());
    }

    // The pages a command opened.
    std::vector<std::string> Abre(void (shell::TPrincipalController::*comando)()) {
        // Cleared first, so the result holds only what this one command opened; the pointer to
        // member lets any command be passed.
        abertos.clear();
        (controller.get()->*comando)();
        return abertos;
    }
};

// With DefaultAnswer false, the question that ends the run is declined, so no file is generated
// and Gerar stays enabled.
TEST_F(PayrollCommands, ACleanPayrollRunWritesOnlyItsOneLog) {
    Escolhe(std::string(FpCleanSetup::kMunicipio), std::to_string(FpCleanSetup::kOrgaoUG));
    EXPECT_EQ(controller->Estado(Campo::Documento).chave, "9902");
    ASSERT_TRUE(janela.InfArquivo.ArquivoValido) << janela.InfArquivo.OrgaoStr.str();
    EXPECT_EQ(janela.InfArquivo.TpArquivoStr, "FOLHA DE PAGAMENTO");
    EXPECT_EQ(janela.InfArquivo.Orgao, "0000101");

    ui.DefaultAnswer = false;
    // Drains the boxes shown so far, so the next call returns only those of the analysis.
    Caixas();
    controller->actAnalisarArquivoExecute();
    EXPECT_EQ(Caixas(), (std::vector<std::string>{
                            "?Confirma|Análise do arquivo terminada.\r\nDeseja gerar o arquivo para o KRV/QV agora?"_cp}));
    EXPECT_TRUE(controller->Habilitado(Comando::Gerar));
    EXPECT_TRUE(std::filesystem::exists(janela.InfArquivo.LogErro));
    EXPECT_FALSE(std::filesystem::exists(janela.InfArquivo.LogAlerta));
    // Its alerts stand in its one log, which both log commands open.
    EXPECT_EQ(Abre(&shell::TPrincipalController::actVisualizarAlertasExecute),
              (std::vector<std::string>{janela.InfArquivo.LogErro}));
    // Opening a log shows no box.
    EXPECT_TRUE(Caixas().empty());
}

// Each log command opens a page of the last run, whichever the kinds of the runs and of the
// file picked since: never the alert log a budget-execution run left beside a payroll run's.
TEST_F(PayrollCommands, TheLogCommandsOpenTheLastRunsOwnPages) {
    using C = shell::TPrincipalController;
    // Both paths are read once, before any run; the checks below expect the same paths after every
    // run, whatever its kind.
    const std::string erros = janela.InfArquivo.LogErro;
    const std::string alertas = janela.InfArquivo.LogAlerta;
    ui.DefaultAnswer = false;
    // MainWindowWorld::Escolhe must be named, because this class's two-argument Escolhe hides the
    // base overloads.
    const auto analisaExecucao = [this] {
        EscolheParametros();
        MainWindowWorld::Escolhe(testsupport::ExecText(Limpo()));
        ASSERT_TRUE(controller->Habilitado(Comando::Analisar));
        controller->actAnalisarArquivoExecute();
    };

    analisaExecucao();
    EXPECT_EQ(Abre(&C::actVisualizarAlertasExecute), (std::vector<std::string>{alertas}));

    Escolhe(std::string(FpCleanSetup::kMunicipio), std::to_string(FpCleanSetup::kOrgaoUG));
    // Picking a payroll file does not change the pages; only a run does.
    EXPECT_EQ(Abre(&C::actVisualizarAlertasExecute), (std::vector<std::string>{alertas})) << "picked, not yet run";
    controller->actAnalisarArquivoExecute();
    // The check that follows only shows something if the budget-execution alert file is still on
    // disk, so its presence is asserted first.
    ASSERT_TRUE(std::filesystem::exists(alertas)) << "the budget-execution run's page is still on disk";
    EXPECT_EQ(Abre(&C::actVisualizarAlertasExecute), (std::vector<std::string>{erros}));
    EXPECT_EQ(Abre(&C::actVisualizarErrosExecute), (std::vector<std::string>{erros}));
    EXPECT_NE(testsupport::ReadBytes(erros).find("Arquivo da Folha de Pagamento"), std::string::npos);

    // Another budget-execution run gives the alert command its own page back.
    analisaExecucao();
    EXPECT_EQ(Abre(&C::actVisualizarAlertasExecute), (std::vector<std::string>{alertas}));
    EXPECT_EQ(Abre(&C::actVisualizarErrosExecute), (std::vector<std::string>{erros}));
    EXPECT_NE(testsupport::ReadBytes(alertas).find("Execução Orçamentária"_cp), std::string::npos);
}

TEST_F(PayrollCommands, TheInterruptionReachesThePayrollDriver) {
    Escolhe(std::string(FpCleanSetup::kMunicipio), std::to_string(FpCleanSetup::kOrgaoUG));
    // The analysis command, called again during its own run at record 2, brings the interruption
    // question; the boxes expected below show it was confirmed and the run stopped.
    ui.InterruptAtRecord(2, [this] { controller->actAnalisarArquivoExecute(); });
    Caixas();
    controller->actAnalisarArquivoExecute();
    EXPECT_EQ(Caixas(), (std::vector<std::string>{"?Aviso|Tem certeza de que deseja interromper o processamento?",
                                                  "Aviso|Análise do arquivo interrompida"_cp}));
    EXPECT_FALSE(controller->Habilitado(Comando::Gerar));
    EXPECT_EQ(RegistrosNaListagem(), "2") << "the records read, not the file pick's placeholder";
}

TEST_F(PayrollCommands, AFileRefusedAtABlankLastLineListsTheRecordsRead) {
    Escolhe(std::string(FpCleanSetup::kMunicipio), std::to_string(FpCleanSetup::kOrgaoUG));
    const std::string folha = testsupport::RenderFpFile(testsupport::FpFileGenerator(3).Records());
    // The same file name is written again with one more CRLF at the end, so only the blank last
    // line differs from the file the first pick wrote.
    MainWindowWorld::Escolhe(folha + "\r\n", "folha.txt");
    ASSERT_TRUE(janela.InfArquivo.ArquivoValido);
    Caixas();
    controller->actAnalisarArquivoExecute();
    const std::vector<std::string> caixas = Caixas();
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_TRUE(caixas[0].starts_with("Erro|Linha em branco no fim do arquivo")) << caixas[0];
    // Every record line ends with a newline, so counting them in the unpadded file gives the
    // number of records read before the blank line.
    const auto lidos = static_cast<std::size_t>(std::count(folha.begin(), folha.end(), '\n'));
    EXPECT_EQ(RegistrosNaListagem(), objcomuns::FormatGrouped(static_cast<std::int64_t>(lidos)));
}

}  // namespace
}  // namespace mainwindowtest
