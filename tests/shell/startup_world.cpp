/*
 * Builds the world one start runs in: temporary program and desktop folders, a base archive
 * holding the installed database, the settings file under principalFRM, and a synchronisation
 * routed to the test's sync. MakeStartup gives a TStartup an environment whose stamp, folder
 * dialog and page opener read and record the world's fields at call time. Start runs FormCreate
 * then FormShow, closes the database and collects the recorded message boxes.
 */
#include "startup_world.h"

#include <QSettings>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdlib.h>

#include "shell/startup_bindings.h"
#include "support/test_database.h"

namespace shelltest {

namespace fs = std::filesystem;

class StartupWorld::ScriptedSync : public shell::Synchronisation {
public:
    explicit ScriptedSync(StartupWorld& world) : world_(world) {}
    // The count is ignored; sync is read at each call, so a test may replace it between starts.
    bool inicializacao(int) override { return world_.sync(world_.dm); }

private:
    StartupWorld& world_;
};

void StoreVersion(database::TPrincipalDM& dm, const std::string& versao) {
    dm.StartTransaction();
    dm.ExecSQL("DELETE FROM AUX_CONFIGURACAO");
    dm.ExecSQL("INSERT INTO AUX_CONFIGURACAO (ANO, VERSAO) VALUES (2025, ?)", {versao});
    // Committed, so a later rollback in the same sync keeps this row.
    dm.mainTM.Commit();
}

std::string MemberNames(const std::string& archive) {
    std::string names;
    // Lists the members with unzip -Z1, the path in single quotes; an empty string if the command
    // cannot start.
    if (FILE* list = popen(("unzip -Z1 '" + archive + "'").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, list) != nullptr) names += buffer;
        pclose(list);
    }
    return names;
}

const std::string& StartupWorld::InstalledDatabaseBytes() {
    static const std::string bytes = [] {
        std::ifstream in(testsupport::InstalledDatabase(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

StartupWorld::StartupWorld(bool real_archives) {
    // The engine reads a path in the locale's character set, as the program (Qt) sets it; the
    // desktop below has an accent, as a Portuguese one does.
    setlocale(LC_ALL, "C.UTF-8");
    std::string pattern = (fs::temp_directory_path() / "analisador-startup-XXXXXX").string();
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder, so worlds never
    // share files.
    root = mkdtemp(pattern.data());
    program = (root / "programa").string() + "/";
    desktop = (root / "Área de Trabalho").string();
    fs::create_directories(program + "baseib");
    fs::create_directories(desktop);
    if (real_archives) {
        zipador = std::make_unique<mod_zipador::TZipador>(mod_zipador::ZipadorEnvironment{desktop});
        real_archive_ = std::make_unique<shell::ZipadorArchive>(*zipador);
        // The base archive as the build packs it: the installed database under its member name.
        const std::string staged = (root / "ZELVANI2025.GDB").string();
        // Zipar is given a file named as the member should be, so the installed database is first
        // copied under that name beside root, then removed.
        fs::copy_file(testsupport::InstalledDatabase(), staged);
        zipador->AbrirArquivoZIP(BaseArchivePath(), Senha(), mod_zipador::fmCreate);
        zipador->Zipar(staged);
        zipador->FecharArquivoZIP(false);
        fs::remove(staged);
    } else {
        FakeArchive::Write(BaseArchivePath(), Senha(), {{"ZELVANI2025.GDB", InstalledDatabaseBytes()}});
    }
    // ScriptedSync keeps a reference to this world, as the lambdas below keep this, so the world
    // must stay where it was made.
    scripted_ = std::make_unique<ScriptedSync>(*this);
    sync = [](database::TPrincipalDM& dm) {
        StoreVersion(dm, Versao());
        return true;
    };
}

StartupWorld::~StartupWorld() {
    // Closed before the files are removed; the ignored error code keeps the destructor from
    // throwing.
    dm.FecharBanco();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string StartupWorld::Ini(const std::string& key) const {
    QSettings ini(QString::fromStdString(program + "analisador.ini"), QSettings::IniFormat);
    const QVariant value = ini.value(QStringLiteral("principalFRM/") + QString::fromStdString(key));
    return value.isValid() ? value.toString().toStdString() : "<absent>";
}

void StartupWorld::SetIni(const std::string& key, const std::string& value) {
    QSettings ini(QString::fromStdString(program + "analisador.ini"), QSettings::IniFormat);
    // QSettings writes to the file when it is destroyed, so the value is on disk before the next
    // start reads it.
    ini.setValue(QStringLiteral("principalFRM/") + QString::fromStdString(key), QString::fromStdString(value));
}

void StartupWorld::RemoveBaseArchive() { fs::remove(BaseArchivePath()); }

std::unique_ptr<shell::TStartup> StartupWorld::MakeStartup() {
    shell::StartupEnvironment env;
    env.exe_path = program + "analisador";
    env.desktop = desktop;
    env.versao_numero = Versao();
    env.senha_banco = Senha();
    env.pagina_web = "https://analisador.example/";
    // Read at call time, so a carimbo or dialog answer changed after MakeStartup still counts.
    env.carimbo = [this] { return carimbo; };
    env.escolhe_pasta = [this](const std::string&, const std::string&) { return dialog_answer; };
    env.abre_pagina = [this](const std::string& url) { opened_pages.push_back(url); };
    // The real archive module when built with real_archives, otherwise the scripted fake.
    shell::WorkingArchive& used = real_archive_ ? *real_archive_ : static_cast<shell::WorkingArchive&>(archive);
    return std::make_unique<shell::TStartup>(env, used, *scripted_, database_);
}

StartupWorld::Outcome StartupWorld::Start() {
    Outcome outcome;
    {
        const std::unique_ptr<shell::TStartup> startup = MakeStartup();
        startup->FormCreate(outcome.inf);
        outcome.falhou = startup->Falhou();
        const shell::TStartup::ShowOutcome shown = startup->FormShow(outcome.inf);
        outcome.fechar = shown.fechar;
        outcome.liga_tmrClose = shown.liga_tmrClose;
        dm.FecharBanco();
    }
    outcome.startup_ok = outcome.inf.StartupOK;
    // Only message boxes count, in the order shown; questions stay out.
    for (const auto& event : ui.Of(testsupport::UiRecorder::Call::Message)) outcome.boxes.push_back(event.text);
    // Cleared so the next Start reports only its own boxes.
    ui.events.clear();
    return outcome;
}

}  // namespace shelltest
