#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>
#include <vector>

#include "database/user_interface.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace shell {

// Windows-1252 bytes of the core as a screen text, the character references that
// objcomuns::cp1252::FromSystemText puts for a file's name read back as their characters.
QString FromCore(std::string_view windows1252);

// The screen of the windowed program. Boxes are modal over the window that is in front:
// during the start that is the stay-on-top start-up window, and a box must not hide under it.
// The progress bar and the status panels are whichever window registered them last.
// Once the system asked the program to end (objcomuns::EndRequested) nobody is there to
// read or answer: no box nor dialog opens, a message is dropped, a question answered no,
// a file or folder question answered with nothing; the same answers come from a box or
// dialog that was open when the request came (the program closes it, FimDaEspera).
class QtUserInterface : public database::UserInterface {
public:
    void ShowMessage(database::MessageKind kind, std::string_view text) override;
    bool AskYesNo(std::string_view text, database::MessageKind kind) override;
    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    void StepProgress() override;
    void SetStatusText(int panel, std::string_view text) override;
    void ProcessMessages() override;
    void SetWaitCursor(bool waiting) override;
    void ClearChangeLog() override;
    void AddChangeLogLine(std::string_view line) override;
    void ShowHomologationBadges(bool visible) override;
    std::optional<std::string> AskSaveFileName(const database::SaveDialogOptions& dialog) override;
    // The folder dialog over the window in front: the chosen folder, or nothing.
    std::optional<std::string> AskFolder(std::string_view title, const std::string& start);

    // The window the boxes belong to, and whether it stays on top of the others.
    void SetBoxOwner(QWidget* owner, bool stays_on_top);
    void SetProgressBar(QProgressBar* bar);
    void SetStatusPanels(const std::array<QLabel*, 3>& panels);
    // A window's homologation badge, shown and hidden with the others.
    void AddHomologationBadge(QWidget* badge);

    // The change log as the synchronisation wrote it, one entry per line added.
    const QStringList& ChangeLog() const { return change_log_; }

private:
    QPointer<QWidget> owner_;
    bool owner_on_top_ = false;
    QPointer<QProgressBar> bar_;
    std::array<QPointer<QLabel>, 3> panels_;
    int wait_depth_ = 0;
    QStringList change_log_;
    std::vector<QPointer<QWidget>> badges_;
    bool badges_visible_ = false;
};

}  // namespace shell
