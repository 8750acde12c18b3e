// A program that is nothing but the single-instance guard, for the two-process test:
// "pronto" once it listens, "segunda" when a later start told it so; a later start ends 0.
// With --sem-escuta it holds the guard without listening, as a copy still in its start.

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "shell/single_instance.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    shell::TSingleInstance guard(shell::TSingleInstance::NomeDaInstancia(QString::fromLocal8Bit(argv[0])));
    if (!guard.PrimeiraInstancia()) {
        guard.NotificaInstanciaAtiva();
        return 0;
    }
    if (argc < 2 || std::strcmp(argv[1], "--sem-escuta") != 0) guard.Escuta();
    QObject::connect(&guard, &shell::TSingleInstance::OnSecondRun, &app, [] {
        std::puts("segunda");
        std::fflush(stdout);
    });
    std::puts("pronto");
    std::fflush(stdout);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
