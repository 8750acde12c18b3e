// Writes a clean budget-execution file to try the program with: a monthly one, the budget
// law, the general balance or the consolidation of balances; header, balance declarations
// that agree with the entries, batches of entries whose debits equal their credits, trailer.
// Its municipality, body and period are those of the local stand-in of the court's service,
// so that the program started by scripts/run.sh analyses it without an error or an alert.
// The entries of its revenue batches name the body's bank accounts that the stand-in
// registers, so that the receipt and the listing show their bank and event sections filled.
// Given a database name, also writes a copy of the installed database holding the support
// rows the file's checks read, for runs without the stand-in. (The in-memory rule tables the
// entry checks read, the bank accounts among them, are then filled in the analysing process,
// from ExecFixture::Regras().)

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

constexpr const char* kUso =
    "usage: %s [--help] [--saldo-divergente] ARQUIVO [LANCAMENTOS [LANCAMENTOS_POR_LOTE [COMPETENCIA [BANCO]]]]\n";
constexpr const char* kSaldoDivergente = "--saldo-divergente";
// What the divergent consolidation declares above the court's closing: R$ 1.234,56.
constexpr std::int64_t kDivergencia = 123'456;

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
        "which the main window fixes for those periods; so is the consolidation of balances\n"
        "(113, the thirteenth delivery: entries of December, and the closing balances of every\n"
        "unit, 1234, 1235 and 15001, equal to the court's December closings).\n"
        "\n"
        "  ARQUIVO               the file to write\n"
        "  LANCAMENTOS           accounting entries, at least 2; for the budget law even and at\n"
        "                        least 4 (default %d)\n"
        "  LANCAMENTOS_POR_LOTE  entries per batch, at least 2 (default %d)\n"
        "  COMPETENCIA           101 (January) to 112 (December), 113 (consolidation of\n"
        "                        balances, \"Consolidação dos Saldos\"), 901 (budget law, \"Lei\n"
        "                        Orçamentária Anual\") or 999 (general balance, \"Balanço Geral\")\n"
        "                        (default %s); a January file ends with one error against the\n"
        "                        stand-in, which carries the budget law's balances of 522110100\n"
        "                        and 622110100 into it\n"
        "  BANCO                 also write a copy of the installed database holding the support\n"
        "                        rows the file's checks read, for runs without the stand-in\n"
        "  --saldo-divergente    with COMPETENCIA 113: declare the city hall's (1234) closing of\n"
        "                        account 1.1.1.1.1.01.00 R$ 1.234,56 above the court's December\n"
        "                        closing; the analysis stays without error and alert (nothing\n"
        "                        in it compares the two), the receipt notes inconsistent\n"
        "                        balances, and the conference listing (\"Listagem para\n"
        "                        Conferência\") shows the account with both balances under\n"
        "                        \"Contas com Divergência de Saldos Declarados\"\n"
        "\n"
        "Examples, the consolidation of balances clean and with one divergent closing:\n"
        "  %s ~/consolidacao.txt 20 4 113\n"
        "  %s --saldo-divergente ~/consolidacao_divergente.txt 20 4 113\n"
        "choose for either in the main window: Município \"BELA VISTA (000015)\", Competência\n"
        "\"Consolidação dos Saldos\", Documento \"Remessa de Consolidação dos Saldos\"; the\n"
        "Órgão/Unidade field then shows \"MUNICÍPIO DE BELA VISTA (015001)\", fixed and disabled.\n"
        "\n"
        "Prints the choices to make in the program's main window before picking the file.\n",
        kLancamentos, kLancamentosPorLote, kCompetencia, programa, programa);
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
    if (fixture.competencia == "113") return "Consolida\xE7\xE3o dos Saldos";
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
    // The option may stand anywhere; the rest are the positional arguments in order.
    bool divergente = false;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kSaldoDivergente) == 0) {
            divergente = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    const int n = static_cast<int>(args.size());
    if (n < 2 || n > 6) {
        std::fprintf(stderr, kUso, argv[0]);
        return 2;
    }
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    try {
        testsupport::ExecFixture fixture;
        testsupport::ExecFileOptions opcoes;
        opcoes.lancamentos = n > 2 ? std::stoi(args[2]) : kLancamentos;
        opcoes.lancamentosPorLote = n > 3 ? std::stoi(args[3]) : kLancamentosPorLote;
        opcoes.movimentoBancario = true;
        fixture.competencia = n > 4 ? args[4] : kCompetencia;
        if (!fixture.DoMunicipio()) fixture.Mes();  // refuses any other period
        if (divergente) {
            if (!fixture.Consolidacao()) throw std::invalid_argument(std::string(kSaldoDivergente) + " needs COMPETENCIA 113");
            opcoes.divergencia = kDivergencia;
        }

        const testsupport::ExecFileGenerator gerador(fixture, opcoes);
        std::ofstream arquivo(args[1], std::ios::binary);
        gerador.Write(arquivo);
        arquivo.close();
        if (!arquivo) throw std::runtime_error(std::string("cannot write ") + args[1]);
        if (n > 5) GravaBanco(fixture, args[5]);

        std::printf("%s: %d entries in %d batches, debits = credits = %lld cents\n", args[1], opcoes.lancamentos,
                    gerador.Lotes(), static_cast<long long>(gerador.TotalDebitos()));
        std::fputs(testsupport::ChoicesText(Escolhas(fixture)).c_str(), stdout);
        if (fixture.DoMunicipio()) std::puts("  (the main window fixes the body for this period and shows it disabled)");
        if (divergente) {
            std::puts("  (the city hall's closing of 1.1.1.1.1.01.00 is declared R$ 1.234,56 above the court's:\n"
                      "   the conference listing shows it under \"Contas com Divergência de Saldos Declarados\")");
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
