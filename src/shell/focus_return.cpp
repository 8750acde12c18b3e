#include "shell/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

// The window of the program that the window manager's focus window shows, if any.
QWidget* JanelaDe(const QWindow* janela) {
    if (janela == nullptr) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == janela) return widget;
    }
    return nullptr;
}

}  // namespace

RetornoDoFoco::RetornoDoFoco() {
    qApp->installEventFilter(this);
    // A focus that comes while a list is open and is kept when it closes.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { Agenda(); });
}

bool RetornoDoFoco::eventFilter(QObject* watched, QEvent* event) {
    // A window that goes (the list that kept the keyboard among them) may leave the window
    // manager's choice unheard.
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        Agenda();
    }
    return false;
}

void RetornoDoFoco::Agenda() {
    if (agendado_) return;
    agendado_ = true;
    QMetaObject::invokeMethod(this, [this] { Sincroniza(); }, Qt::QueuedConnection);
}

void RetornoDoFoco::Sincroniza() {
    agendado_ = false;
    // An open list has the keyboard by the toolkit's own rule; it is heard again once closed.
    if (QApplication::activePopupWidget() != nullptr) return;
    // No window of the program has the keyboard for the window manager: nothing is taken
    // from another program.
    QWidget* janela = JanelaDe(QGuiApplication::focusWindow());
    if (janela == nullptr || janela == QApplication::activeWindow() || !janela->isVisible()) return;
    QApplication::setActiveWindow(janela);
}

}  // namespace shell
