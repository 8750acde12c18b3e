#include <gtest/gtest.h>

#include <fstream>

#include "database/principal_dm.h"
#include "firebird/fb_error.h"
#include "support/fake_main_window.h"
#include "support/test_database.h"
#include "support/ui_recorder.h"

namespace {

// The login of the working database reaches the engine and nothing else: when the attach
// fails, neither the error's text nor anything on the screen may carry the password.
TEST(DatabaseLogin, AFailedLoginShowsNoPassword) {
    testsupport::TestDatabase copy;
    testsupport::FakeMainWindow window;
    testsupport::UiRecorder ui;
    const std::string password = "Zq7-senha-de-teste";
    std::ofstream(copy.Folder() / "not_a_database.gdb") << "these bytes are no database";

    const struct {
        const char* name;
        std::string file;
    } cases[] = {{"missing file", "missing.gdb"}, {"not a database", "not_a_database.gdb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database::TPrincipalDM dm(database::DatabaseSettings{"SYSDBA", password});
        database::ArquivoDB = c.file;
        try {
            dm.AbrirBanco(copy.Folder().string());
            ADD_FAILURE() << "the attach succeeded";
        } catch (const fb::FbError& e) {
            EXPECT_FALSE(e.Message().empty());
            EXPECT_EQ(e.Message().find(password), std::string::npos) << e.Message();
            EXPECT_EQ(std::string(e.what()).find(password), std::string::npos) << e.what();
        }
        EXPECT_FALSE(dm.mainDB.Connected());
        for (const auto& event : ui.events) EXPECT_EQ(event.text.find(password), std::string::npos) << event.text;
    }
}

}  // namespace

namespace {

// The login comes from the settings file; a key left out keeps the installed database's.
TEST(DatabaseLogin, SettingsFileGivesTheLoginKeyByKey) {
    const auto both = database::DatabaseSettings::FromIni(
        objcomuns::IniFile::Parse("[banco]\nUsuario = OPERADOR\nSenhaBanco=outra-senha\n"));
    EXPECT_EQ(both.user, "OPERADOR");
    EXPECT_EQ(both.password, "outra-senha");

    const auto none = database::DatabaseSettings::FromIni(objcomuns::IniFile::Parse("[Outra]\nSenhaBanco=x\n"));
    EXPECT_EQ(none.user, database::DatabaseSettings{}.user);
    EXPECT_EQ(none.password, database::DatabaseSettings{}.password);
}

}  // namespace
