#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "database/principal_frm.h"
#include "mod_exec/exec_modules.h"
#include "mod_exec/exec_reg000.h"
#include "support/exec_fixture.h"
#include "support/rule_tables_fixture.h"
#include "support/test_database.h"

namespace bench {

// A main window without a screen, never in homologation.
class BenchWindow : public database::MainWindowBase {
public:
    bool EhHomologacao() const override { return false; }
};

// A budget-execution analysis as the analysis command runs it, on a fresh copy of the
// installed database holding the fixture's support rows: the data module, the error
// translation, the main window and the EXEC register tree are the program's globals while
// the object lives; the rule tables are filled and the work tables emptied.
class ExecBenchRun {
public:
    ExecBenchRun(const testsupport::ExecFixture& fixture, testsupport::RuleTablesFixture regras) {
        database::ArquivoDB = copy.Path().filename().string();
        dm.AbrirBanco(copy.Folder().string());
        database::PrincipalDM = &dm;
        database::ErroDM = &erro;
        fixture.InstalarTabelas(dm.mainDB, dm.mainTM);
        database::principalFRM = &window;
        mod_exec::CriarModulosEXEC();
        fixture.PrepararArquivo(window.InfArquivo);
        regras.PreencherTabelas(dm);
        if (!dm.DeleteAll()) throw std::runtime_error("work tables not emptied");
    }
    ~ExecBenchRun() {
        mod_exec::LiberarModulosEXEC();
        database::principalFRM = nullptr;
        database::PrincipalDM = nullptr;
        database::ErroDM = nullptr;
    }
    ExecBenchRun(const ExecBenchRun&) = delete;
    ExecBenchRun& operator=(const ExecBenchRun&) = delete;

    // Runs the driver on the input, its logs in the folder; the seconds it took. Completed
    // tells whether the run went to the end of the file.
    double Analyse(const std::filesystem::path& input, const std::filesystem::path& folder) {
        const auto start = std::chrono::steady_clock::now();
        Completed = mod_exec::EXEC_REG000->ProcessarArquivo(
            input.string(), (folder / "ZELVANI2025_ERROS.htm").string(),
            (folder / "ZELVANI2025_ALERTAS.htm").string(), analysis::ProgressGauge::Screen(),
            analysis::StatusPanel(0), analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false, false,
            true);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    testsupport::TestDatabase copy;
    database::TPrincipalDM dm;
    database::TErroDM erro{dm};
    BenchWindow window;
    bool Completed = false;
};

}  // namespace bench
