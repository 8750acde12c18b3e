#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "database/inf_arquivo.h"
#include "shell/database_file_lock.h"
#include "shell/form_storage.h"
#include "shell/startup_services.h"

namespace shell {

// What the start-up takes from the machine it runs on; tests give their own.
struct StartupEnvironment {
    std::string exe_path;       // the executable's full path
    std::string desktop;        // the user's desktop folder, without a trailing "/"
    std::string versao_numero;  // the program's own version (Versao_Numero)
    std::string senha_banco;    // password of the working-database archives (a setting)
    std::string pagina_web;     // the court's page of the analyzer (a setting)
    // This start's time stamp, "yyyymmddhhnnss" in local time.
    std::function<std::string()> carimbo;
    // The folder dialog: the chosen folder, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& title, const std::string& start)> escolhe_pasta;
    std::function<void(const std::string& url)> abre_pagina;
};

// The program's start and end, without a window: the settings file, the working folders,
// the working database taken out of its archive at creation, synchronised, packed back and
// checked against the configured version at display, and the exit question. Boxes go
// through the screen interface (database::Ui()).
class TStartup {
public:
    TStartup(StartupEnvironment environment, WorkingArchive& archive, Synchronisation& synchronisation,
             StartupDatabase& database);

    // The main window's creation: fills InfArquivo's folders and names, prepares the
    // working database of this start and sets InfArquivo.StartupOK.
    void FormCreate(database::TInfArquivo& InfArquivo);

    struct ShowOutcome {
        bool fechar = false;         // the program ends (failed start, synchronisation, version)
        bool liga_tmrClose = false;  // the start-up window may go
    };
    // The main window's display: opens, synchronises, re-packs and checks the version. The
    // system's request to end (objcomuns::EndRequested) ends it before the opening, or
    // after the synchronisation without the re-pack, or after a re-pack already begun.
    ShowOutcome FormShow(database::TInfArquivo& InfArquivo);

    // Whether the main window may close now (asks once the start is over; closes without the
    // answer once StraightClose was set meanwhile).
    bool FormCloseQuery();

    // The main window closes without the exit question while this is true.
    bool StraightClose = false;
    // A failure in FormCreate asked the main window to close.
    bool Falhou() const { return falhou_; }
    // This start's database file name, "ZELVANI2025_<stamp>.GDB".
    const std::string& ArquivoDB() const { return arquivo_db_; }
    // The settings file, attached by FormCreate.
    TFormStorage& FormStorage() { return *storage_; }

private:
    void PreparaPastaTemporaria(const database::TInfArquivo& InfArquivo);
    std::string PastaDeTrabalhoPadrao();
    bool PreparaArquivoDeTrabalho(const database::TInfArquivo& InfArquivo);
    void ExtraiBanco(database::TInfArquivo& InfArquivo);
    std::optional<std::string> ReempacotaBanco(const database::TInfArquivo& InfArquivo);
    // The system asked the program to end: the start ends here, without the exit question.
    bool FimPedido(ShowOutcome& outcome);
    void Falha(const std::string& message);

    StartupEnvironment env_;
    WorkingArchive& archive_;
    Synchronisation& synchronisation_;
    StartupDatabase& database_;
    std::optional<TFormStorage> storage_;
    std::unique_ptr<DatabaseFileLock> lock_;
    std::string arquivo_db_;
    bool falhou_ = false;
    bool pode_extrair_ = false;
};

}  // namespace shell
