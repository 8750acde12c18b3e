#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/principal_dm.h"
#include "support/fake_main_window.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace testsupport {

// The data module as the rules and checks meet it during a run: opened on a private
// copy of the installed database, with a main window (its file-information record)
// and a screen recorder in place.
class OpenDataModule {
public:
    using Values = std::vector<std::optional<std::string>>;

    OpenDataModule();

    // Runs one statement on the module's transaction with the values bound in order.
    void Exec(std::string_view sql, const Values& values = {});

    database::TInfArquivo& Arquivo() { return window.InfArquivo; }

    TestDatabase copy;
    FakeMainWindow window;
    UiRecorder ui;
    database::TPrincipalDM dm;
};

}  // namespace testsupport
