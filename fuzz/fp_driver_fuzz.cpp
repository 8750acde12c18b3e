// A payroll file's bytes in, one whole analysis out, against one attached database whose
// work tables are emptied before every input. The payroll loop ends at a record's first
// error, which reaches the caller: that is behaviour; a crash, a sanitizer report or a
// hang is not.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_session.h"
#include "mod_fp/fp_modules.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/number_format.h"
#include "support/fp_file_generator.h"

namespace {

struct FpCampaign {
    FpCampaign() {
        objcomuns::SetNumberSeparators({'.', ','});
        database::TPrincipalDM& dm = session.Dm();
        testsupport::InsertFpFixtureRows(
            [&dm](const std::string& sql, const std::vector<std::optional<std::string>>& values) {
                dm.ExecSQL(sql, values);
            });
        dm.Commit();
        mod_fp::CriarFP_REG000();
        mod_fp::CriarSubRegistrosFP();
    }

    fuzz::FuzzSession session;
};

FpCampaign* campaign = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    campaign = new FpCampaign();
    // Registered after the engine's own handlers, so it runs before them: the database is
    // closed and its private folder removed while the engine still works.
    std::atexit([] { delete campaign; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path input = campaign->session.Prepare(data, size);
    testsupport::SetFpInfArquivo(campaign->session.InfArquivo());
    try {
        mod_fp::FP_REG000->ProcessarArquivo(input.string(), (campaign->session.Folder() / "LOG.htm").string(),
                                            analysis::ProgressGauge::Screen(), analysis::StatusPanel(0),
                                            analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false,
                                            false, false);
    } catch (const std::exception&) {
        // Reaches the main window, which shows it in a box.
    }
    return 0;
}
