// The start-up synchronisation against the court's stand-in: what a first and a second
// start store and send, and a failure in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "objcomuns/text.h"
#include "stand_in_session.h"

namespace {

using testsupport::UiRecorder;
using Rows = std::vector<std::vector<std::string>>;

// Request dates go out with the machine's offset from UTC; a zone three hours behind it
// shows the local form apart from the "Z" of the others.
class BrasiliaTime {
public:
    // Saves the current TZ and switches to a zone three hours behind UTC. tzset makes the C
    // library re-read TZ; without it the old zone would still be used.
    BrasiliaTime() {
        if (const char* tz = std::getenv("TZ")) previous_ = tz;
        setenv("TZ", "America/Sao_Paulo", 1);
        tzset();
    }
    // An empty previous_ means TZ was unset before, so it is unset again instead of being set to
    // an empty value.
    ~BrasiliaTime() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

// The zone is declared before the session, so the consumer is built under the changed zone. It is
// restored only after the session is destroyed.
class SynchronisationTest : public ::testing::Test {
protected:
    BrasiliaTime zone;
    wstest::StandInSession session;
};

// Each support table holds exactly the keys of its fixture file.
TEST_F(SynchronisationTest, AFirstStartFillsEverySupportTableAsTheFixtureSays) {
    // The start must report success; a false result stops the test here.
    ASSERT_TRUE(session.Consumidor().inicializacao(2025));

    // For each fixture file, the field names whose values the test checks and the table columns
    // they are stored in, matched by position.
    const struct {
        const char* entity;
        const char* table;
        std::vector<std::string> fields;
        std::vector<std::string> columns;
    } tables[] = {
        {"municipios", "AUX_MUNIC", {"codigoIBGE", "nome"}, {"CODMUNICIPIO", "DESCRICAO"}},
        {"competencia", "AUX_COMPETENCIA", {"codigo", "inHomologacao"}, {"CODIGO", "HOMOLOGACAO"}},
        {"documentoPrestacao", "AUX_DOCUMENTO_PREST", {"codigoDocumento", "codigoCompetencia", "dataInicioPrazoEntrega"},
         {"CODIGO_DOCUMENTO", "CODIGO_COMPETENCIA", "DT_INICIO_PRAZO_ENTREGA"}},
        {"planoConta", "AUX_PLANOUNICO", {"contaSemMascara", "titulo", "escritura"}, {"CONTA", "DESCRICAO", "ANALIT"}},
        {"funcao", "AUX_FUNCAO", {"codigo", "descricao"}, {"CODFUNCAO", "DESCRICAO"}},
        {"subFuncao", "AUX_SUBFUNCAO", {"codigo", "descricao"}, {"CODSUBFUNCAO", "DESCRICAO"}},
        {"iduso", "AUX_IDUSO", {"codigo", "descricao"}, {"CODIGO", "DESCRICAO"}},
        {"grupoFonteRecurso", "AUX_FNTGRUPO", {"codigo", "descricao"}, {"CODIGO", "DESCRICAO"}},
        {"fonteRecursoV1", "AUX_FNTESPEC", {"codigo", "descricao"}, {"CODIGO", "DESCRICAO"}},
        {"evento", "AUX_TABEVENTOS", {"codigo", "descricao", "natureza"}, {"CODIGO", "DECRICAO", "NATUREZA"}},
        {"eventoPermutacao", "AUX_TABROTEIROSPERM", {"codigoEvento", "permevento", "estorno"},
         {"EVENTO", "PERMEVENTO", "EXTORNO"}},
        {"eventoRoteiro", "AUX_TABROTEIROS", {"codigoEvento", "subEvento", "tipoOperacao", "planoConta", "excessoes"},
         {"EVENTO", "ID", "OP", "CONTA", "EXCESSOES"}},
        {"historicoPadrao", "AUX_HISTORICOPADRAO", {"codigo", "codigoEvento", "descricao", "obs"},
         {"CODIGO", "CODEVENTO", "DESCRICAO", "OBS"}},
        {"tipoAlteracaoOrcamentaria", "AUX_TPALTORC", {"codigo", "descricao"}, {"CODTPALTERACAOORCAMENTARIA", "DESCRICAO"}},
        {"tipoComprovanteFiscal", "AUX_TPDOCFIS", {"codigo", "descricao"}, {"CODTPDOCUMENTOFISCAL", "DESCRICAO"}},
        {"codigoMercadoria", "AUX_CST", {"codigo", "descricao", "detalhamento"}, {"CODCST", "DESCRICAO", "DETALHAMENTO"}},
        {"contaReceita", "AUX_RECEITAS", {"codigo", "descricao", "analitico"}, {"CONTA", "DESCRICAO", "ANALIT"}},
        {"contaDespesa", "AUX_DESPESAS", {"codigo", "descricao", "analitico"}, {"CONTA", "DESCRICAO", "ANALIT"}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        Rows esperadas;
        // Each fixture row gives one expected tuple. Texts are converted from UTF-8 to
        // Windows-1252, the encoding the tables hold.
        for (const auto& linha : wstest::FixtureRows(t.entity)) {
            std::vector<std::string> valores;
            for (const std::string& f : t.fields) {
                // at() throws if a listed field is not a column of the fixture.
                const std::string v = linha.at(f);
                // Empty cells are left out of the reply; {empty} is an empty element.
                valores.push_back(v.empty() ? "<null>" : v == "{empty}" ? "" : objcomuns::cp1252::FromUtf8(v));
            }
            esperadas.push_back(valores);
        }
        std::string select = "select ";
        // For AUX_FUNCAO this builds "select trim(CODFUNCAO), trim(DESCRICAO) from AUX_FUNCAO".
        // Trimming removes blank padding that fixed-width columns may add.
        for (const std::string& c : t.columns) select += (c == t.columns.front() ? "trim(" : ", trim(") + c + ")";
        Rows armazenadas = session.Rows(select + " from " + t.table);
        for (auto& linha : esperadas) {
            // Expected values are trimmed the same way. The "<null>" marker is left as it is,
            // since trim of a null stays null.
            for (auto& v : linha) v = v == "<null>" ? v : objcomuns::Trim(v);
        }
        // Both sides are sorted, so only the set of rows counts and not their order.
        std::sort(esperadas.begin(), esperadas.end());
        std::sort(armazenadas.begin(), armazenadas.end());
        EXPECT_EQ(armazenadas, esperadas);
    }

    const auto configuracao = wstest::FixtureRows("configAnalisador").at(0);
    EXPECT_EQ(session.Rows("select ano, aviso, dt_atualizacao, versao, senha from aux_configuracao"),
              (Rows{{"2025", objcomuns::cp1252::FromUtf8(configuracao.at("aviso")), "10/03/2025", ANALISADOR_VERSION, "<null>"}}));
    EXPECT_EQ(ws_consumer::Versao_Homologacao, 0);
    EXPECT_FALSE(ws_consumer::Versao_SenhaBase.empty());
    EXPECT_EQ(session.Ui().Of(UiRecorder::Call::HomologationBadges).at(0).value, 0);

    // Twenty steps from 0, the municipalities advancing nothing; the work committed.
    EXPECT_EQ(session.Ui().Of(UiRecorder::Call::ProgressPosition).at(0).value, 0);
    EXPECT_EQ(session.Ui().Of(UiRecorder::Call::ProgressStep).size(), 20u);
    EXPECT_TRUE(session.Ui().Of(UiRecorder::Call::Message).empty());
    // Rolling back after the start still leaves the municipalities in place, so the start
    // committed its work itself.
    session.Dm().mainTM.Rollback();
    EXPECT_EQ(session.Rows("select count(*) from aux_munic"), (Rows{{"2"}}));
}

// With no stored update date, each operation sends a zero date in its own form. Some use
// 1899-12-30 with the local -03:00 offset, some 1899-12-30 in UTC, and the receipt accounts use
// 0001-01-01 in UTC.
TEST_F(SynchronisationTest, FirstStartSendsTheZeroDateInEachTablesForm) {
    ASSERT_TRUE(session.Consumidor().inicializacao(2025));
    const auto& s = session.standIn;
    EXPECT_EQ(s.RequestValues("relacaoFuncao", "data"), (std::vector<std::string>{"1899-12-30T00:00:00.000-03:00"}));
    EXPECT_EQ(s.RequestValues("relacaoContaDespesaPorExercicio", "data"),
              (std::vector<std::string>{"1899-12-30T00:00:00.000Z"}));
    EXPECT_EQ(s.RequestValues("relacaoContaReceitaExercicio", "data"),
              (std::vector<std::string>{"0001-01-01T00:00:00.000Z"}));
    // The plan of accounts is asked by exercise year as well as by date.
    EXPECT_EQ(s.RequestValues("relacaoPlanoConta", "exercicio"), (std::vector<std::string>{"2025"}));
}

TEST_F(SynchronisationTest, ASecondStartSendsTheStoredDateAndLeavesTheTablesIdentical) {
    ASSERT_TRUE(session.Consumidor().inicializacao(2025));
    // A snapshot after the first start, and the request count that marks where the second start's
    // requests begin.
    const auto primeira = session.SupportTables();
    const std::size_t pedidos = session.standIn.Requests().size();

    ASSERT_TRUE(session.Consumidor().inicializacao(2025));
    // Running again with the stored date rewrites nothing into a different state: every support
    // table is identical.
    EXPECT_EQ(session.SupportTables(), primeira);

    // Every operation of the start, in the order the start-up asks them, the second time too.
    std::vector<std::string> operacoes;
    const auto requests = session.standIn.Requests();
    // Only the second start's requests are collected, so the first start's traffic does not count.
    for (std::size_t i = pedidos; i < requests.size(); ++i) operacoes.push_back(requests[i].operation);
    EXPECT_EQ(operacoes, (std::vector<std::string>{
                             "relacaoMunicipio", "relacaoCompencia", "relacaoDocumentoPrestacao",
                             "relacaoTipoComprovanteFiscal", "relacaoMercadoria", "relacaoPlanoConta", "relacaoFuncao",
                             "relacaoSubFuncao", "relacaoIduso", "relacaoGrupoFonteRecurso", "relacaoFonteRecursoV1",
                             "relacaoEvento", "relacaoEventoPermuta", "relacaoEventoRoteiro", "relacaoHistoricoPadrao",
                             "relacaoTipoAlteracaoOrcamentaria", "relacaoContaReceitaExercicio",
                             "relacaoContaDespesaPorExercicio", "relacaoVersaoAnalisador", "configuracaoAnalisador"}));

    // The second start sends the stored update date, 2025-03-10, and each operation keeps the
    // form, local offset or UTC, that it used for the zero date.
    const struct {
        const char* operation;
        const char* data;
    } forms[] = {
        {"relacaoTipoComprovanteFiscal", "2025-03-10T00:00:00.000Z"},
        {"relacaoMercadoria", "2025-03-10T00:00:00.000Z"},
        {"relacaoPlanoConta", "2025-03-10T00:00:00.000Z"},
        {"relacaoFuncao", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoSubFuncao", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoIduso", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoGrupoFonteRecurso", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoFonteRecursoV1", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoEvento", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoEventoPermuta", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoEventoRoteiro", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoHistoricoPadrao", "2025-03-10T00:00:00.000-03:00"},
        {"relacaoTipoAlteracaoOrcamentaria", "2025-03-10T00:00:00.000Z"},
        {"relacaoContaReceitaExercicio", "2025-03-10T00:00:00.000Z"},
        {"relacaoContaDespesaPorExercicio", "2025-03-10T00:00:00.000Z"},
    };
    for (const auto& f : forms) {
        // back() picks the second start's request, since the first start asked each operation once
        // before.
        EXPECT_EQ(session.standIn.RequestValues(f.operation, "data").back(), f.data) << f.operation;
    }
}

TEST(SynchronisationFailure, AFailedFetchLeavesEveryTableAsItWasAndShowsTheBox) {
    const struct {
        std::string operacao;
        const char* falha;
        const char* erro;
    } casos[] = {
        // The ninth of the fifteen incremental fetches, and the change log after all of them.
        {"relacaoEvento", "fault", "SoapFaultError"},
        {"relacaoVersaoAnalisador", "fault", "SoapFaultError"},
        // A reply dropped on a connection earlier calls used: the request is not sent again.
        {"relacaoHistoricoPadrao", "drop:1", "TransportError"},
    };
    for (const auto& caso : casos) {
        const std::string& operacao = caso.operacao;
        SCOPED_TRACE(operacao);
        BrasiliaTime zone;
        // The --fail option makes the standIn fail the named operation in the given way, so each
        // case gets a fresh session.
        wstest::StandInSession session({"--fail", operacao + ":" + caso.falha});
        // What a database holds before the run: some rows of its own, and no date yet, so
        // that the run rewrites every table before it fails.
        session.open.Exec("insert into aux_munic (codmunicipio, descricao) values (99, 'LOCAL')");
        session.open.Exec("insert into aux_funcao (codfuncao, descricao) values (10, 'LOCAL')");
        session.open.Exec("insert into aux_configuracao (ano, aviso) values (2024, 'ANTERIOR')");
        // Committed, so the rows are part of the state a failed start has to leave behind; the
        // snapshot is taken after the commit.
        session.Dm().mainTM.Commit();
        const auto antes = session.SupportTables();

        EXPECT_FALSE(session.Consumidor().inicializacao(2025));

        // Unchanged tables mean every write of the failed start was undone. That includes
        // AUX_FUNCAO row 10, which the start rewrites before relacaoEvento.
        EXPECT_EQ(session.SupportTables(), antes);
        const auto boxes = session.Ui().Of(UiRecorder::Call::Message);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, database::MessageKind::Error);
        // The box opens with the fixed message, then the error's class name, each line ended by
        // CRLF.
        const std::string inicio =
            "Houve um problema na comunicação via internet com o computador servidor do KRV/QV. Impossível "
            "continuar aplicação\r\n"_cp + std::string(caso.erro) + "\r\n";
        EXPECT_EQ(boxes[0].text.substr(0, inicio.size()), inicio);
        EXPECT_GT(boxes[0].text.size(), inicio.size());  // the failure's own message follows
        // Asked once, and no further.
        const auto pedidos = session.standIn.Requests();
        // The failing operation is the last request and was sent exactly once, so there was no
        // retry and no later call. For the change log this means configuracaoAnalisador is never
        // asked.
        EXPECT_EQ(pedidos.back().operation, operacao);
        EXPECT_EQ(std::ranges::count(pedidos, operacao, &testsupport::CourtStandIn::Request::operation), 1);
    }
}

// The system asked the program to end while the court holds a reply back: the call gives
// up at once rather than at the stall's end, and the start's writes are undone.
TEST(SynchronisationFailure, TheEndOfTheProgramStopsAStalledFetchAndUndoesTheWrites) {
    // The standIn holds the relacaoEvento reply for 60 seconds.
    wstest::StandInSession session({"--fail", "relacaoEvento:stall", "--stall-seconds", "60"});
    session.open.Exec("insert into aux_munic (codmunicipio, descricao) values (99, 'LOCAL')");
    session.Dm().mainTM.Commit();
    const auto antes = session.SupportTables();
    // Polls every 20 ms until relacaoEvento is the latest request, then asks the program to end
    // while that call waits.
    std::thread fim([&session] {
        while (session.standIn.Requests().empty() || session.standIn.Requests().back().operation != "relacaoEvento") {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        objcomuns::RequestEnd();
    });
    const auto inicio = std::chrono::steady_clock::now();
    const bool sincronizou = session.Consumidor().inicializacao(2025);
    fim.join();
    // The end request is cleared after the thread has joined, so later tests do not start with it
    // set.
    objcomuns::ForgetEndRequest();
    EXPECT_FALSE(sincronizou);
    // Well under the 60-second stall, so the call gave up on the end request instead of waiting
    // for the reply.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(session.SupportTables(), antes);
    // Nothing more went out after the stalled call.
    EXPECT_EQ(session.standIn.Requests().back().operation, "relacaoEvento");
}

TEST(SynchronisationFailure, AnUnreachableServiceFailsTheStartWithTheTransportError) {
    wstest::StandInSession session;
    webservice::ServiceSettings settings;
    // An endpoint the test expects nothing to answer on; only the session's data module and UI
    // recorder are used.
    settings.endpointUrl = "http://127.0.0.1:9/krv-qv-ws/services/analisadorV1";
    // A second consumer built on that address. The session's consumer sends nothing in this test.
    ws_consumer::TConsumidorWSAnalisador semRede(settings);
    EXPECT_FALSE(semRede.inicializacao(2025));
    const auto boxes = session.Ui().Of(UiRecorder::Call::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("\r\nTransportError\r\n"), std::string::npos);
    // The failed start left the municipality table empty.
    EXPECT_EQ(session.Rows("select count(*) from aux_munic"), (Rows{{"0"}}));
}

}  // namespace
