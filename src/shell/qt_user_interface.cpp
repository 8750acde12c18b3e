/*
 * Implements the core's user-interface calls on Qt widgets. Text arrives as Windows-1252 and
 * passes through FromCore before it reaches a widget. Boxes and dialogs take the owner set by
 * SetBoxOwner as their parent, and progress, status and badge calls go to the widgets registered
 * last. These are held by QPointer, so a destroyed widget turns the call into nothing. Every box
 * and dialog checks the end request before it opens, and each question checks it again afterwards,
 * so an answer given as the request arrived counts as none.
 */
#include "shell/qt_user_interface.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "shell/aviso_frm.h"
#include "shell/court_wait.h"

namespace shell {

namespace {

// Maps each kind to a box icon; a value outside the four cases falls through to no icon.
QMessageBox::Icon IconOf(database::MessageKind kind) {
    switch (kind) {
        case database::MessageKind::Error: return QMessageBox::Critical;
        case database::MessageKind::Warning: return QMessageBox::Warning;
        case database::MessageKind::Information: return QMessageBox::Information;
        case database::MessageKind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The core's CR LF line breaks as the box shows them.
QString BoxText(std::string_view text) { return FromCore(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A box of the core's text, shown as plain text: a file's name with "<b>" in it reads as
// itself, never as markup the box would obey.
void PlainTextBox(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

// "Arquivo ZIP|*.zip|Todos|*.*" as the dialog's name filters: "Arquivo ZIP (*.zip)", ...
QStringList NameFilters(std::string_view filter) {
    // Parts alternate name and pattern: "Arquivo ZIP|*.zip;*.ZIP" gives "Arquivo ZIP (*.zip
    // *.ZIP)". A trailing name with no pattern is dropped, and an empty filter gives an empty
    // list, which leaves the dialog's default filters in place.
    const QStringList parts = FromCore(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

}  // namespace

QString FromCore(std::string_view windows1252) {
    return QString::fromStdString(objcomuns::cp1252::ToScreenText(windows1252));
}

void QtUserInterface::ShowMessage(database::MessageKind kind, std::string_view text) {
    if (objcomuns::EndRequested()) return;
    QMessageBox box(IconOf(kind), FromCore(database::MessageTitle(kind)), BoxText(text), QMessageBox::Ok,
                    owner_);
    PlainTextBox(box);
    if (owner_on_top_) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}

bool QtUserInterface::AskYesNo(std::string_view text, database::MessageKind kind) {
    if (objcomuns::EndRequested()) return false;
    QMessageBox box(IconOf(kind), FromCore(database::MessageTitle(kind)), BoxText(text), QMessageBox::NoButton,
                    owner_);
    PlainTextBox(box);
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    if (owner_on_top_) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
    // A request that came while the box was open closed it: its answer no longer counts.
    return box.clickedButton() == yes && !objcomuns::EndRequested();
}

void QtUserInterface::SetProgressMax(int max) {
    if (bar_) bar_->setMaximum(max);
}

void QtUserInterface::SetProgressPosition(int position) {
    if (bar_) bar_->setValue(position);
}

void QtUserInterface::StepProgress() {
    if (!bar_) return;
    // The bar wraps: at its maximum the value goes back to the minimum before the step, so with a
    // range of 0 to 3 the values run 1, 2, 3, 1, and so on. The repaint shows each step even when
    // no event-loop turn follows.
    if (bar_->value() >= bar_->maximum()) bar_->setValue(bar_->minimum());
    bar_->setValue(bar_->value() + 1);
    bar_->repaint();
}

void QtUserInterface::SetStatusText(int panel, std::string_view text) {
    // A text for an index outside the three panels, or for a panel never registered or already
    // destroyed, is dropped.
    if (panel < 0 || panel >= static_cast<int>(panels_.size()) || !panels_[panel]) return;
    panels_[panel]->setText(FromCore(text));
}

void QtUserInterface::ProcessMessages() { ProcessaMensagens(); }

void QtUserInterface::SetWaitCursor(bool waiting) {
    // Nested waits restore the normal pointer only when the outermost ends.
    if (waiting) {
        ++wait_depth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (wait_depth_ > 0) {
        --wait_depth_;
        QApplication::restoreOverrideCursor();
    }
}

void QtUserInterface::ClearChangeLog() {
    change_log_.clear();
    if (frmAviso != nullptr) frmAviso->mmLog->clear();
}

void QtUserInterface::AddChangeLogLine(std::string_view line) {
    // The entry is kept even when the notice window does not exist, so ChangeLog holds every line
    // added since the last clear.
    change_log_.append(FromCore(line));
    if (frmAviso != nullptr) frmAviso->AdicionaLinha(change_log_.constLast());
}

void QtUserInterface::ShowHomologationBadges(bool visible) {
    badges_visible_ = visible;
    for (const QPointer<QWidget>& badge : badges_) {
        if (badge) badge->setVisible(visible);
    }
}

std::optional<std::string> QtUserInterface::AskSaveFileName(const database::SaveDialogOptions& dialog) {
    if (objcomuns::EndRequested()) return std::nullopt;
    QFileDialog box(owner_, FromCore(dialog.Title));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    // OverwritePrompt false switches Qt's own overwrite question off; true keeps it.
    box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.OverwritePrompt);
    const QStringList filters = NameFilters(dialog.Filter);
    if (!filters.isEmpty()) box.setNameFilters(filters);
    box.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
    if (!dialog.InitialDir.empty()) box.setDirectory(QFile::decodeName(dialog.InitialDir.c_str()));
    if (!dialog.FileName.empty()) box.selectFile(QFile::decodeName(dialog.FileName.c_str()));
    if (owner_on_top_) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const bool escolhido = box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty();
    if (!escolhido || objcomuns::EndRequested()) return std::nullopt;
    // The chosen path goes back in the file system's encoding, the same one decodeName used to
    // read the initial folder and file name.
    return QFile::encodeName(box.selectedFiles().constFirst()).toStdString();
}

std::optional<std::string> QtUserInterface::AskFolder(std::string_view title, const std::string& start) {
    if (objcomuns::EndRequested()) return std::nullopt;
    const QString chosen = QFileDialog::getExistingDirectory(owner_, FromCore(title), QString::fromStdString(start));
    if (chosen.isEmpty() || objcomuns::EndRequested()) return std::nullopt;
    return chosen.toStdString();
}

void QtUserInterface::AddHomologationBadge(QWidget* badge) {
    badges_.emplace_back(badge);
    // A badge added late takes the visibility last set by ShowHomologationBadges, and stays hidden
    // until the first such call.
    badge->setVisible(badges_visible_);
}

void QtUserInterface::SetBoxOwner(QWidget* owner, bool stays_on_top) {
    // Held as a QPointer: once the owner is destroyed, boxes and dialogs open with no parent.
    owner_ = owner;
    owner_on_top_ = stays_on_top;
}

void QtUserInterface::SetProgressBar(QProgressBar* bar) { bar_ = bar; }

void QtUserInterface::SetStatusPanels(const std::array<QLabel*, 3>& panels) {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels_[i] = panels[i];
        // A panel may name a file: its name reads as itself, as in a box.
        if (panels[i] != nullptr) panels[i]->setTextFormat(Qt::PlainText);
    }
}

}  // namespace shell
