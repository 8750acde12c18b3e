/*
 * Supplies the frameless base window of the viewers and two helpers for their commands. The
 * constructor sets delete-on-close, gives the layout a border as wide as the resizable edges, adds
 * the size grip and the title strip, and wires the strip's buttons. Subclasses then add their
 * content with SetBody. ExecutaComando turns a command's std::exception into an error box, and
 * MostraNaFrente restores and raises a window.
 */
#include "shell/viewer_window.h"

#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QVBoxLayout>

#include <exception>

#include "database/user_interface.h"
#include "shell/error_text.h"
#include "shell/resize_edges.h"
#include "shell/title_strip.h"

namespace shell {

TViewerWindow::TViewerWindow(const QString& caption) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // Without the system's frame the window keeps a border of its own to be resized by, and
    // a grip in its corner that shows it can be.
    constexpr int borda = BordasRedimensionaveis::kLargura;
    layout->setContentsMargins(borda, borda, borda, borda);
    layout->setSpacing(0);
    new BordasRedimensionaveis(this);
    grip_ = new QSizeGrip(this);
    title_ = new TitleStrip(this, {TitleButton::Close, TitleButton::MaximizeRestore, TitleButton::Minimize});
    // Goes through the virtual btnCloseClick, so a subclass can finish its own work, such as
    // closing its query, before the window closes.
    connect(title_, &TitleStrip::closeClicked, this, [this] { btnCloseClick(); });
    connect(title_, &TitleStrip::minimizeClicked, this, &QWidget::showMinimized);
    connect(title_, &TitleStrip::maximizeRestoreClicked, this, &TViewerWindow::actMaximizeRestoreExecute);
    layout->addWidget(title_);
    resize(576, 432);
    RemoveTitleBar(this, true);
    // Centred on the screen's free area; with no screen, the window stays where it is.
    if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
}

void TViewerWindow::SetBody(QWidget* body) {
    layout()->addWidget(body);
    // Raised again after each body is added; otherwise the body would cover the grip.
    grip_->raise();
}

void TViewerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // bottomRight() is (w-1, h-1), so the +1 puts the grip flush with the corner: a 16 by 16 grip
    // in a 576 by 432 window goes to (560, 416).
    grip_->move(rect().bottomRight() - QPoint(grip_->width(), grip_->height()) + QPoint(1, 1));
    grip_->raise();
}

void TViewerWindow::actMaximizeRestoreExecute() {
    // A minimized window takes the else branch and comes back at normal size, not maximized.
    if (!isMaximized() && !isMinimized()) {
        showMaximized();
    } else {
        showNormal();
    }
}

void ExecutaComando(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        database::Ui().ShowMessage(database::MessageKind::Error, TextoDoErro(error));
    }
}

void MostraNaFrente(TViewerWindow* window) {
    // Through actMaximizeRestoreExecute a minimized window returns at normal size before it is
    // shown and raised.
    if (window->isMinimized()) window->actMaximizeRestoreExecute();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace shell
