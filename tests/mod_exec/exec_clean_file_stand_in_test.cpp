// A clean budget-execution file analysed with its support tables synchronised from the
// court's stand-in and its rule tables filled by the analysis set-up, as the program does,
// instead of the test fixtures.

#include <gtest/gtest.h>

#include "exec_run.h"
#include "mod_exec/exec_reg080.h"
#include "mod_exec/exec_reg090.h"
#include "mod_exec/exec_reg100.h"
#include "mod_exec/exec_reg999.h"
#include "support/court_stand_in.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "ws_consumer/consumidor_ws.h"
#include "ws_consumer/per_body_data.h"

namespace exectest {
namespace {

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

    testsupport::CourtStandIn standIn;
    std::unique_ptr<ws_consumer::TConsumidorWSAnalisador> consumidor;
    std::unique_ptr<ws_consumer::PerBodyData> dados;
    mod_exec::TEXEC_REG080 reg080{root};
    mod_exec::TEXEC_REG090 reg090{root};
    mod_exec::Texec_reg100 reg100{root};
    mod_exec::TEXEC_REG999 reg999{root};
};

TEST_F(ExecCleanFileStandIn, AnalysesWithoutAnyMessage) {
    ASSERT_TRUE(consumidor->inicializacao(2025));
    consumidor->buscaOrgao(2025, 15, true);
    // January is left out: the stand-in carries the budget law's closing balances of the
    // 52211/62211 accounts into it, which the generator's files do not declare.
    for (const char* competencia : {"102", "112"}) {
        SCOPED_TRACE(competencia);
        testsupport::ExecFixture fixture;
        fixture.competencia = competencia;
        fixture.PrepararArquivo(window.InfArquivo);
        ASSERT_EQ(dm.InitBanco(), (database::OperationResult{true, ""}));
        ASSERT_TRUE(dm.DeleteAll());

        const testsupport::ExecFileGenerator generator(fixture, {.lancamentos = 7, .lancamentosPorLote = 3});
        ASSERT_TRUE(Run(testsupport::ExecText(generator.Records())));
        EXPECT_EQ(Errors(), std::vector<LogEntry>{});
        EXPECT_EQ(Alerts(), std::vector<LogEntry>{});
        EXPECT_EQ(root.QdeErro(), 0);
        EXPECT_EQ(root.QdeAlerta(), 0);
        EXPECT_EQ(Count("E100_REL"), 7);
    }
}

}  // namespace
}  // namespace exectest
