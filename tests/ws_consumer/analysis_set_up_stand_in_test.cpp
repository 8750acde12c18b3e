// The analysis set-up fed by the stand-in through the consumer: per period, the previous
// balances and state, and the per-body tables.

#include <gtest/gtest.h>

#include "database/principal_dm.h"
#include "objcomuns/cp1252.h"
#include "stand_in_session.h"
#include "webservice/service_errors.h"
#include "ws_consumer/per_body_data.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The program after its start against the stand-in run with these options, about to set up
// a 2025 file of body 1234 (activated in 2001) of municipality 15.
class Programa {
public:
    explicit Programa(std::vector<std::string> opcoesDoServico = {}) : session(std::move(opcoesDoServico)) {
        database::perBodyDataSource = &dados;
        EXPECT_TRUE(session.Consumidor().inicializacao(2025));
        session.Consumidor().buscaOrgao(2025, 15, true);
        database::TInfArquivo& arquivo = session.open.Arquivo();
        arquivo.Exercicio = "2025";
        arquivo.Municipio = "000015";
        arquivo.Orgao = "0001234";
    }
    ~Programa() { database::perBodyDataSource = nullptr; }
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    wstest::StandInSession session;
    ws_consumer::PerBodyData dados{session.Consumidor()};
};

class AnalysisSetUpStandInTest : public ::testing::Test, protected Programa {};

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
          {"1235", "4911", "111110100", "250075"},
          {"15001", "4911", "111110100", "250000000"}, {"15001", "4911", "331110100", "125000025"},
          {"15001", "4912", "211110100", "75000050"}, {"15001", "4912", "411110100", "300000075"}},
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
    // The municipality's bodies: the city hall, the council and the municipality's own.
    ASSERT_EQ(dm.cdOrdenadores.RecordCount(), 3u);
    EXPECT_EQ(dm.cdOrdenadores[0].Orgao, "0000001234");
    EXPECT_EQ(dm.cdOrdenadores[0].CPF, "12345678909");
    ASSERT_EQ(dm.cdContadores.RecordCount(), 3u);
    EXPECT_EQ(dm.cdOrdCntQRT.RecordCount(), 6u);
    EXPECT_EQ(dm.cdExtrato.RecordCount(), 4u);  // two bodies, two years
    // Rule tables from the synchronised support tables.
    EXPECT_EQ(dm.cdRegEventos.RecordCount(), 7u);
    EXPECT_EQ(dm.cdEventos.RecordCount(), 16u);
    EXPECT_EQ(dm.cdExptEventos.RecordCount(), 3u);
    EXPECT_EQ(dm.cdHP.RecordCount(), 5u);
}

// The court answering with nothing -- its reply element sent nil, or a Body with no element
// -- means the balances were not sent: a body that was due to have them is told so.
TEST(AnalysisSetUpStandIn, BalancesTheServiceAnsweredWithNothingAreReportedMissing) {
    for (const std::string modo : {"nil", "empty"}) {
        SCOPED_TRACE(modo);
        Programa programa({"--fail", "relacaoSaldoContabil:" + modo});
        database::TInfArquivo& arquivo = programa.session.open.Arquivo();
        arquivo.Competencia = "102";
        EXPECT_EQ(programa.session.Dm().InitBanco(),
                  (database::OperationResult{false, "Não foi possível recuperar os saldos da competência Janeiro"_cp}));
        EXPECT_TRUE(arquivo.ErroRemessaMesAnterior);
        EXPECT_EQ(arquivo.MsgRemessaMesAnterior,
                  "* Não foi possível recuperar os saldos da competência do mês de Janeiro"_cp);
        EXPECT_EQ(programa.session.Rows("select count(*) from e100_sldcnt_ws"), (Rows{{"0"}}));
    }
}

// A balance fetch that failed is no answer of the court: the set-up stops with the error.
TEST(AnalysisSetUpStandIn, AFailedBalanceFetchStaysAnError) {
    const struct {
        const char* modo;
        const char* erro;
    } casos[] = {{"fault", "SoapFaultError"}, {"drop", "TransportError"}, {"malformed", "MalformedReplyError"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo);
        Programa programa({"--fail", std::string("relacaoSaldoContabil:") + caso.modo});
        programa.session.open.Arquivo().Competencia = "102";
        try {
            programa.session.Dm().InitBanco();
            ADD_FAILURE() << "the set-up went on";
        } catch (const webservice::ServiceError& e) {
            EXPECT_STREQ(e.TypeName(), caso.erro);
        }
        EXPECT_FALSE(programa.session.open.Arquivo().ErroRemessaMesAnterior);
    }
}

}  // namespace
