#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "support/fake_main_window.h"
#include "support/quiet_screen.h"
#include "support/test_database.h"

namespace fuzz {

// What the driver targets share for a whole campaign: a private folder, a copy of the
// installed database attached once through the data module, the screen and the main
// window. Every input is one file written to the folder and analysed after the work tables
// were emptied, as the analysis command does.
class FuzzSession {
public:
    FuzzSession();
    ~FuzzSession();
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    database::TPrincipalDM& Dm() { return dm_; }
    database::TInfArquivo& InfArquivo() { return window_.InfArquivo; }
    const std::filesystem::path& Folder() const { return database_.Folder(); }

    // Writes the input as the file to analyse and empties the work tables; the file's path.
    std::filesystem::path Prepare(const std::uint8_t* data, std::size_t size);

private:
    testsupport::TestDatabase database_;
    testsupport::QuietScreen screen_{false};
    testsupport::FakeMainWindow window_;
    database::TPrincipalDM dm_;
    database::TErroDM erro_;
};

}  // namespace fuzz
