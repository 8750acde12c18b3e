#include "shell/court_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include "objcomuns/while_waiting.h"

namespace shell {

namespace {

// Only the user-interface thread makes calls while windows wait on them; it alone reads
// and writes this.
int esperas = 0;

void DeixaPintar() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) return;
    ++esperas;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --esperas;
}

}  // namespace

void PintaDuranteChamadas() { objcomuns::SetWhileWaiting(&DeixaPintar); }

bool EsperandoOTribunal() { return esperas > 0; }

void ProcessaMensagens() {
    QCoreApplication::processEvents(EsperandoOTribunal() ? QEventLoop::ExcludeUserInputEvents
                                                         : QEventLoop::AllEvents);
}

}  // namespace shell
