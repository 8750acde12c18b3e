// The payroll file a newcomer generates to try the program, analysed with its support
// tables synchronised from the court's stand-in, as the program does, instead of the test
// fixtures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/per_body_data_source.h"
#include "fp_clean_file_run.h"
#include "support/court_stand_in.h"
#include "support/main_window_choices.h"
#include "support/scratch_folder.h"
#include "ws_consumer/consumidor_ws.h"
#include "ws_consumer/per_body_data.h"

namespace fptest {
namespace {

class FpCleanFileStandIn : public FpCleanFileRun {
protected:
    FpCleanFileStandIn() {
        webservice::ServiceSettings settings;
        settings.endpointUrl = standIn.EndpointUrl();
        consumidor = std::make_unique<ws_consumer::TConsumidorWSAnalisador>(settings);
        dados = std::make_unique<ws_consumer::PerBodyData>(*consumidor);
        database::perBodyDataSource = dados.get();
    }
    ~FpCleanFileStandIn() override {
        database::perBodyDataSource = nullptr;
        ws_consumer::servico.reset();
    }

    testsupport::CourtStandIn standIn;
    std::unique_ptr<ws_consumer::TConsumidorWSAnalisador> consumidor;
    std::unique_ptr<ws_consumer::PerBodyData> dados;
};

// What a newcomer does: runs the file generator with its defaults, makes the choices it
// prints and analyses the file against the stand-in.
TEST_F(FpCleanFileStandIn, TheGeneratorsDefaultFileIsValidForTheChoicesItPrintsAndAnalysesClean) {
    ASSERT_TRUE(consumidor->inicializacao(2025));
    consumidor->buscaOrgao(2025, 15, true);
    const testsupport::ScratchFolder folder;
    const std::filesystem::path file = folder / "folha.txt";
    const testsupport::CommandResult generated =
        testsupport::RunCommand(testsupport::ShellQuote(GERAR_ARQUIVO_FOLHA) + " " + testsupport::ShellQuote(file));
    ASSERT_EQ(generated.status, 0) << generated.output;
    const std::string text = testsupport::ReadBytes(file);

    // The header's municipality (columns 19-24), body (36-42) and period (43-45).
    const int municipio = std::stoi(text.substr(18, 6));
    const int orgao = std::stoi(text.substr(35, 7));
    const std::string competencia = text.substr(42, 3);
    const testsupport::MainWindowChoices choices =
        testsupport::ChoicesInDatabase(dm.mainDB, dm.mainTM, municipio, std::stoi(competencia), 9902, orgao);
    EXPECT_THAT(generated.output, testing::HasSubstr(testsupport::ChoicesText(choices)));

    testsupport::SetFpInfArquivo(window.InfArquivo, testsupport::FpWorld::StandIn());
    ASSERT_EQ(window.InfArquivo.Competencia, competencia);
    ASSERT_EQ(dm.InitBanco(), (database::OperationResult{true, ""}));
    ASSERT_TRUE(dm.DeleteAll());
    ASSERT_TRUE(Run(text));
    EXPECT_EQ(Log(), std::vector<testsupport::AnalysisLogEntry>{});
    EXPECT_EQ(tree.Root().QdeErro(), 0);
    EXPECT_EQ(tree.Root().QdeAlerta(), 0);
    EXPECT_GT(Count("F040_FUN"), 0);
}

}  // namespace
}  // namespace fptest
