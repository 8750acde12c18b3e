#pragma once

#include <QString>

#include <memory>
#include <string>

class QApplication;

namespace shell {

class TprincipalFRM;
class QtUserInterface;

// What the program takes from the machine it runs on.
struct AmbienteDoPrograma {
    std::string exe_path;  // the executable's full path: its folder holds the settings file and baseib/
    std::string desktop;   // the user's desktop folder, without a trailing "/"
    // The single-instance guard's name: the executable's file name as started.
    QString instancia;

    // The environment of this process: its executable, the user's desktop, the name it was
    // started with.
    static AmbienteDoPrograma DoSistema(const char* argv0);
};

// The program assembled: every global of the start, created in the start's order (the
// single-instance guard; the archive module, the court's service consumer, the payroll root,
// the data module and the payroll modules; the start-up window; the main window and the
// modules after it, the budget-execution modules last) and bound to the real services (the
// court's service, the archive, the receipts, the desktop's opener). main() and the
// end-to-end tests build the program through this one class, so a global the program lacks
// fails a test. The globals are cleared again, in the reverse order, when it goes.
class TPrograma {
public:
    explicit TPrograma(AmbienteDoPrograma ambiente);
    ~TPrograma();
    TPrograma(const TPrograma&) = delete;
    TPrograma& operator=(const TPrograma&) = delete;

    // False when another copy of the program runs: it was told of this start, and this
    // copy must end without a window.
    bool PrimeiraInstancia() const;

    // Creates the globals and the windows up to the main window's creation (which prepares
    // the working database). False when the settings file cannot be used (a box said so),
    // or when the system asked the program to end (objcomuns::EndRequested).
    bool Monta();

    // The display step: opens, synchronises, re-packs, checks the version. True when the
    // main window is up and the message loop must run; false when the program must end,
    // as when the system asked it to (before the re-pack, the working archive untouched).
    bool Mostra();

    // Runs the message loop until the main window closes or the system asks the program to
    // end (a run under way stopped first, no question asked); the program's exit code.
    int Executa(QApplication& app);

    TprincipalFRM* Janela() const;
    QtUserInterface& Tela() const;

private:
    // The system asked the program to end (shell::EndSignals).
    void FimPedido();
    // Ends the message loop once no run or fetch is under way, stopping them first.
    void Encerra();

    struct Partes;
    AmbienteDoPrograma ambiente_;
    std::unique_ptr<Partes> partes_;
};

}  // namespace shell
