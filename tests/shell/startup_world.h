#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/principal_dm.h"
#include "fake_archive.h"
#include "mod_zipador/zipador.h"
#include "shell/data_module_database.h"
#include "shell/startup_controller.h"
#include "support/ui_recorder.h"

namespace shelltest {

// A program folder, a desktop and a settings file in a private folder, the installed
// database in a base archive, and a synchronisation the test scripts: one start of the
// program runs in it without a screen.
class StartupWorld {
public:
    // With real_archives, the archives are ZIP files written and read by the archive module.
    explicit StartupWorld(bool real_archives = false);
    ~StartupWorld();

    static std::string Senha() { return std::string(64, 'k'); }
    static std::string Versao() { return "2025.0.0.1"; }
    static const std::string& InstalledDatabaseBytes();

    std::string Ini(const std::string& key) const;  // "<absent>" when missing
    void SetIni(const std::string& key, const std::string& value);
    void RemoveBaseArchive();

    // The working folder the start uses when the settings do not name one.
    std::string TmpDir() const { return desktop + "/ZELVANI_KRVQV/"; }
    std::string WorkingArchivePath() const { return TmpDir() + "ZELVANI2025.ZIP"; }
    std::string BaseArchivePath() const { return program + "baseib/ZELVANI2025_BASE.ZIP"; }

    std::unique_ptr<shell::TStartup> MakeStartup();

    struct Outcome {
        std::vector<std::string> boxes;  // texts of the error boxes, in order
        bool startup_ok = false;
        bool falhou = false;
        bool fechar = false;
        bool liga_tmrClose = false;
        database::TInfArquivo inf;
    };
    // One whole start (creation and display), then the program's end.
    Outcome Start();

    std::filesystem::path root;
    std::string program;  // with its trailing "/"
    std::string desktop;
    std::string carimbo = "20250102030405";
    std::optional<std::string> dialog_answer;
    std::vector<std::string> opened_pages;
    // The synchronisation: by default it stores the program's version as a real one would.
    std::function<bool(database::TPrincipalDM&)> sync;

    testsupport::UiRecorder ui;
    FakeArchive archive;
    database::TPrincipalDM dm;
    std::unique_ptr<mod_zipador::TZipador> zipador;  // with real archives

private:
    class ScriptedSync;
    std::unique_ptr<ScriptedSync> scripted_;
    std::unique_ptr<shell::WorkingArchive> real_archive_;
    shell::DataModuleDatabase database_{dm};
};

// The member names of a ZIP file, one a line, as Debian's unzip lists them.
std::string MemberNames(const std::string& archive);

// Writes a configuration row as the synchronisation stores it, and commits.
void StoreVersion(database::TPrincipalDM& dm, const std::string& versao);

}  // namespace shelltest
