#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <memory>
#include <vector>

#include "database/arquivos_declaracao.h"
#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "database/principal_frm.h"
#include "mod_zipador/zipador.h"
#include "receipts/recibo_dm.h"
#include "shell/principal_controller.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/global_data_module.h"
#include "support/scratch_folder.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace mainwindowtest {

using shell::Campo;
using shell::Comando;
using testsupport::UiRecorder;
using Call = UiRecorder::Call;

// The main window's controller over the program's modules, without a screen: a copy of the
// installed database with the clean budget-execution fixture's rows (and the periods,
// documents and bodies the window offers), the EXEC and payroll trees, the receipts, the
// archive module and the list of files to deliver as the program's globals. The court's
// service and the desktop are stand-ins the test inspects.
class MainWindowWorld : public ::testing::Test {
protected:
    MainWindowWorld();
    ~MainWindowWorld() override;

    // The window the modules see: its homologation question is the controller's.
    class Janela : public database::MainWindowBase {
    public:
        bool EhHomologacao() const override { return controller != nullptr && controller->EhHomologacao(); }
        shell::TPrincipalController* controller = nullptr;
    };

    // Chooses the fixture's municipality, a period (its only document is preselected)
    // and, for a monthly period, the fixture's body, leaving each field as the user does.
    void EscolheParametros(const std::string& periodo = "101", const std::string& orgao = "1234");
    // Writes the file and picks it.
    std::filesystem::path Escolhe(const std::string& conteudo, const std::string& nome = "remessa.txt");
    // The clean file's records.
    std::vector<testsupport::ExecRecord> Limpo() const;
    // The boxes and questions shown since the last call, in order, as "kind|text".
    std::vector<std::string> Caixas();
    // The commands enabled now, by name.
    std::vector<std::string> Habilitados() const;
    // Produces the conference listing and gives the record count its "Arquivo:" line shows.
    std::string RegistrosNaListagem();

    testsupport::TestDatabase copy;
    database::TPrincipalDM dm;
    database::TErroDM erro{dm};
    testsupport::GlobalDataModule global{copy, dm, erro};
    testsupport::ExecFixture fixture;
    testsupport::RuleTablesFixture regras = fixture.Regras();
    testsupport::ScratchFolder pasta;
    UiRecorder ui;
    Janela janela;
    database::TArquivosDeclaracao arquivos;
    receipts::TreciboDM recibo;
    std::unique_ptr<mod_zipador::TZipador> zipador;

    // What the stand-ins saw.
    std::vector<int> orgaosBuscados;
    int preparos = 0;
    int beeps = 0;
    std::vector<std::string> abertos;
    bool abreDocumentos = true;
    std::string senhaBase = "SEGREDO";
    bool homologacaoGeral = false;

    std::unique_ptr<shell::TPrincipalController> controller;

private:
    std::size_t caixasVistas_ = 0;
};

}  // namespace mainwindowtest
