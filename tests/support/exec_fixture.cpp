/*
 * Describes the test body and period an ExecFixture stands for, and installs the matching rows in
 * a database. InstalarTabelas writes the reference tables, events, routes, accounts and previous
 * balances. PrepararArquivo fills the file description the analysis starts from. Regras builds the
 * same events, routes, classifications, officials and bank accounts as rule tables. The event,
 * bank-account and December tables here are shared with the file generator, whose entries post to
 * these accounts. The period's first and last month come from competencia: one month, the whole
 * year, or December alone.
 */
#include "support/exec_fixture.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

#include "objcomuns/competencia_months.h"
#include "firebird/fb_query.h"
#include "mod_exec/exec_batch.h"

namespace testsupport {
namespace {

// An expense event and a revenue event, each moving its own two accounts, so that every
// account of the file has one nature and its balance moves one way.
const ExecEvento kEventos[] = {
    {3001, 'D', "331110100", "211110100", 1, "3390300000"},
    {4001, 'R', "111110100", "411110100", 2, "1112020000"},
};
// The budget law: the initial revenue forecast and the initial fixed expense.
const ExecEvento kEventosLOA[] = {
    {1100, 'R', "521110100", "621110100", 4, "1112020000"},
    {2000, 'D', "522110100", "622110100", 5, "3390300000"},
};

// The bodies' registered accounts (the stand-in's contaBancaria.csv): the city hall's
// general account and its FUNDEB account; the municipality's own body's one account.
const ExecContaBancaria kContasPrefeitura[] = {
    {"001", "0012-3", "12345-6"},
    {"104", "0456-7", "00098765-4"},
};
const ExecContaBancaria kContasMunicipio[] = {
    {"001", "0012-3", "67890-1"},
};

// What the court knows of December: the city hall's closings of the monthly events'
// accounts, the chamber's cash, and the municipality's own body's closings.
const SaldoDeDezembro kSaldosDeDezembro[] = {
    {"0000001234", "4911", "331110100", 1'000'000'000}, {"0000001234", "4912", "211110100", 1'000'000'000},
    {"0000001234", "4911", "111110100", 1'000'000'000}, {"0000001234", "4912", "411110100", 1'000'000'000},
    {"0000001235", "4911", "111110100", 250'075},
    {"0000015001", "4911", "331110100", 125'000'025}, {"0000015001", "4912", "211110100", 75'000'050},
    {"0000015001", "4911", "111110100", 250'000'000}, {"0000015001", "4912", "411110100", 300'000'075},
};

using Values = std::vector<std::optional<std::string>>;

// Runs one statement with its positional parameters, using a new query on each call, inside the
// caller's transaction.
void Exec(fb::Database& db, fb::Transaction& tr, const std::string& sql, const Values& values) {
    fb::Query q(db, tr);
    q.SetSQL(sql);
    q.SetParams(values);
    q.ExecSQL();
}

// Parameters are passed as text; numbers go through to_string.
std::string Texto(std::string_view text) { return std::string(text); }
std::string Numero(std::int64_t value) { return std::to_string(value); }

// "yyyy-mm-dd" of a DDMMYYYY date, the form the server reads.
std::string Iso(const std::string& ddmmyyyy) {
    // Reorders by position: characters 4 to 7 are the year, 2 to 3 the month, and 0 to 1 the day.
    return ddmmyyyy.substr(4, 4) + "-" + ddmmyyyy.substr(2, 2) + "-" + ddmmyyyy.substr(0, 2);
}

std::chrono::year_month_day Ymd(const std::string& ddmmyyyy) {
    // Reads the same positions as Iso, parsed into a chrono date for the rule tables' validity
    // spans.
    return std::chrono::year{std::stoi(ddmmyyyy.substr(4, 4))} / std::stoi(ddmmyyyy.substr(2, 2)) /
           std::stoi(ddmmyyyy.substr(0, 2));
}

// Cents as the court sends balances: reais with two decimals.
std::string Reais(std::int64_t cents) {
    // Example: 250075 cents give "2500" and remainder 75, so "2500.75"; 5 cents give "0.05".
    const std::string digits = std::to_string(cents / 100);
    const std::int64_t resto = cents % 100;
    return digits + "." + (resto < 10 ? "0" : "") + std::to_string(resto);
}

}  // namespace

std::span<const ExecEvento> ExecFixture::Eventos() { return kEventos; }

std::span<const SaldoDeDezembro> ExecFixture::SaldosDeDezembro() { return kSaldosDeDezembro; }

// A budget law posts to its own forecast and fixed-expense accounts; every other period posts to
// the monthly pair.
std::span<const ExecEvento> ExecFixture::EventosDoPeriodo() const {
    if (LeiOrcamentaria()) return kEventosLOA;
    return kEventos;
}

// The municipality's own body has one account; every other body has the city hall's two.
std::span<const ExecContaBancaria> ExecFixture::ContasBancarias() const {
    if (DoMunicipio()) return kContasMunicipio;
    return kContasPrefeitura;
}

// Codes 901, 999 and 113 are the annual documents; any other competencia is taken as a month.
std::string ExecFixture::Documento() const {
    if (competencia == "901") return "Remessa da Lei Or\xE7" "ament\xE1ria Anual";
    if (competencia == "999") return "Remessa do Balan\xE7o Geral";
    if (competencia == "113") return "Remessa de Consolida\xE7\xE3o dos Saldos";
    return "Remessa Mensal - " + objcomuns::GetMesCompetencia(competencia);
}

std::string ExecFixture::Mes() const {
    // Accepts "101" to "112"; "113" and the annual codes throw, which is why MesInicial and
    // MesFinal test Anual and Consolidacao first.
    if (competencia.size() != 3 || competencia < "101" || competencia > "112") {
        throw std::invalid_argument("not a monthly period: " + competencia);
    }
    return competencia.substr(1);
}

// The two digits of the period's first and last month.
std::string ExecFixture::MesInicial() const { return Anual() ? "01" : Consolidacao() ? "12" : Mes(); }
// A consolidation's period is December alone; an annual period runs from January to December.
std::string ExecFixture::MesFinal() const { return Anual() || Consolidacao() ? "12" : Mes(); }

std::string ExecFixture::Inicio() const { return "01" + MesInicial() + Texto(kExercicio); }

std::string ExecFixture::Fim() const {
    using namespace std::chrono;
    const year_month_day_last ultimo{year{std::stoi(Texto(kExercicio))} /
                                     month{static_cast<unsigned>(std::stoi(MesFinal()))} / last};
    const unsigned dia = static_cast<unsigned>(ultimo.day());
    // The last day of a month is 28 to 31, so to_string always gives two digits and the result
    // stays DDMMYYYY.
    return std::to_string(dia) + MesFinal() + Texto(kExercicio);
}

void ExecFixture::InstalarTabelas(fb::Database& db, fb::Transaction& tr) const {
    // Every row goes through update or insert with matching, so installing twice on one database
    // rewrites rows instead of duplicating them.
    Exec(db, tr, "update or insert into AUX_CONFIGURACAO (ANO, VERSAO) values (?, '2025.0.0.1') matching (ANO)",
         {Texto(kExercicio)});
    Exec(db, tr,
         "update or insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DESCRICAO, "
         "DT_INICIO_MOVIMENTACAO, DT_FIM_MOVIMENTACAO) values (9901, ?, ?, ?, ?) "
         "matching (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA)",
         {competencia, Documento(), Iso(Inicio()), Iso(Fim())});
    Exec(db, tr, "update or insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (?, ?) matching (CODMUNICIPIO)",
         {Texto(kMunicipio), Texto(kMunicipioNome)});
    Exec(db, tr,
         "update or insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CNPJ, DATA_ATIVACAO) "
         "values (?, ?, ?, 'S', ?, '2001-01-01') matching (CODMUNICIPIO, CODORGAO)",
         {Texto(kMunicipio), Texto(Orgao()), Texto(OrgaoNome()), Texto(CnpjOrgao())});
    Exec(db, tr, "update or insert into AUX_FUNCAO (CODFUNCAO, DESCRICAO) values (?, 'SA\xDA" "DE') matching (CODFUNCAO)", {Texto(kFuncao)});
    Exec(db, tr, "update or insert into AUX_SUBFUNCAO (CODSUBFUNCAO, DESCRICAO) values (?, 'ATEN\xC7\xC3O B\xC1SICA') "
         "matching (CODSUBFUNCAO)",
         {Texto(kSubFuncao)});
    Exec(db, tr, "update or insert into AUX_FNTESPEC (CODIGO, DESCRICAO) values (?, 'RECURSOS ORDIN\xC1RIOS') matching (CODIGO)",
         {Texto(kFonte)});

    // The previous period's balances are refilled as the analysis set-up refills them: the
    // table turns the court's reais into cents as rows are inserted, not when they are updated.
    Exec(db, tr, "delete from E100_SLDCNT_WS", {});
    // Each event of the period gets its nature, its standard history, its classification, both
    // route sides and the accounts they post to.
    for (const ExecEvento& evento : EventosDoPeriodo()) {
        Exec(db, tr, "update or insert into AUX_TABEVENTOS (CODIGO, DECRICAO, NATUREZA) values (?, ?, ?) matching (CODIGO)",
             {Numero(evento.codigo), "EVENTO " + Numero(evento.codigo), std::string(1, evento.natureza)});
        Exec(db, tr, "update or insert into AUX_HISTORICOPADRAO (CODIGO, CODEVENTO, DESCRICAO) values (?, ?, 'HIST\xD3RICO') "
             "matching (CODIGO, CODEVENTO)",
             {Numero(evento.historico), Numero(evento.codigo)});
        // The classification goes to the revenue or the expense table according to the event's
        // nature.
        const std::string tabela = evento.natureza == 'R' ? "AUX_RECEITAS" : "AUX_DESPESAS";
        Exec(db, tr, "update or insert into " + tabela +
                 " (CONTA, DESCRICAO, ANALIT) values (?, 'CLASSIFICA\xC7\xC3O', 'S') matching (CONTA)",
             {Texto(evento.classificacao)});
        struct Lado {
            const char* op;
            std::string_view conta;
            const char* codigoAnterior;  // the previous period's closing of this side
        };
        // The debit side pairs with closing code 4911 and the credit side with 4912, the same
        // closing codes the generator declares for these accounts.
        for (const Lado& lado : {Lado{"D", evento.contaDebito, "4911"}, Lado{"C", evento.contaCredito, "4912"}}) {
            Exec(db, tr, "update or insert into AUX_TABROTEIROS (EVENTO, ID, OP, CONTA) values (?, 1, ?, ?) "
                 "matching (EVENTO, ID, OP, CONTA)",
                 {Numero(evento.codigo), lado.op, Texto(lado.conta)});
            // The account's group is its first digit, e.g. 3 for 331110100.
            Exec(db, tr,
                 "update or insert into AUX_PLANOUNICO (CONTA, GRUPO, DESCRICAO, SINAL, ANALIT, TAMANHO) "
                 "values (?, ?, 'CONTA ANAL\xCDTICA', 1, 'S', 9) matching (CONTA)",
                 {Texto(lado.conta), Texto(lado.conta.substr(0, 1))});
            // The annual periods fetch no previous period's balances, a consolidation the
            // December closings of every unit (below).
            if (DoMunicipio()) continue;
            // A plain insert into the table emptied above, with the opening balance in reais so
            // that the table's insert-time conversion applies.
            Exec(db, tr, "insert into E100_SLDCNT_WS (UNIDADE, CODIGO, CONTA, VALOR) values (?, ?, ?, ?)",
                 {Texto(Unidade()), lado.codigoAnterior, Texto(lado.conta), Reais(kSaldoInicial)});
        }
    }
    if (Consolidacao()) {
        // The other units whose closings a consolidation declares.
        struct Unidade {
            std::string_view orgao, nome, cnpj;
        };
        // Registers the fixture's own body and the chamber as AUX_ORGAO rows.
        for (const Unidade& u : {Unidade{kOrgao, kOrgaoNome, kCnpjOrgao},
                                 Unidade{"0001235", "C\xC2MARA MUNICIPAL DE BELA VISTA", "11222333000262"}}) {
            Exec(db, tr,
                 "update or insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CNPJ, DATA_ATIVACAO) "
                 "values (?, ?, ?, 'S', ?, '2001-01-01') matching (CODMUNICIPIO, CODORGAO)",
                 {Texto(kMunicipio), Texto(u.orgao), Texto(u.nome), Texto(u.cnpj)});
        }
        // Every December closing is inserted in reais, including the one the generator may declare
        // with a divergence.
        for (const SaldoDeDezembro& saldo : kSaldosDeDezembro) {
            Exec(db, tr, "insert into E100_SLDCNT_WS (UNIDADE, CODIGO, CONTA, VALOR) values (?, ?, ?, ?)",
                 {Texto(saldo.unidade), Texto(saldo.codigo), Texto(saldo.conta), Reais(saldo.centavos)});
        }
    }
    // Commits while keeping the transaction open for the caller.
    tr.CommitRetaining();
}

void ExecFixture::PrepararArquivo(database::TInfArquivo& arquivo) const {
    // Uses the same layout version, year, municipality, body and period that the generated header
    // declares.
    arquivo.Layout = "BAL202500";
    arquivo.TpArquivo = database::TZelvaniTipoArquivo::etaEXEC;
    arquivo.Exercicio = kExercicio;
    arquivo.Municipio = kMunicipio;
    arquivo.MunicipioStr = kMunicipioNome;
    arquivo.Orgao = Orgao();
    arquivo.OrgaoStr = OrgaoNome();
    arquivo.CNPJ = CnpjOrgao();
    arquivo.Competencia = competencia;
    // The main window names the annual periods apart from their documents.
    arquivo.CompetenciaStr = competencia == "901"   ? "Lei Or\xE7" "ament\xE1ria Anual"
                             : competencia == "999" ? "Balan\xE7o Geral"
                             : competencia == "113" ? "Remessa Mensal - Cnsld. Saldos"
                                                    : Documento();
    // Called last, after the description is complete.
    mod_exec::IniciaLotes(arquivo);
}

RuleTablesFixture ExecFixture::Regras() const {
    RuleTablesFixture regras;
    // Holds the same events, routes and classifications that InstalarTabelas writes, as rule
    // tables.
    for (const ExecEvento& evento : EventosDoPeriodo()) {
        regras.Roteiro(evento.codigo, 1, "D", std::string(evento.contaDebito))
            .Roteiro(evento.codigo, 1, "C", std::string(evento.contaCredito))
            .Evento(evento.codigo, std::string(1, evento.natureza))
            .Historico(evento.codigo, evento.historico);
        if (evento.natureza == 'R') {
            regras.Receita(std::string(evento.classificacao));
        } else {
            regras.Despesa(std::string(evento.classificacao));
        }
    }
    const std::string ano(kExercicio);
    // The ordenador and contador CPFs that the entries carry are valid for the whole exercise
    // year.
    regras.Ordenador(std::string(kCpfOrdenador), Ymd("0101" + ano), Ymd("3112" + ano))
        .Contador(std::string(kCpfContador), Ymd("0101" + ano), Ymd("3112" + ano));
    // Registers the same accounts ContaDoLote hands out, so entries that move money name known
    // accounts.
    for (const ExecContaBancaria& conta : ContasBancarias()) {
        regras.ContaBancaria(std::string(conta.banco), std::string(conta.agencia), std::string(conta.conta));
    }
    return regras;
}

}  // namespace testsupport
