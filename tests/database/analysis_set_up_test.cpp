// The analysis set-up: rule tables from the support tables, per-body data from the
// court's service (here a fake), and the previous period's balances.

#include "database/analysis_set_up.h"

#include <gtest/gtest.h>

#include <chrono>

#include "database/principal_dm.h"
#include "objcomuns/cp1252.h"
#include "support/open_data_module.h"
#include "support/sql_helpers.h"

namespace {

using namespace std::chrono;
using database::WsList;
using Rows = std::vector<std::vector<std::string>>;

// The service as the set-up meets it: lists set by the test, and the arguments of every call.
struct FakeService : database::PerBodyDataSource {
    // Each list is what the matching call returns. Resetting a list to no value makes the set-up
    // act as if that reply were missing, as the reset calls below show. Only saldos starts with an
    // empty list, so the balance step meets a missing reply only where a test resets it.
    WsList<database::EventoObrigaLicitacaoWs> eventos;
    WsList<database::ContaBancariaWs> contas;
    WsList<database::ResponsavelWs> ordenadores, contadores;
    WsList<database::ExtratoMunicipioWs> extrato;
    WsList<database::SaldoContabilWs> saldos = std::vector<database::SaldoContabilWs>{}, saldosMunicipio;
    // One entry per call, in call order: the call's name and its arguments separated by blanks,
    // such as "saldo 2025 1234 1".
    std::vector<std::string> chamadas;

    void Chamou(std::string nome, std::initializer_list<int> args) {
        for (int a : args) nome += " " + std::to_string(a);
        chamadas.push_back(nome);
    }
    WsList<database::EventoObrigaLicitacaoWs> buscaEventoObrigaLicitacao(std::int32_t ano) override {
        Chamou("licitacao", {ano});
        return eventos;
    }
    WsList<database::ContaBancariaWs> buscaCCBanco(std::int32_t orgao) override {
        Chamou("banco", {orgao});
        return contas;
    }
    WsList<database::ResponsavelWs> buscaOrdenador(std::int32_t ano, std::int32_t municipio) override {
        Chamou("ordenador", {ano, municipio});
        return ordenadores;
    }
    WsList<database::ResponsavelWs> buscaContador(std::int32_t ano, std::int32_t municipio) override {
        Chamou("contador", {ano, municipio});
        return contadores;
    }
    WsList<database::ExtratoMunicipioWs> buscaExtrato(std::int32_t ano, std::int32_t municipio) override {
        Chamou("extrato", {ano, municipio});
        // The same extract is returned for each year asked, with the year appended to the body's
        // name, so a test can tell which stored row came from which call.
        if (!extrato) return extrato;
        std::vector<database::ExtratoMunicipioWs> doAno = *extrato;
        for (auto& e : doAno) e.nomeOrgao += " " + std::to_string(ano);
        return doAno;
    }
    // Returns the same list whatever year, body or month is asked, so the rows that differ by
    // period in PreviousBalancesPerPeriod are chosen by the set-up itself.
    WsList<database::SaldoContabilWs> buscaSaldoContabil(std::int32_t ano, std::int32_t orgao, std::int32_t mes) override {
        Chamou("saldo", {ano, orgao, mes});
        return saldos;
    }
    WsList<database::SaldoContabilWs> buscaSaldoContabilMunicipio(std::int32_t ano, std::int32_t mes,
                                                                  std::int32_t municipio) override {
        Chamou("saldoMunicipio", {ano, mes, municipio});
        return saldosMunicipio;
    }
};

// A balance of body 1234, the body the fixture configures, with remittance 0 unless one is given.
database::SaldoContabilWs Saldo(std::string conta, std::int32_t evento, std::optional<std::string> valor,
                                std::int32_t remessa = 0) {
    return {"1234", std::move(conta), evento, std::move(valor), remessa};
}

class AnalysisSetUpTest : public ::testing::Test {
protected:
    // Every test starts with the fake installed as the service, configured year 2024, and one
    // managing body 1234 of municipality 15 with an activation date. The file is for exercise 2025
    // with competence 102, which asks for the previous month's balances.
    AnalysisSetUpTest() {
        database::perBodyDataSource = &service;
        open.Exec("insert into aux_configuracao (ano) values (2024)");
        open.Exec("insert into aux_orgao (codmunicipio, codorgao, descricao, gestora, data_ativacao) "
                  "values (15, 1234, 'PREFEITURA', 'S', '2024-06-01')");
        // The file holds zero-padded text, while the service is called with plain numbers (15,
        // 1234), as the expected call list shows.
        Arquivo().Exercicio = "2025";
        Arquivo().Municipio = "000015";
        Arquivo().Orgao = "0001234";
        Arquivo().Competencia = "102";
    }
    // Clearing the pointer keeps a later test from reaching this fixture's fake after it is
    // destroyed.
    ~AnalysisSetUpTest() override { database::perBodyDataSource = nullptr; }

