// Writes a clean January payroll file to try the program with: header, the prefeitura as
// its managing unit, one budget unit with its posts, the employees with their payments,
// details and daily allowances, trailer. Its municipality and bodies are those of the local
// stand-in of the court's service, so that the program started by scripts/run.sh analyses it
// without an error or an alert.

#include <cstdio>
#include <exception>
#include <string>

#include "database/principal_dm.h"
#include "support/fp_file_generator.h"
#include "support/main_window_choices.h"
#include "tool_help.h"

namespace {

constexpr int kFuncionarios = 20;

constexpr const char* kUso = "usage: %s [--help] ARQUIVO [FUNCIONARIOS]\n";

void Ajuda(const char* programa) {
    std::printf(kUso, programa);
    std::printf(
        "\n"
        "Writes a clean payroll file (layout FPG202500, fiscal year 2025, period 121, the January\n"
        "payroll) of municipality 15 BELA VISTA: body 1234 PREFEITURA MUNICIPAL DE BELA VISTA as\n"
        "its managing unit, one budget unit of body 1236 (a fund the prefeitura manages), two\n"
        "posts, and every employee with a payment, its detail and a daily allowance. The program\n"
        "started by scripts/run.sh, which talks to the local stand-in of the court's service,\n"
        "analyses it with no error and no alert.\n"
        "\n"
        "  ARQUIVO       the file to write\n"
        "  FUNCIONARIOS  employees, 0 to %d (default %d)\n"
        "\n"
        "Prints the choices to make in the program's main window before picking the file.\n",
        testsupport::FpCleanSetup::kFuncionariosPorUO, kFuncionarios);
}

// The main window's look-ups show these rows of the stand-in's tables.
testsupport::MainWindowChoices Escolhas(const testsupport::FpWorld& mundo) {
    using database::TPrincipalDM;
    return {TPrincipalDM::calcDESCRICAO(mundo.municipioNome, std::stoi(mundo.municipio)), "Folha de Pagamento - Janeiro",
            "Remessa da Folha de Pagamento - Janeiro", TPrincipalDM::calcDESCRICAO(mundo.orgaoNome, mundo.orgaoUG)};
}

}  // namespace

int main(int argc, char** argv) {
    if (PedeAjuda(argc, argv)) {
        Ajuda(argv[0]);
        return 0;
    }
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, kUso, argv[0]);
        return 2;
    }
    try {
        const testsupport::FpWorld mundo = testsupport::FpWorld::StandIn();
        const testsupport::FpFileGenerator gerador(argc > 2 ? std::stoll(argv[2]) : kFuncionarios,
                                                   testsupport::FpCleanSetup::kFuncionariosPorUO, mundo);
        gerador.Write(argv[1]);
        std::printf("%s: %lld employees in %lld records\n", argv[1], static_cast<long long>(gerador.Funcionarios()),
                    static_cast<long long>(gerador.RecordCount()));
        std::fputs(testsupport::ChoicesText(Escolhas(mundo)).c_str(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
