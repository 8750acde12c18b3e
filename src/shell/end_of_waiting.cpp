#include "shell/end_of_waiting.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace shell {

namespace {

// A dialog is rejected: its own way of changing nothing (a box answers with its escape
// button, "Não" or "OK"; a file or folder dialog with no file). Any other window is closed.
void Desiste(QWidget* janela) {
    if (auto* dialogo = qobject_cast<QDialog*>(janela)) {
        dialogo->reject();
    } else {
        janela->close();
    }
}

}  // namespace

FimDaEspera::FimDaEspera(std::function<bool(QWidget*)> fica) : fica_(std::move(fica)) {}

void FimDaEspera::Fecha() {
    if (!vigiando_) {
        qApp->installEventFilter(this);
        vigiando_ = true;
    }
    // An open list first: it sits over the window it belongs to.
    while (QWidget* lista = QApplication::activePopupWidget()) lista->close();
    QList<QPointer<QWidget>> abertas;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && !fica_(janela)) abertas.append(janela);
    }
    // Closing one may destroy another (a dialog's own pieces).
    for (const QPointer<QWidget>& janela : abertas) {
        if (janela && janela->isVisible()) Desiste(janela);
    }
}

bool FimDaEspera::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* janela = static_cast<QWidget*>(watched);
        // Not while it is being shown: once its own loop (if any) runs.
        if (janela->isWindow() && !fica_(janela)) {
            QMetaObject::invokeMethod(janela, [janela] { Desiste(janela); }, Qt::QueuedConnection);
        }
    }
    return false;
}

}  // namespace shell