    database::TInfArquivo& Arquivo() { return open.Arquivo(); }
    Rows Select(const std::string& sql) { return testsupport::SqlRows(open.dm.mainDB, open.dm.mainTM, sql); }
    database::OperationResult InitBanco() { return open.dm.InitBanco(); }

    FakeService service;
    testsupport::OpenDataModule open;
};

TEST_F(AnalysisSetUpTest, EventRulesComeFromTheScriptsWithTheirExceptionsAndSingleEntries) {
    open.Exec("insert into aux_tabeventos (codigo, decricao, natureza) values (1, 'NENHUM', 'D')");
    open.Exec("insert into aux_tabeventos (codigo, decricao, natureza) values (2, 'UM', 'R')");
    open.Exec("insert into aux_tabeventos (codigo, decricao, natureza) values (3, 'DOIS', 'D')");
    open.Exec("insert into aux_tabroteiros (evento, id, op, conta, excessoes) values (2, 1, 'C', '21111', '111;222;')");
    open.Exec("insert into aux_tabroteiros (evento, id, op, conta, excessoes) values (3, 1, 'C', '2111101', '   ')");
    open.Exec("insert into aux_tabroteiros (evento, id, op, conta, excessoes) values (3, 1, 'D', '1111101', ';;')");

    ASSERT_EQ(InitBanco(), (database::OperationResult{true, ""}));
    const auto& dm = open.dm;
    std::vector<std::tuple<int, std::string, std::string>> excecoes;
    // Exceptions are a semicolon list: "111;222;" gives two entries, a value of only blanks gives
    // none, and ";;" gives two entries with an empty account.
    for (const auto& r : dm.cdExptEventos) excecoes.emplace_back(r.Evento, r.OP.str(), r.Conta.str());
    EXPECT_EQ(excecoes, (std::vector<std::tuple<int, std::string, std::string>>{
                            {2, "C", "111"}, {2, "C", "222"}, {3, "D", ""}, {3, "D", ""}}));
    std::vector<std::string> simples;
    // An event with exactly one routing line is a single entry (S); an event with none or two is
    // not (N).
    for (const auto& r : dm.cdRegEventos) simples.push_back(std::to_string(r.Evento) + r.PartidaSimples.str());
    EXPECT_EQ(simples, (std::vector<std::string>{"1N", "2S", "3N"}));
    std::vector<std::string> roteiro;
    for (const auto& r : dm.cdEventos) roteiro.push_back(std::to_string(r.Evento) + r.OP.str());
    // Within event 3 the D line comes before the C line, though it was inserted after it.
    EXPECT_EQ(roteiro, (std::vector<std::string>{"2C", "3D", "3C"}));
}

TEST_F(AnalysisSetUpTest, BankAccountsAreNormalisedAndReplaceTheStoredOnes) {
    service.contas = {{1234, "MOVIMENTO", "001", "0012-", "3", "00098765", "4", true},
                      {1234, "FUNDO", "104", "0456", "7", "1", "0", false}};
    InitBanco();
    // Normalisation traced: agency 0012- with digit 3 stores 12 as its number and 123 as the
    // whole; account 00098765 with digit 4 gives 98765 and 987654. Account 1 with digit 0 gives 10
    // as the whole but an empty digit column. Bank 001 becomes 1, and the application flag becomes
    // SIM or NÃO.
    EXPECT_EQ(Select("select orgao, banco, agencia, agencia_num, agencia_dv, conta, conta_num, conta_dv, descricao, "
                     "aplicacao from aux_ccbanco order by descricao"),
              (Rows{{"1234", "104", "4567", "456", "7", "10", "1", "", "FUNDO", "NÃO"_cp},
                    {"1234", "1", "123", "12", "3", "987654", "98765", "4", "MOVIMENTO", "SIM"}}));
    EXPECT_EQ(open.dm.cdCCBanco.RecordCount(), 2u);

    // A reply with no value leaves no accounts, in the table or in memory: the rows from the
    // earlier run are not kept.
    service.contas.reset();
    InitBanco();
    EXPECT_TRUE(Select("select * from aux_ccbanco").empty());
    EXPECT_TRUE(open.dm.cdCCBanco.IsEmpty());
}

TEST_F(AnalysisSetUpTest, OfficersAndAccountantsArePaddedAndKeptOnceWithOpenDates) {
    service.ordenadores = {{"123", "JOAO", "1234567890", 2025y / January / 1, std::nullopt}};
    service.contadores = {{"1234", "ANA", "98765432100", std::nullopt, 2025y / December / 31}};
    // Run twice to show that a second set-up does not add the same officer or accountant again.
    InitBanco();
    InitBanco();
    const auto& dm = open.dm;
    ASSERT_EQ(dm.cdOrdCntQRT.RecordCount(), 2u);
    EXPECT_EQ(dm.cdOrdCntQRT[0].ORDENADOR_CONTADOR, "1");
    // The body is padded to ten digits and the CPF to eleven; kind 1 is the officer and kind 2 the
    // accountant.
    EXPECT_EQ(dm.cdOrdCntQRT[0].ORGAO, "0000000123");
    EXPECT_EQ(dm.cdOrdCntQRT[0].CPF, "01234567890");
    EXPECT_EQ(dm.cdOrdCntQRT[1].ORDENADOR_CONTADOR, "2");
    ASSERT_EQ(dm.cdOrdenadores.RecordCount(), 1u);
    ASSERT_EQ(dm.cdContadores.RecordCount(), 1u);
    EXPECT_EQ(dm.cdOrdenadores[0].PerFinal, std::nullopt);
    EXPECT_EQ(dm.cdContadores[0].PerInicial, std::nullopt);
    // Still in office, and registered from the earliest date: both are accepted.
    EXPECT_TRUE(open.dm.ValidaCPFOrdenador("01234567890", "15082025"));
    EXPECT_TRUE(open.dm.ValidaCPFContador("98765432100", "15082025"));
}

TEST_F(AnalysisSetUpTest, CallsTheServiceWithTheConfiguredYearTheFileAndTheMonthBefore) {
    service.extrato = {{1234, "PREFEITURA", {1, 1}}};
    InitBanco();
    // Rules and people use the configured year 2024. The extract is fetched for the file's
    // exercise and for the year before. The balance call asks for month 1, the month before
    // competence 102.
    EXPECT_EQ(service.chamadas,
              (std::vector<std::string>{"licitacao 2024", "banco 1234", "ordenador 2024 15", "contador 2024 15",
                                        "extrato 2025 15", "extrato 2024 15", "saldo 2025 1234 1"}));
    // Index 0 holds the file's exercise and index 1 the year before, told apart by the name suffix
    // the fake appends.
    ASSERT_EQ(open.dm.cdExtrato.RecordCount(), 2u);
    EXPECT_EQ(open.dm.cdExtrato[1].ORGAO_NOME, "PREFEITURA 2024");
    EXPECT_EQ(open.dm.cdExtrato[1].EXERCICIO, 2024);
    EXPECT_EQ(open.dm.cdExtrato[0].C102, 1);
}

TEST_F(AnalysisSetUpTest, PreviousBalancesPerPeriod) {
    const struct {
        const char* competencia;
        Rows esperado;
        const char* mensagem;
    } cases[] = {
        // January carries over only the budget-law families.
        {"101", {{"1234", "4911", "522110100", "123456"}, {"1234", "4912", "622110100", "100"}},
         "* Remessa da competência LOA: #812"},
        {"105", {{"1234", "4901", "111110100", "5"}, {"1234", "4911", "522110100", "123456"},
                 {"1234", "4912", "622110100", "100"}},
         "* Remessa da competência do mês de Abril: #812"},
        // The consolidation takes the municipality's closing balances of December.
        {"113", {{"1234", "4911", "111110100", "700"}}, ""},
        {"901", {}, ""},
    };
    service.saldos = {Saldo("522110100", 4911, "1234.56", 810), Saldo("111110100", 4901, "0.05", 811),
                      Saldo("622110100", 4912, "1", 812), Saldo("211110100", 4912, std::nullopt, 812)};
    // Of the municipality's balances, only code 4911 reaches consolidation 113; 4902 is dropped.
    service.saldosMunicipio = {Saldo("111110100", 4911, "7"), Saldo("111110100", 4902, "9")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.competencia);
        Arquivo().Competencia = c.competencia;
        Arquivo().IdRemessaMesAnterior = 99;
        Arquivo().MsgRemessaMesAnterior = "de outro órgão"_cp;
        EXPECT_EQ(InitBanco(), (database::OperationResult{true, ""}));
        EXPECT_EQ(Select("select unidade, codigo, conta, cast(valor as bigint) from e100_sldcnt_ws order by conta, codigo"),
                  c.esperado);
        EXPECT_EQ(Arquivo().MsgRemessaMesAnterior, objcomuns::cp1252::FromUtf8(c.mensagem));
        EXPECT_EQ(Arquivo().IdRemessaMesAnterior, c.mensagem[0] ? 812 : 0);
        EXPECT_FALSE(Arquivo().ErroRemessaMesAnterior);
    }
}

