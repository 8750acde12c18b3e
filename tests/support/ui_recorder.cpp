/*
 * Every override appends an Event to events in call order, and some also hand back a queued
 * answer. Of, StatusTexts and ChangeLog only read events back. The constructor installs the
 * recorder as database::userInterface and the destructor puts the previous one back, so recorders
 * must be destroyed in reverse order of creation.
 */
#include "support/ui_recorder.h"

namespace testsupport {

UiRecorder::UiRecorder() : previous_(database::userInterface) { database::userInterface = this; }

UiRecorder::~UiRecorder() { database::userInterface = previous_; }

void UiRecorder::ShowMessage(database::MessageKind kind, std::string_view text) {
    events.push_back({Call::Message, kind, std::string(text), 0});
    // OnMessage gets the stored copy of the text, which outlives the string_view passed in.
    if (OnMessage) OnMessage(events.back().text);
}

bool UiRecorder::AskYesNo(std::string_view text, database::MessageKind kind) {
    events.push_back({Call::Question, kind, std::string(text), 0});
    if (OnQuestion) OnQuestion();
    // Queued answers are used front first. Once the queue is empty, every question gets
    // DefaultAnswer.
    if (answers.empty()) return DefaultAnswer;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void UiRecorder::SetProgressMax(int max) {
    events.push_back({Call::ProgressMax, database::MessageKind::Information, "", max});
}

void UiRecorder::SetProgressPosition(int position) {
    events.push_back({Call::ProgressPosition, database::MessageKind::Information, "", position});
}

void UiRecorder::StepProgress() {
    events.push_back({Call::ProgressStep, database::MessageKind::Information, "", 0});
    // ProcessMessages compares this count with interrupt_at_.
    ++step_count_;
}

void UiRecorder::SetStatusText(int panel, std::string_view text) {
    events.push_back({Call::StatusText, database::MessageKind::Information, std::string(text), panel});
}

void UiRecorder::SetWaitCursor(bool waiting) {
    events.push_back({Call::WaitCursor, database::MessageKind::Information, "", waiting ? 1 : 0});
}

std::optional<std::string> UiRecorder::AskSaveFileName(const database::SaveDialogOptions& dialog) {
    events.push_back({Call::SaveDialog, database::MessageKind::Information, dialog.Title, 0});
    lastSaveDialog = dialog;
    // An empty queue stands for a cancelled dialog.
    if (saveAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    return answer;
}

void UiRecorder::ClearChangeLog() { events.push_back({Call::ChangeLogClear, database::MessageKind::Information, "", 0}); }

void UiRecorder::AddChangeLogLine(std::string_view line) {
    events.push_back({Call::ChangeLogLine, database::MessageKind::Information, std::string(line), 0});
}

void UiRecorder::ShowHomologationBadges(bool visible) {
    events.push_back({Call::HomologationBadges, database::MessageKind::Information, "", visible ? 1 : 0});
}

std::vector<std::string> UiRecorder::StatusTexts(int panel) const {
    std::vector<std::string> texts;
    for (const Event& e : events) {
        if (e.call == Call::StatusText && e.value == panel) texts.push_back(e.text);
    }
    return texts;
}

std::vector<std::string> UiRecorder::ChangeLog() const {
    std::vector<std::string> lines;
    for (const Event& e : events) {
        // A clear drops the lines gathered so far, so only lines after the last clear count. Line
        // "a", clear, line "b" gives {"b"}.
        if (e.call == Call::ChangeLogClear) lines.clear();
        if (e.call == Call::ChangeLogLine) lines.push_back(e.text);
    }
    return lines;
}

void UiRecorder::ProcessMessages() {
    events.push_back({Call::ProcessMessages, database::MessageKind::Information, "", 0});
    ++process_count_;
    if (OnProcessMessages) OnProcessMessages(process_count_);
    // With InterruptAtRecord(3, f), a ProcessMessages before the third step does nothing, and the
    // first one after it runs f. The callback is moved out and cleared before it runs, so it fires
    // once even if it calls ProcessMessages itself. The yes goes ahead of any queued answers, so
    // the next question gets it. With n of 0, the first ProcessMessages fires.
    if (interrupt_ && step_count_ >= interrupt_at_) {
        const std::function<void()> interrupt = std::move(interrupt_);
        interrupt_ = nullptr;
        answers.push_front(true);
        interrupt();
    }
}

void UiRecorder::InterruptAtRecord(int n, std::function<void()> interrupt) {
    interrupt_at_ = n;
    interrupt_ = std::move(interrupt);
}

std::vector<UiRecorder::Event> UiRecorder::Of(Call call) const {
    std::vector<Event> out;
    for (const Event& e : events) {
        if (e.call == call) out.push_back(e);
    }
    return out;
}

}  // namespace testsupport
