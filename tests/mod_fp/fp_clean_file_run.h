#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "mod_fp/fp_reg000.h"
#include "mod_fp/fp_reg010.h"
#include "mod_fp/fp_reg020.h"
#include "mod_fp/fp_reg030.h"
#include "mod_fp/fp_reg040.h"
#include "mod_fp/fp_reg041.h"
#include "mod_fp/fp_reg042.h"
#include "mod_fp/fp_reg043.h"
#include "support/analysis_log_reader.h"
#include "support/fake_main_window.h"
#include "support/fp_file_generator.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace fptest {

// The payroll register tree as the start-up routine creates it, with its globals set, for
// as long as the object lives.
class FpTree {
public:
    FpTree();
    ~FpTree();
    FpTree(const FpTree&) = delete;
    FpTree& operator=(const FpTree&) = delete;

    mod_fp::TFP_REG000& Root() { return *mod_fp::FP_REG000; }
};

// A payroll analysis on a private copy of the installed database, as the main window runs
// it: data module, error translation, main window and screen recorder set as the globals;
// the clean file's fixture rows in place and its file-information record filled; a fixed
// log clock.
class FpCleanFileRun : public ::testing::Test {
protected:
    FpCleanFileRun();
    ~FpCleanFileRun() override;

    // Writes the input file and runs the driver with the main window's arguments (progress
    // bar, panels 0, 1 and 2, switches true, true, false, false, false).
    bool Run(const std::string& content);
    bool Run(const std::vector<testsupport::FpRecord>& records) { return Run(testsupport::RenderFpFile(records)); }

    std::vector<testsupport::AnalysisLogEntry> Log() const { return testsupport::ReadAnalysisLog(log); }

    // Statements on the run's connection and transaction.
    void Exec(const std::string& sql, const std::vector<std::optional<std::string>>& values = {});
    std::int64_t Count(const std::string& table);
    // Every row of the query, its columns as text ("<null>" for null).
    std::vector<std::vector<std::string>> Rows(const std::string& sql);

    testsupport::TestDatabase copy;
    testsupport::FakeMainWindow window;
    testsupport::UiRecorder ui;
    database::TPrincipalDM dm;
    database::TErroDM erro{dm};
    FpTree tree;
    std::filesystem::path input;
    std::filesystem::path log;

private:
    database::TPrincipalDM* previousDm_;
    database::TErroDM* previousErro_;
};

}  // namespace fptest