// With the balance reply missing, competence 102 fails for a body activated before January ends or
// with no activation date. Competence 101 fails as well. A body activated after January passes.
// The caller's message lacks the file message's leading "* " and, for a month, its "do mês de".
TEST_F(AnalysisSetUpTest, MissingBalancesAreAnErrorOnlyForABodyActiveBeforeTheMonth) {
    const struct {
        const char* competencia;
        const char* ativacao;
        bool ok;
        const char* mensagem;
        const char* doArquivo;
    } cases[] = {
        {"102", "2024-06-01", false, "Não foi possível recuperar os saldos da competência Janeiro",
         "* Não foi possível recuperar os saldos da competência do mês de Janeiro"},
        {"102", nullptr, false, "Não foi possível recuperar os saldos da competência Janeiro",
         "* Não foi possível recuperar os saldos da competência do mês de Janeiro"},
        {"101", "2024-12-31", false, "Não foi possível recuperar os saldos da competência LOA",
         "* Não foi possível recuperar os saldos da competência LOA"},
        {"102", "2025-02-01", true, "", ""},
        {"102", "2025-03-15", true, "", ""},
    };
    service.saldos.reset();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.competencia) + " " + (c.ativacao ? c.ativacao : "null"));
        // A null pointer becomes an SQL null: the case of a body with no activation date.
        open.Exec("update aux_orgao set data_ativacao = ?", {c.ativacao ? std::optional<std::string>(c.ativacao) : std::nullopt});
        Arquivo().Competencia = c.competencia;
        const database::OperationResult result = InitBanco();
        EXPECT_EQ(result, (database::OperationResult{c.ok, objcomuns::cp1252::FromUtf8(c.mensagem)}));
        EXPECT_EQ(Arquivo().ErroRemessaMesAnterior, !c.ok);
        EXPECT_EQ(Arquivo().MsgRemessaMesAnterior.str(), objcomuns::cp1252::FromUtf8(c.doArquivo));
    }
}

