#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/number_format.h"
#include "support/fake_main_window.h"
#include "support/global_data_module.h"
#include "support/record_builder.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace exectest {

// One message of an analysis log, as the page shows it (the message escaped).
struct LogEntry {
    std::string sequencial;
    std::string tipo;
    std::string mensagem;

    bool operator==(const LogEntry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LogEntry& entry);

// The messages of a log page, in order.
std::vector<LogEntry> ReadLog(const std::filesystem::path& path);
std::string ReadFile(const std::filesystem::path& path);

// A budget-execution run on a private copy of the installed database: data module, error
// translation, main window and screen recorder set as the globals the driver uses; the
// fiscal year 2025 configured and the January period (9901/101) deliverable; one debit
// and one credit of 1,00 in the entries, so that the end-of-file checks pass; the numbers
// written with "." and ","; a fixed log clock. The root module runs alone unless a test
// registers sub-modules with it.
class ExecRun : public ::testing::Test {
protected:
    ExecRun();

    // A header record (with CR LF) valid for the configured year and period; overrides
    // replace the default field values.
    std::string Header(const testsupport::FieldValues& overrides = {}, int sequencial = 1);

    // Writes the input file and runs the driver as the main window does (progress bar,
    // panels 0, 1 and 2, switches true, true, false, false, true).
    bool Run(const std::string& content);

    std::vector<LogEntry> Errors() const { return ReadLog(logErro); }
    std::vector<LogEntry> Alerts() const { return ReadLog(logAlerta); }
    std::vector<std::string> ErrorMessages() const;

    // Statements on the run's connection and transaction.
    void Exec(const std::string& sql, const std::vector<std::optional<std::string>>& values = {});
    std::int64_t Count(const std::string& table);
    std::vector<std::string> Column(const std::string& sql);

    testsupport::TestDatabase copy;
    testsupport::FakeMainWindow window;
    testsupport::UiRecorder ui;
    database::TPrincipalDM dm;
    database::TErroDM erro{dm};
    testsupport::GlobalDataModule globals{copy, dm, erro};
    mod_exec::TEXEC_REG000 root;
    std::filesystem::path input;
    std::filesystem::path logErro;
    std::filesystem::path logAlerta;
};

}  // namespace exectest
