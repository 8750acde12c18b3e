#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/number_format.h"
#include "support/analysis_log_reader.h"
#include "support/cp1252.h"
#include "support/fake_main_window.h"
#include "support/global_data_module.h"
#include "support/fp_file_generator.h"
#include "support/record_builder.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace fptest {

// Expected texts are written readable, apart from the program's own escapes.
inline std::string W(std::string_view utf8) { return testsupport::Cp1252(utf8); }

// The municipality and the body of the header.
inline constexpr std::string_view kMunicipio = testsupport::FpCleanSetup::kMunicipio;
inline constexpr int kOrgaoCabecalho = testsupport::FpCleanSetup::kOrgaoUG;

// A payroll run on a private copy of the installed database: the whole payroll tree created
// by the start-up routine; data module, error translation, main window and screen recorder
// set as the globals the driver uses; the clean payroll file's fixture rows and
// file-information record, and a body 901 of another municipality (431500); numbers written
// with "." and ","; a fixed log clock.
class FpRun : public ::testing::Test {
protected:
    FpRun();
    ~FpRun() override;

    // A header record (CR LF included) valid for the configured year and period; overrides
    // replace the default field values.
    std::string Header(const testsupport::FieldValues& overrides = {}, int sequencial = 1) const;
    static std::string Trailer(int sequencial);

    // Writes the input file and runs the driver with the main window's switches (progress
    // bar, panels 0, 1 and 2, switches true, true, false, false, false) or the ones given.
    struct Switches {
        bool LogL0 = true, LogL1 = true, LogL2 = false, LogL3 = false, ErroSQL = false;
    };
    bool Run(const std::string& content) { return Run(content, Switches{}); }
    bool Run(const std::string& content, Switches switches);

    std::vector<testsupport::AnalysisLogEntry> Log() const { return testsupport::ReadAnalysisLog(log); }
    std::vector<std::string> Messages() const;
    // The status texts of panel 0 in order, and the messages boxes shown.
    std::vector<std::string> PanelTexts(int panel) const;
    std::vector<std::string> Boxes() const;

    // Statements on the run's connection and transaction.
    void Exec(const std::string& sql, const std::vector<std::optional<std::string>>& values = {});
    std::int64_t Count(const std::string& table);
    std::vector<std::vector<std::string>> Rows(const std::string& sql);

    testsupport::TestDatabase copy;
    testsupport::FakeMainWindow window;
    testsupport::UiRecorder ui;
    database::TPrincipalDM dm;
    database::TErroDM erro{dm};
    testsupport::GlobalDataModule globals{copy, dm, erro};
    mod_fp::TFP_REG000* root = nullptr;
    std::filesystem::path input;
    std::filesystem::path log;
};

}  // namespace fptest