TEST_F(AnalysisSetUpTest, AConsolidationBalanceTheDatabaseRefusesIsShownAndTheOthersStored) {
    Arquivo().Competencia = "113";
    // The database refuses the body text ABC. The message box quotes the failing insert, and the
    // other row is still stored, 2.00 as 200.
    service.saldosMunicipio = {{"ABC", "111110100", 4911, "1.00", 0}, Saldo("211110100", 4912, "2.00")};
    InitBanco();
    EXPECT_EQ(Select("select conta, cast(valor as bigint) from e100_sldcnt_ws"), (Rows{{"211110100", "200"}}));
    const auto boxes = open.ui.Of(testsupport::UiRecorder::Call::Message);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, objcomuns::cp1252::FromUtf8(
                                 "Erro ao inserir. Órgão = ABC Evento = 4911 Conta = 111110100 SQL = <insert into "
                                 "E100_SLDCNT_WS (unidade,codigo,conta,valor) values ('ABC',4911,'111110100',1.00)> "));
}

// The set-up does not catch an exception from the accountant call; the fixture's destructor still
// resets the pointer.
TEST_F(AnalysisSetUpTest, AServiceFailureReachesTheCaller) {
    struct Failing : FakeService {
        WsList<database::ResponsavelWs> buscaContador(std::int32_t, std::int32_t) override {
            throw std::runtime_error("sem rede");
        }
    } failing;
    database::perBodyDataSource = &failing;
    EXPECT_THROW(InitBanco(), std::runtime_error);
}

}  // namespace
