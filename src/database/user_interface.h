#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace database {

// Kinds of modal message box, each with its fixed title.
enum class MessageKind { Error, Warning, Information, Confirmation };

// "Erro", "Aviso", "Informação", "Confirmação" (Windows-1252 bytes).
std::string_view MessageTitle(MessageKind kind);
// Title of the yes/no question box: "Confirmação".
std::string_view ConfirmationTitle();

// A file-save dialog as the caller sets it up. Filter pairs a caption and a pattern with
// "|" ("Arquivo ZIP|*.zip|Todos|*.*"); an empty filter shows every file. DefaultExt is
// appended (after a dot) to a chosen name that has no extension.
struct SaveDialogOptions {
    std::string Title;
    std::string Filter;
    std::string DefaultExt;
    std::string FileName;    // suggested name
    std::string InitialDir;  // empty: the toolkit's choice
    bool OverwritePrompt = false;
};

// Everything core code does to the screen. The windowed program implements it with
// the toolkit; tests implement it with a recorder. Texts are Windows-1252 bytes.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A modal box with the kind's title and an OK button.
    virtual void ShowMessage(MessageKind kind, std::string_view text) = 0;
    // A modal yes/no question with the kind's title (some questions are warnings or
    // information boxes); true for yes.
    virtual bool AskYesNo(std::string_view text, MessageKind kind = MessageKind::Confirmation) = 0;

    // The progress bar of the running operation.
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgressPosition(int position) = 0;
    // One step forward, repainted at once; a bar standing at its maximum starts again
    // from 0 first (the drivers step once per record and do not know the maximum).
    virtual void StepProgress() = 0;

    // The three panels of the status bar, numbered 0 to 2.
    virtual void SetStatusText(int panel, std::string_view text) = 0;

    // Lets pending window messages be processed, so the window stays responsive
    // (and a pressed interrupt button is seen) during a long operation.
    virtual void ProcessMessages() = 0;

    // The mouse pointer over the window: the SQL-wait shape while a long query runs
    // (waiting true), the default shape again after (false).
    virtual void SetWaitCursor(bool waiting) = 0;

    // The text of the change-log window: emptied, then filled one line at a time (a
    // line may end with the line feed it was cut at).
    virtual void ClearChangeLog() = 0;
    virtual void AddChangeLogLine(std::string_view line) = 0;

    // The homologation badges of the start-up window and of the main window, shown
    // while the analyzer as a whole runs in homologation mode.
    virtual void ShowHomologationBadges(bool visible) = 0;

    // A modal save dialog; the chosen full path, or nullopt when the user cancels.
    // Paths are the file system's own bytes.
    virtual std::optional<std::string> AskSaveFileName(const SaveDialogOptions& dialog) = 0;
};

// The screen, set by the start-up routine (or by a test); null before.
extern UserInterface* userInterface;

// The screen set above; std::logic_error when none is set.
UserInterface& Ui();

}  // namespace database
