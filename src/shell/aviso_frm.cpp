/*
 * Builds the change-log dialog: a title strip whose close button closes it, above a read-only
 * frameless memo that scrolls only vertically. The window is fixed in size, has no system title
 * bar and is centred on its screen.
 */
#include "shell/aviso_frm.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/title_strip.h"

namespace shell {

TfrmAviso* frmAviso = nullptr;

TfrmAviso::TfrmAviso(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Log de modificações neste analisador"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new TitleStrip(this, {TitleButton::Close});
    connect(title, &TitleStrip::closeClicked, this, &QDialog::close);
    layout->addWidget(title);
    mmLog = new QPlainTextEdit(this);
    mmLog->setReadOnly(true);
    mmLog->setFrameStyle(QFrame::NoFrame);
    mmLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(mmLog, 1);
    setFixedSize(535, 381);
    RemoveTitleBar(this, true);
    if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
}

void TfrmAviso::AdicionaLinha(const QString& line) {
    QString text = line;
    // The line feed is chopped before the carriage return, so "abc\r\n" becomes "abc", and a bare
    // "abc\r" also loses its "\r".
    if (text.endsWith(u'\n')) text.chop(1);
    if (text.endsWith(u'\r')) text.chop(1);
    mmLog->appendPlainText(text);
}

}  // namespace shell
