// The configuration record and the change log, from replies built here.

#include <gtest/gtest.h>

#include "objcomuns/cp1252.h"
#include "database/per_body_data_source.h"
#include "support/court_stand_in.h"
#include "support/open_data_module.h"
#include "ws_consumer/consumidor_ws.h"

namespace {

using testsupport::UiRecorder;
using Rows = std::vector<std::vector<std::string>>;

class ConfigurationTest : public ::testing::Test {
protected:
    ConfigurationTest() { database::PrincipalDM = &open.dm; }
    ~ConfigurationTest() override {
        database::PrincipalDM = nullptr;
        ws_consumer::servico.reset();
    }

    static webservice::configuracaoAnalisadorResponse Configuracao(std::int32_t homologacao) {
        webservice::configuracaoAnalisadorResponse r;
        webservice::configAnalisador& c = r.configuracaoExercicio.emplace();
        c.ano = 2025;
        c.aviso = "Aviso do exercício"_cp;
        c.versao = "2025.0.0.2";
        c.homologacao = homologacao;
        c.senha = "base";
        c.dataAtualizacao = std::chrono::year{2025} / 3 / 10;
        return r;
    }

    testsupport::OpenDataModule open;
    ws_consumer::TConsumidorWSAnalisador consumidor;  // no traffic: nothing is fetched here
};

TEST_F(ConfigurationTest, TheConfigurationIsStoredInTheOneRowWithoutThePassword) {
    open.Exec("insert into aux_configuracao (ano, aviso, senha) values (2024, 'VELHO', 'guardada')");
    const auto resposta = Configuracao(0);
    consumidor.gravarConfiguracao(&resposta);
    EXPECT_EQ(open.dm.NamedQuery("AuxConfigu").RecordCount(), 1);
    fb::Query q(open.dm.mainDB, open.dm.mainTM);
    q.SetSQL("select ano, aviso, dt_atualizacao, versao, senha from aux_configuracao");
    q.Open();
    EXPECT_EQ(q.FieldByName("ANO").AsInteger(), 2025);
    EXPECT_EQ(q.FieldByName("AVISO").AsString(), "Aviso do exercício"_cp);
    EXPECT_EQ(q.FieldByName("DT_ATUALIZACAO").AsString(), "10/03/2025");
    EXPECT_EQ(q.FieldByName("VERSAO").AsString(), "2025.0.0.2");
    EXPECT_EQ(q.FieldByName("SENHA").AsString(), "guardada");
    EXPECT_TRUE(ws_consumer::Versao_SenhaBase == "base");
}

TEST_F(ConfigurationTest, TheBadgesFollowTheLowEightBitsOfTheHomologationFlag) {
    for (const auto& [homologacao, visivel] : {std::pair{1, 1}, {0, 0}, {256, 0}, {2, 1}}) {
        const auto resposta = Configuracao(homologacao);
        consumidor.gravarConfiguracao(&resposta);
        EXPECT_EQ(open.ui.Of(UiRecorder::Call::HomologationBadges).back().value, visivel) << homologacao;
        EXPECT_EQ(ws_consumer::Versao_Homologacao, homologacao & 0xFF);
    }
}

TEST_F(ConfigurationTest, AReplyWithoutItsConfigurationWritesNothing) {
    ws_consumer::Versao_Homologacao = 7;
    consumidor.gravarConfiguracao(nullptr);
    webservice::configuracaoAnalisadorResponse vazia;
    consumidor.gravarConfiguracao(&vazia);
    EXPECT_EQ(ws_consumer::Versao_Homologacao, 7);
    EXPECT_TRUE(open.ui.Of(UiRecorder::Call::HomologationBadges).empty());
    EXPECT_TRUE(open.dm.NamedQuery("AuxConfigu").Eof());
}

TEST_F(ConfigurationTest, TheChangeLogShowsTheNewestVersionFirstCutAtLineFeeds) {
    webservice::relacaoVersaoAnalisadorResponse r;
    auto versao = [&](std::string numero, std::optional<std::string> log) {
        webservice::versaoLog& v = r.listaVersaoAnalisador.emplace_back().emplace();
        v.versao = std::move(numero);
        v.logMudanca = std::move(log);
    };
    versao("1", "primeira\nsegunda");
    versao("2", "");
    r.listaVersaoAnalisador.emplace_back();  // sent nil: nothing to show
    versao("3", "única\n"_cp);
    consumidor.registrarLogAnalisador(&r);
    EXPECT_EQ(open.ui.ChangeLog(), (std::vector<std::string>{"VERSÃO 3"_cp, "única\n"_cp, "", "",
                                                             "VERSÃO 2"_cp, "", "", "",
                                                             "VERSÃO 1"_cp, "primeira\n", "segunda", "", ""}));

    // No reply: the window keeps its text.
    consumidor.registrarLogAnalisador(nullptr);
    EXPECT_EQ(open.ui.ChangeLog().front(), "VERSÃO 3"_cp);
}

TEST_F(ConfigurationTest, APeriodReplyReplacesThePeriodListWholeEvenWhenEmpty) {
    open.Exec("insert into aux_competencia (codigo, descricao) values (150, 'ANTIGA')");
    webservice::relacaoCompenciaResponse vazia;
    consumidor.gravarCompetencia(&vazia);
    fb::Query q(open.dm.mainDB, open.dm.mainTM);
    q.SetSQL("select count(*) from aux_competencia");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
}

}  // namespace

namespace {

TEST(ConsumerLifetime, TheStartUpMakesTheConsumerWithoutTrafficAndTheEndUndoesIt) {
    testsupport::CourtStandIn standIn;
    webservice::ServiceSettings settings;
    settings.endpointUrl = standIn.EndpointUrl();
    ws_consumer::CriarConsumidorWs(settings);
    EXPECT_NE(ws_consumer::consumidorWs, nullptr);
    EXPECT_NE(ws_consumer::servico, nullptr);
    EXPECT_NE(database::perBodyDataSource, nullptr);
    EXPECT_TRUE(standIn.Requests().empty());
    ws_consumer::LiberarConsumidorWs();
    EXPECT_EQ(ws_consumer::consumidorWs, nullptr);
    EXPECT_EQ(ws_consumer::servico, nullptr);
    EXPECT_EQ(database::perBodyDataSource, nullptr);
}

}  // namespace
