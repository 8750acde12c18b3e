#pragma once

#include <QObject>

class QSocketNotifier;

namespace shell {

// The system asks the program to end (SIGTERM, as at the end of a session; SIGINT, Ctrl-C
// in the terminal that started it; SIGHUP) at any moment: before a window exists, while
// the working database is taken out and synchronised, or during an analysis. The request
// is kept in objcomuns::EndRequested(), which the long steps of the start and of an
// analysis read, and reaches the message loop through EndSignals.
//
// Installed as main()'s first statement, before any other thread exists: the signals are
// then taken by a thread of their own and interrupt no other. It also keeps the embedded
// database engine, which catches SIGTERM and SIGINT at its first connection, from shutting
// the connections down under the start.
void InstallEndSignals();

// What a signal does: the request kept, and the message loop woken. Safe in a signal
// handler and on any thread; tests call it in place of a signal.
void RequestEndOfProgram() noexcept;

// Emits EndRequested in the message loop for every request; a signal that came before this
// object existed is told at the first turn of the loop. A request may be told more than once.
class EndSignals : public QObject {
    Q_OBJECT
public:
    EndSignals();

Q_SIGNALS:
    void EndRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace shell
