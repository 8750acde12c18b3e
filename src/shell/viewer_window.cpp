#include "shell/viewer_window.h"

#include <QScreen>
#include <QVBoxLayout>

#include <exception>

#include "database/user_interface.h"
#include "shell/title_strip.h"

namespace shell {

TViewerWindow::TViewerWindow(const QString& caption) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new TitleStrip(this, {TitleButton::Close, TitleButton::MaximizeRestore, TitleButton::Minimize});
    connect(title_, &TitleStrip::closeClicked, this, [this] { btnCloseClick(); });
    connect(title_, &TitleStrip::minimizeClicked, this, &QWidget::showMinimized);
    connect(title_, &TitleStrip::maximizeRestoreClicked, this, &TViewerWindow::actMaximizeRestoreExecute);
    layout->addWidget(title_);
    resize(576, 432);
    RemoveTitleBar(this, true);
    if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
}

void TViewerWindow::SetBody(QWidget* body) { layout()->addWidget(body); }

void TViewerWindow::actMaximizeRestoreExecute() {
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
        database::Ui().ShowMessage(database::MessageKind::Error, error.what());
    }
}

void MostraNaFrente(TViewerWindow* window) {
    if (window->isMinimized()) window->actMaximizeRestoreExecute();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace shell
