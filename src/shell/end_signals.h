#pragma once

#include <QObject>

class QSocketNotifier;

namespace shell {

// Ends the program's message loop when the system asks the program to end (SIGTERM, as at
// the end of a session; SIGINT, Ctrl-C in the terminal that started it; SIGHUP). The
// embedded database engine catches these signals for itself and does not end the process,
// so the handlers are installed once the engine is loaded, in place of its own.
class EndSignals : public QObject {
    Q_OBJECT
public:
    EndSignals();
    ~EndSignals() override;

signals:
    void EndRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace shell
