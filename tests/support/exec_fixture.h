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

// The municipality, body and monthly period of a clean budget-execution file, with every
// support row and rule-table row its checks read: configuration and period, municipality
// and managing body, chart of accounts, functions, sources, events with their scripts and
// histories, the officer and the accountant, and the previous period's closing balances.
//
// Every balance starts the period at kSaldoInicial: debit-side accounts as a debit opening
// (4901), credit-side accounts as a credit opening (4902), which are the previous period's
// closings.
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
    static constexpr std::int64_t kSaldoInicial = 1'000'000'000;  // cents

    static std::span<const ExecEvento> Eventos();

    // The monthly period, "101" (January) to "112" (December).
    std::string competencia = "101";

    // Two digits of the period's month.
    std::string Mes() const;
    // Movement dates of the period, DDMMYYYY.
    std::string Inicio() const;
    std::string Fim() const;

    // The support rows, written on the connection and committed (retaining); rows already
    // there are updated, so a fixture may be installed again for another period.
    void InstalarTabelas(fb::Database& db, fb::Transaction& tr) const;

    // The rows of the data module's in-memory rule tables for the fixture's events, officer
    // and accountant (the other rule tables stay empty); a test may add rows before filling.
    RuleTablesFixture Regras() const;

    // The header data the main window decodes when the file is picked, and the state the
    // analysis command sets before every run.
    void PrepararArquivo(database::TInfArquivo& arquivo) const;
};

}  // namespace testsupport
