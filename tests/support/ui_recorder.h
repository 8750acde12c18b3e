#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/user_interface.h"

namespace testsupport {

// A screen that records every call. While it lives it is database::userInterface;
// the previous one comes back after. Questions take the queued answers in order,
// then DefaultAnswer.
class UiRecorder : public database::UserInterface {
public:
    enum class Call { Message, Question, ProgressMax, ProgressPosition, ProgressStep, StatusText,
                      ProcessMessages, WaitCursor, ChangeLogClear, ChangeLogLine, HomologationBadges,
                      SaveDialog };

    struct Event {
        Call call;
        database::MessageKind kind = database::MessageKind::Information;  // Message, Question
        std::string text;  // Message, Question, StatusText, ChangeLogLine, SaveDialog (its title)
        int value = 0;     // ProgressMax, ProgressPosition, StatusText (the panel), WaitCursor and
                           // HomologationBadges (1 on, 0 off)
    };

    UiRecorder();
    ~UiRecorder() override;

    void ShowMessage(database::MessageKind kind, std::string_view text) override;
    bool AskYesNo(std::string_view text,
                  database::MessageKind kind = database::MessageKind::Confirmation) override;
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

    // The change-log window's lines as they stand after the recorded calls.
    std::vector<std::string> ChangeLog() const;

    // The recorded events of one kind of call, in order.
    std::vector<Event> Of(Call call) const;
    // The texts one status panel showed, in order.
    std::vector<std::string> StatusTexts(int panel) const;

    std::vector<Event> events;
    std::deque<bool> answers;
    bool DefaultAnswer = true;
    // Save dialogs take the queued answers in order (nullopt: cancelled), then cancel.
    std::deque<std::optional<std::string>> saveAnswers;
    // The options of the last save dialog shown.
    database::SaveDialogOptions lastSaveDialog;
    // Runs on every ProcessMessages with the number of that call (1 for the first), so
    // a test can act as the user at a chosen moment of a long operation.
    std::function<void(int count)> OnProcessMessages;
    // Runs as a question is asked, before it is answered: what happens while it is open.
    std::function<void()> OnQuestion;
    // Runs as a message box shows, with its text: what the screen shows behind it.
    std::function<void(const std::string& text)> OnMessage;

    // Acts as the user who presses the interrupt button once the nth record has been
    // handled, and answers yes: at the first ProcessMessages after the nth progress step
    // (a driver steps the bar once per record), a yes is put first in the answers and
    // interrupt runs (the driver's InterromperProcessarArquivo). Once per recorder.
    void InterruptAtRecord(int n, std::function<void()> interrupt);

private:
    database::UserInterface* previous_;
    int process_count_ = 0;
    int step_count_ = 0;
    int interrupt_at_ = 0;
    std::function<void()> interrupt_;
};

}  // namespace testsupport
