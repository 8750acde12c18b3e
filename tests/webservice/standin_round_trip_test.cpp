/*
 * Drives the whole client path, from service object through HTTP proxy, request writing and reply
 * reading, against one child server shared by every test in the suite. The server answers with a
 * fault any request that differs from what it expects, so a call that returns shows the request
 * was written as required and its reply read. The tests check that every operation returns entries
 * for a first-run date, that sample values arrive unchanged, and that a later date gives no
 * entries.
 */
#include <gtest/gtest.h>

#include <functional>

#include "objcomuns/cp1252.h"
#include "webservice/child_server.h"
#include "webservice/http_service_proxy.h"
#include "webservice/service_errors.h"

namespace webservice {
namespace {

using namespace std::chrono;
using testing::ChildServer;
using testing::StandInCommand;

class StandInRoundTrip : public ::testing::Test {
protected:
    // The server is started before the suite's first test and deleted after its last; server_ is
    // null outside that span.
    static void SetUpTestSuite() { server_ = new ChildServer(StandInCommand()); }
    static void TearDownTestSuite() { delete server_; }

    // Each call makes a new service object bound to the shared server's URL.
    static std::shared_ptr<AnalisadorV1Service> Service() {
        return GetAnalisadorV1Service(false, server_->Url(), std::make_shared<HttpServiceProxy>());
    }

