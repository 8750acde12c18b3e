// Writes a clean budget-execution file to try the program with: a monthly one, the budget
// law or the general balance; header, balance declarations that agree with the entries,
// batches of entries whose debits equal their credits, trailer. Its municipality, body and
// period are those of the local stand-in of the court's service, so that the program started
// by scripts/run.sh analyses it without an error or an alert. The entries of its revenue
// batches name the body's bank accounts that the stand-in registers, so that the receipt and
// the listing show their bank and event sections filled. Given a database name, also writes
// a copy of the installed database holding the support rows the file's checks read, for runs
// without the stand-in. (The in-memory rule tables the entry checks read, the bank accounts
// among them, are then filled in the analysing process, from ExecFixture::Regras().)

#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "firebird/fb_database.h"
#include "firebird/fb_transaction.h"
#include "objcomuns/competencia_months.h"
#include "database/principal_dm.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"
#include "support/main_window_choices.h"
#include "support/test_database.h"
#include "tool_help.h"

namespace {

constexpr int kLancamentos = 20;
constexpr int kLancamentosPorLote = 4;
// January is not the default: the stand-in carries the budget law's closing balances of
// accounts 522110100 and 622110100 into it, which these files do not declare.
constexpr const char* kCompetencia = "102";

constexpr const char* kUso = "usage: %s [--help] ARQUIVO [LANCAMENTOS [LANCAMENTOS_POR_LOTE [COMPETENCIA [BANCO]]]]\n";

void Ajuda(const char* programa) {
    std::printf(kUso, programa);
    std::printf(
        "\n"
        "Writes a clean budget-execution file (layout BAL202500, fiscal year 2025) of\n"
        "municipality 15 BELA VISTA: header, balances, batches of entries whose debits equal their\n"
        "credits, trailer. The program started by scripts/run.sh, which talks to the local\n"
        "stand-in of the court's service, analyses it with no error and no alert.\n"
        "\n"
        "The entries of the revenue batches (event 4001) name the bank account the revenue\n"
        "comes into, the body's registered accounts in turn, so that the receipt and the listing\n"
        "show movements by bank account and by event; the budget law moves no money.\n"
        "\n"
        "A monthly file is delivered by body 1234 PREFEITURA MUNICIPAL DE BELA VISTA (CNPJ\n"
        "11222333000181). The budget law (901: forecast revenue and fixed expense of the same\n"
        "amount, closing balances of groups 5 and 6) and the general balance (999) are delivered\n"
        "by the municipality's own body 15001 MUNICÍPIO DE BELA VISTA (CNPJ 11222333000343),\n"
        "which the main window fixes for those periods.\n"
        "\n"
        "  ARQUIVO               the file to write\n"
        "  LANCAMENTOS           accounting entries, at least 2; for the budget law even and at\n"
        "                        least 4 (default %d)\n"
        "  LANCAMENTOS_POR_LOTE  entries per batch, at least 2 (default %d)\n"
        "  COMPETENCIA           101 (January) to 112 (December), 901 (budget law, \"Lei\n"
        "                        Orçamentária Anual\") or 999 (general balance, \"Balanço Geral\")\n"
        "                        (default %s); a January file ends with one error against the\n"
        "                        stand-in, which carries the budget law's balances of 522110100\n"
        "                        and 622110100 into it\n"
        "  BANCO                 also write a copy of the installed database holding the support\n"
        "                        rows the file's checks read, for runs without the stand-in\n"
        "\n"
        "Prints the choices to make in the program's main window before picking the file.\n",
        kLancamentos, kLancamentosPorLote, kCompetencia);
}

void GravaBanco(const testsupport::ExecFixture& fixture, const std::filesystem::path& banco) {
    std::filesystem::copy_file(testsupport::InstalledDatabase(), banco);
    std::filesystem::permissions(banco, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    fb::Database db;
    db.Attach(banco.string(), "SYSDBA", "", "NONE");
    {
        fb::Transaction tr(db);
        tr.Start();
        fixture.InstalarTabelas(db, tr);
        tr.Commit();
    }
    db.Detach();
}

// What the period look-up shows for the period (Windows-1252, as the stand-in's table).
std::string NomeDoPeriodo(const testsupport::ExecFixture& fixture) {
    if (fixture.competencia == "901") return "Lei Or\xE7" "ament\xE1ria Anual";
    if (fixture.competencia == "999") return "Balan\xE7o Geral";
    return objcomuns::GetMesCompetencia(fixture.competencia);
}

// The main window's look-ups show these rows of the stand-in's tables.
testsupport::MainWindowChoices Escolhas(const testsupport::ExecFixture& fixture) {
    using F = testsupport::ExecFixture;
    return {database::TPrincipalDM::calcDESCRICAO(F::kMunicipioNome, std::stoi(std::string(F::kMunicipio))),
            NomeDoPeriodo(fixture), fixture.Documento(),
            database::TPrincipalDM::calcDESCRICAO(fixture.OrgaoNome(), std::stoi(std::string(fixture.Orgao())))};
}

}  // namespace

int main(int argc, char** argv) {
    if (PedeAjuda(argc, argv)) {
        Ajuda(argv[0]);
        return 0;
    }
    if (argc < 2 || argc > 6) {
        std::fprintf(stderr, kUso, argv[0]);
        return 2;
    }
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    try {
        testsupport::ExecFixture fixture;
        testsupport::ExecFileOptions opcoes;
        opcoes.lancamentos = argc > 2 ? std::stoi(argv[2]) : kLancamentos;
        opcoes.lancamentosPorLote = argc > 3 ? std::stoi(argv[3]) : kLancamentosPorLote;
        opcoes.movimentoBancario = true;
        fixture.competencia = argc > 4 ? argv[4] : kCompetencia;
        if (!fixture.Anual()) fixture.Mes();  // refuses any other period

        const testsupport::ExecFileGenerator gerador(fixture, opcoes);
        std::ofstream arquivo(argv[1], std::ios::binary);
        gerador.Write(arquivo);
        arquivo.close();
        if (!arquivo) throw std::runtime_error(std::string("cannot write ") + argv[1]);
        if (argc > 5) GravaBanco(fixture, argv[5]);

        std::printf("%s: %d entries in %d batches, debits = credits = %lld cents\n", argv[1], opcoes.lancamentos,
                    gerador.Lotes(), static_cast<long long>(gerador.TotalDebitos()));
        std::fputs(testsupport::ChoicesText(Escolhas(fixture)).c_str(), stdout);
        if (fixture.Anual()) std::puts("  (the main window fixes the body for this period and shows it disabled)");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
