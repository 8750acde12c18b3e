// The analyzer's program: one copy per user, a start-up window while the working database
// is prepared and synchronised, then the main window until the user leaves. The program is
// assembled by TPrograma, the same assembly the end-to-end tests drive.

#include <QApplication>

#include <cstdlib>

#include "objcomuns/end_request.h"
#include "shell/end_signals.h"
#include "shell/programa.h"

int main(int argc, char* argv[]) {
    // Before anything else: the system may ask the program to end from its first moment.
    shell::InstallEndSignals();
    QApplication app(argc, argv);
    shell::TPrograma programa(shell::AmbienteDoPrograma::DoSistema(argv[0]));
    if (!programa.PrimeiraInstancia()) return EXIT_SUCCESS;
    if (!programa.Monta() || !programa.Mostra()) {
        // A start the system cut short ended as asked, not in failure.
        return objcomuns::EndRequested() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return programa.Executa(app);
}
