// A budget-execution file's bytes in, one whole analysis out, against one attached database
// whose work tables are emptied before every input. Errors that reach the analysis
// command's caller (a file that cannot be read, a failed final check) are part of the
// behaviour; what must never happen is a crash, a sanitizer report or a hang.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>

#include "fuzz_session.h"
#include "mod_exec/exec_modules.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/number_format.h"
#include "support/exec_fixture.h"

namespace {

struct ExecCampaign {
    ExecCampaign() {
        objcomuns::SetNumberSeparators({'.', ','});
        fixture.InstalarTabelas(session.Dm().mainDB, session.Dm().mainTM);
        mod_exec::CriarModulosEXEC();
    }

    fuzz::FuzzSession session;
    testsupport::ExecFixture fixture;
};

ExecCampaign* campaign = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    campaign = new ExecCampaign();
    // Registered after the engine's own handlers, so it runs before them: the database is
    // closed and its private folder removed while the engine still works.
    std::atexit([] { delete campaign; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path input = campaign->session.Prepare(data, size);
    campaign->fixture.PrepararArquivo(campaign->session.InfArquivo());
    campaign->fixture.Regras().PreencherTabelas(campaign->session.Dm());
    const std::filesystem::path folder = campaign->session.Folder();
    try {
        mod_exec::EXEC_REG000->ProcessarArquivo(input.string(), (folder / "ERROS.htm").string(),
                                                (folder / "ALERTAS.htm").string(), analysis::ProgressGauge::Screen(),
                                                analysis::StatusPanel(0), analysis::StatusPanel(1),
                                                analysis::StatusPanel(2), true, true, false, false, true);
    } catch (const std::exception&) {
        // Reaches the main window, which shows it in a box.
    }
    return 0;
}