    static inline ChildServer* server_ = nullptr;
};

// The stand-in refuses, with a fault, any request whose operation, namespace, field names,
// order, values or date form differ from the service's: each call that returns was
// accepted byte for byte.
TEST_F(StandInRoundTrip, EveryCalledOperationIsAcceptedAndAnswered) {
    const auto s = Service();
    const XsdDateTime zero;  // a first run
    // Each call returns how many entries it got; configuracaoAnalisador has a single entity, so it
    // counts 1 when present and 0 otherwise. Braced arguments fill request fields in declaration
    // order, which is why some operations take the date first.
    const struct {
        const char* operation;
        std::function<std::size_t()> call;
    } operations[] = {
        {"relacaoVersaoAnalisador", [&] { return s->relacaoVersaoAnalisador({2025})->Count(); }},
        {"relacaoEvento", [&] { return s->relacaoEvento({2025, zero})->Count(); }},
        {"relacaoSaldoContabilMunicipio", [&] { return s->relacaoSaldoContabilMunicipio({15, 2025, 1})->Count(); }},
        {"relacaoFonteRecursoV1", [&] { return s->relacaoFonteRecursoV1({2025, zero})->Count(); }},
        {"relacaoEventoObrigaLicitacao", [&] { return s->relacaoEventoObrigaLicitacao({2025})->Count(); }},
        {"relacaoIduso", [&] { return s->relacaoIduso({2025, zero})->Count(); }},
        {"relacaoContador", [&] { return s->relacaoContador({2025, 15})->Count(); }},
        {"relacaoSaldoContabil", [&] { return s->relacaoSaldoContabil({1234, 2025, 1})->Count(); }},
        {"relacaoFuncao", [&] { return s->relacaoFuncao({2025, zero})->Count(); }},
        {"relacaoOrdenador", [&] { return s->relacaoOrdenador({2025, 15})->Count(); }},
        {"relacaoGrupoFonteRecurso", [&] { return s->relacaoGrupoFonteRecurso({2025, zero})->Count(); }},
        {"configuracaoAnalisador",
         [&] { return s->configuracaoAnalisador({2025})->configuracaoExercicio ? std::size_t{1} : 0; }},
        {"relacaoContaBancaria", [&] { return s->relacaoContaBancaria({1234})->Count(); }},
        {"relacaoCompencia", [&] { return s->relacaoCompencia({2025})->Count(); }},
        {"relacaoUnidadeGestora", [&] { return s->relacaoUnidadeGestora({2025, 15})->Count(); }},
        {"relacaoEventoPermuta", [&] { return s->relacaoEventoPermuta({2025, zero})->Count(); }},
        {"relacaoEventoRoteiro", [&] { return s->relacaoEventoRoteiro({2025, zero})->Count(); }},
        {"relacaoContaDespesaPorExercicio", [&] { return s->relacaoContaDespesaPorExercicio({zero, 2025})->Count(); }},
        {"relacaoHistoricoPadrao", [&] { return s->relacaoHistoricoPadrao({2025, zero})->Count(); }},
        {"relacaoMercadoria", [&] { return s->relacaoMercadoria({zero})->Count(); }},
        {"relacaoTipoComprovanteFiscal", [&] { return s->relacaoTipoComprovanteFiscal({zero})->Count(); }},
        {"relacaoPlanoConta", [&] { return s->relacaoPlanoConta({2025, zero})->Count(); }},
        {"relacaoExtratoPrestacaoMunicipio", [&] { return s->relacaoExtratoPrestacaoMunicipio({15, 2025})->Count(); }},
        {"relacaoUnidadeGeral", [&] { return s->relacaoUnidadeGeral({15})->Count(); }},
        {"relacaoMunicipio", [&] { return s->relacaoMunicipio({})->Count(); }},
        {"relacaoDocumentoPrestacao", [&] { return s->relacaoDocumentoPrestacao({2025})->Count(); }},
        {"relacaoTipoAlteracaoOrcamentaria", [&] { return s->relacaoTipoAlteracaoOrcamentaria({zero})->Count(); }},
        {"relacaoContaReceitaExercicio", [&] { return s->relacaoContaReceitaExercicio({zero, 2025})->Count(); }},
        {"relacaoSubFuncao", [&] { return s->relacaoSubFuncao({2025, zero})->Count(); }},
    };
    // Keeps the table at 29 entries, so an operation dropped from it is noticed.
    ASSERT_EQ(std::size(operations), 29u);
    for (const auto& operation : operations) {
        try {
            // The zero date asks for everything, so each operation must return at least one entry.
            EXPECT_GT(operation.call(), 0u) << operation.operation;
        } catch (const ServiceError& error) {
            // The failure names the error's type, and the loop goes on to the next operation;
            // exceptions that are not ServiceError are not caught here.
            ADD_FAILURE() << operation.operation << ": " << error.TypeName() << ": " << error.what();
        }
    }
}

TEST_F(StandInRoundTrip, RepliesKeepTheirValues) {
    const auto s = Service();
    const auto municipios = s->relacaoMunicipio({});
    EXPECT_EQ((*municipios)[0]->nome, "BELA VISTA");
    // The time arrives as sent, 08:00, with its -03:00 offset kept apart, not converted.
    EXPECT_EQ((*municipios)[0]->dataUltimaAtualizacao->value, local_days{2025y / 1 / 2} + hours{8});
    EXPECT_EQ((*municipios)[0]->dataUltimaAtualizacao->offset, minutes{-180});

    const auto funcoes = s->relacaoFuncao({2025, XsdDateTime{}});
    EXPECT_EQ((*funcoes)[0]->descricao, "ADMINISTRAÇÃO"_cp);
    EXPECT_EQ((*funcoes)[0]->dataAtualizacao, 2025y / 1 / 2);

    const auto saldos = s->relacaoSaldoContabil({1234, 2025, 0});
    // Compared as XsdDecimal values, not as numbers.
    EXPECT_EQ((*saldos)[0]->saldo, XsdDecimal{"10000000.00"});

    const auto config = s->configuracaoAnalisador({2025});
    EXPECT_EQ(config->configuracaoExercicio->ano, 2025);
    EXPECT_EQ(config->configuracaoExercicio->senha, "senha-de-teste");
}

// The service answers by the date sent: after the configuration's last change nothing is new.
TEST_F(StandInRoundTrip, IncrementalFetchesAnswerByTheDateSent) {
    const auto s = Service();
    XsdDateTime last;
    last.value = local_days{2025y / 3 / 10};
    // The same operations that return entries for the zero date return none for this one.
    EXPECT_EQ(s->relacaoFuncao({2025, last})->Count(), 0u);
    EXPECT_EQ(s->relacaoPlanoConta({2025, last})->Count(), 0u);
    EXPECT_EQ(s->relacaoContaReceitaExercicio({last, 2025})->Count(), 0u);
}

}  // namespace
}  // namespace webservice
