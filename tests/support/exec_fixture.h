#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "firebird/fb_database.h"
#include "firebird/fb_transaction.h"
#include "database/inf_arquivo.h"
#include "support/rule_tables_fixture.h"

namespace testsupport {

// One accounting event of a clean budget-execution file: its script moves one account on
// the debit side and another on the credit side. Every entry of the event names its
// standard history and its revenue or expense classification.
struct ExecEvento {
    int codigo;
    char natureza;              // 'D' expense, 'R' revenue
    std::string_view contaDebito;   // nine digits, analytic
    std::string_view contaCredito;
    int historico;
    std::string_view classificacao; // ten digits, in the revenue or expense table by the nature
};

// A bank account the court registers for a body, as an entry names it: bank number,
// agency and account each with its check digit.
struct ExecContaBancaria {
    std::string_view banco;
    std::string_view agencia;
    std::string_view conta;
};

// One closing balance of a unit as the court knows it for December, and as a clean
// consolidation declares it.
struct SaldoDeDezembro {
    std::string_view unidade;  // ten digits, as the records write it
    std::string_view codigo;   // 4911 (debit) or 4912 (credit)
    std::string_view conta;
    std::int64_t centavos;
};

// The municipality, body and period of a clean budget-execution file, with every support
// row and rule-table row its checks read: configuration and period, municipality and
// managing body, chart of accounts, functions, sources, events with their scripts and
// histories, the officer and the accountant, and the previous period's closing balances.
//
// A monthly file (101..112) is delivered by the city hall, body 1234; the budget law (901),
// the general balance (999) and the consolidation of balances (113) by the municipality's
// own body, 15001, the one the main window fixes for those periods. The budget law moves
// the forecast revenue (event 1100) and the fixed expense (event 2000) of groups 5 and 6;
// the other periods an expense and a revenue event of groups 1 to 4.
//
// Every balance of a monthly or general-balance file starts the period at kSaldoInicial:
// debit-side accounts as a debit opening (4901), credit-side accounts as a credit opening
// (4902), which are the previous period's closings. A budget law starts from nothing and
// declares its closings only. A consolidation moves the monthly events in December and
// declares the closings of every unit that the court knows for December (SaldosDeDezembro),
// and nothing else.
struct ExecFixture {
    static constexpr std::string_view kExercicio = "2025";
    static constexpr std::string_view kMunicipio = "000015";  // as the header writes it
    static constexpr std::string_view kMunicipioNome = "BELA VISTA";
    static constexpr std::string_view kOrgao = "0001234";     // the body, as the file-information record keeps it
    static constexpr std::string_view kUnidade = "0000001234"; // the same body as the records write it
    static constexpr std::string_view kOrgaoNome = "PREFEITURA MUNICIPAL DE BELA VISTA";
    static constexpr std::string_view kCnpjOrgao = "11222333000181";
    static constexpr std::string_view kCpfOrdenador = "12345678909";
    static constexpr std::string_view kCpfContador = "98765432100";
    static constexpr std::string_view kFuncao = "10";
    static constexpr std::string_view kSubFuncao = "301";
    static constexpr std::string_view kFonte = "10010000";
    // The municipality's own body, which delivers the annual files.
    static constexpr std::string_view kOrgaoProprio = "0015001";
    static constexpr std::string_view kUnidadeProprio = "0000015001";
    static constexpr std::string_view kOrgaoProprioNome = "MUNIC\xCDPIO DE BELA VISTA";  // Windows-1252
    static constexpr std::string_view kCnpjOrgaoProprio = "11222333000343";
    static constexpr std::int64_t kSaldoInicial = 1'000'000'000;  // cents

    // The events of a monthly file (and of the general balance).
    static std::span<const ExecEvento> Eventos();

    // The court's December closings of the municipality's units (the stand-in's world holds
    // the same), in the order a consolidation declares them.
    static std::span<const SaldoDeDezembro> SaldosDeDezembro();

    // "101" (January) to "112" (December), "113" (consolidation of balances), "901" (budget
    // law) or "999" (general balance).
    std::string competencia = "101";

    // The body, events and dates of a monthly file whatever the period: a test that gives a
    // monthly file another period's declaration type keeps what the monthly file holds.
    bool conteudoMensal = false;

    bool LeiOrcamentaria() const { return !conteudoMensal && competencia == "901"; }
    // The budget law and the general balance, which cover the whole year.
    bool Anual() const { return !conteudoMensal && (competencia == "901" || competencia == "999"); }
    // The thirteenth delivery, which declares every unit's closing balances of the year.
    bool Consolidacao() const { return !conteudoMensal && competencia == "113"; }
    // Delivered by the municipality's own body, which the main window fixes.
    bool DoMunicipio() const { return Anual() || Consolidacao(); }
    // The events of this period's file.
    std::span<const ExecEvento> EventosDoPeriodo() const;
    // The delivering body: the seven-digit code the file-information record keeps, the
    // ten-digit code the records write, its name and CNPJ.
    std::string_view Orgao() const { return DoMunicipio() ? kOrgaoProprio : kOrgao; }
    std::string_view Unidade() const { return DoMunicipio() ? kUnidadeProprio : kUnidade; }
    std::string_view OrgaoNome() const { return DoMunicipio() ? kOrgaoProprioNome : kOrgaoNome; }
    std::string_view CnpjOrgao() const { return DoMunicipio() ? kCnpjOrgaoProprio : kCnpjOrgao; }
    // The delivering body's bank accounts, as the stand-in of the court registers them.
    std::span<const ExecContaBancaria> ContasBancarias() const;
    // What every account starts the period with.
    std::int64_t SaldoInicial() const { return LeiOrcamentaria() ? 0 : kSaldoInicial; }
    // The document of the period as the court names it (Windows-1252).
    std::string Documento() const;

    // Two digits of a monthly period's month; std::invalid_argument for another period.
    std::string Mes() const;
    // Movement dates of the period, DDMMYYYY: its month, the year for an annual file, December
    // for a consolidation.
    std::string Inicio() const;
    std::string Fim() const;
    std::string MesInicial() const;
    std::string MesFinal() const;

    // The support rows, written on the connection and committed (retaining); rows already
    // there are updated, so a fixture may be installed again for another period.
    void InstalarTabelas(fb::Database& db, fb::Transaction& tr) const;

    // The rows of the data module's in-memory rule tables for the fixture's events, officer,
    // accountant and the body's bank accounts (the other rule tables stay empty); a test may
    // add rows before filling.
    RuleTablesFixture Regras() const;

    // The header data the main window decodes when the file is picked, and the state the
    // analysis command sets before every run.
    void PrepararArquivo(database::TInfArquivo& arquivo) const;
};

}  // namespace testsupport
