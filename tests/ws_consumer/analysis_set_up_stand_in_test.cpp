// The analysis set-up fed by the stand-in through the consumer: per period, the previous
// balances and state, and the per-body tables.

#include <gtest/gtest.h>

#include "database/principal_dm.h"
#include "objcomuns/cp1252.h"
#include "stand_in_session.h"
#include "ws_consumer/per_body_data.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

class AnalysisSetUpStandInTest : public ::testing::Test {
protected:
    AnalysisSetUpStandInTest() {
        database::perBodyDataSource = &dados;
        EXPECT_TRUE(session.Consumidor().inicializacao(2025));
        session.Consumidor().buscaOrgao(2025, 15, true);
        database::TInfArquivo& arquivo = session.open.Arquivo();
        arquivo.Exercicio = "2025";
        arquivo.Municipio = "000015";
        arquivo.Orgao = "0001234";
    }
    ~AnalysisSetUpStandInTest() override { database::perBodyDataSource = nullptr; }

    wstest::StandInSession session;
    ws_consumer::PerBodyData dados{session.Consumidor()};
};

TEST_F(AnalysisSetUpStandInTest, EachPeriodFillsThePreviousBalancesAsItShould) {
    const std::string bilhao = "1000000000";  // 10,000,000.00 reais, in cents
    const struct {
        const char* competencia;
        Rows saldos;
        const char* mensagem;
        int remessa;
    } cases[] = {
        {"101", {{"1234", "4911", "522110100", bilhao}, {"1234", "4912", "622110100", bilhao}},
         "* Remessa da competência LOA: #800", 800},
        {"102",
         {{"1234", "4911", "111110100", bilhao}, {"1234", "4911", "331110100", bilhao},
          {"1234", "4912", "211110100", bilhao}, {"1234", "4912", "411110100", bilhao}},
         "* Remessa da competência do mês de Janeiro: #801", 801},
        // The municipality's closing balances of December, every body.
        {"113",
         {{"1234", "4911", "111110100", bilhao}, {"1234", "4911", "331110100", bilhao},
          {"1234", "4912", "211110100", bilhao}, {"1234", "4912", "411110100", bilhao},
          {"1235", "4911", "111110100", "250075"}},
         "", 0},
        {"901", {}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.competencia);
        session.open.Arquivo().Competencia = c.competencia;
        EXPECT_EQ(session.Dm().InitBanco(), (database::OperationResult{true, ""}));
        EXPECT_EQ(session.Rows("select unidade, codigo, conta, cast(valor as bigint) from e100_sldcnt_ws "
                               "order by unidade, codigo, conta"),
                  c.saldos);
        EXPECT_EQ(session.open.Arquivo().MsgRemessaMesAnterior, objcomuns::cp1252::FromUtf8(c.mensagem));
        EXPECT_EQ(session.open.Arquivo().IdRemessaMesAnterior, c.remessa);
        EXPECT_FALSE(session.open.Arquivo().ErroRemessaMesAnterior);
    }
}

TEST_F(AnalysisSetUpStandInTest, PerBodyTablesComeFromTheService) {
    session.open.Arquivo().Competencia = "102";
    session.Dm().InitBanco();
    const database::TPrincipalDM& dm = session.Dm();
    EXPECT_EQ(dm.cdEventosMural.RecordCount(), 2u);
    EXPECT_EQ(session.Rows("select banco, agencia, agencia_num, agencia_dv, conta, aplicacao from aux_ccbanco order by 1"),
              (Rows{{"1", "123", "12", "3", "123456", "SIM"}, {"104", "4567", "456", "7", "987654", "NÃO"_cp}}));
    ASSERT_EQ(dm.cdOrdenadores.RecordCount(), 2u);
    EXPECT_EQ(dm.cdOrdenadores[0].Orgao, "0000001234");
    EXPECT_EQ(dm.cdOrdenadores[0].CPF, "12345678909");
    ASSERT_EQ(dm.cdContadores.RecordCount(), 2u);
    EXPECT_EQ(dm.cdOrdCntQRT.RecordCount(), 4u);
    EXPECT_EQ(dm.cdExtrato.RecordCount(), 4u);  // two bodies, two years
    // Rule tables from the synchronised support tables.
    EXPECT_EQ(dm.cdRegEventos.RecordCount(), 5u);
    EXPECT_EQ(dm.cdEventos.RecordCount(), 12u);
    EXPECT_EQ(dm.cdExptEventos.RecordCount(), 3u);
    EXPECT_EQ(dm.cdHP.RecordCount(), 3u);
}

}  // namespace
