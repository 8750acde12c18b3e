// The analyzer's program: one copy per user, a start-up window while the working database
// is prepared and synchronised, then the main window until the user leaves. The program is
// assembled by TPrograma, the same assembly the end-to-end tests drive.

#include <QApplication>

#include <cstdlib>

#include "shell/programa.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    shell::TPrograma programa(shell::AmbienteDoPrograma::DoSistema(argv[0]));
    if (!programa.PrimeiraInstancia()) return EXIT_SUCCESS;
    if (!programa.Monta() || !programa.Mostra()) return EXIT_FAILURE;
    return programa.Executa(app);
}
