/*
 * Implements the buffering screen. SetProgressPosition, StepProgress and SetStatusText only record
 * the latest values, and Flush hands them to the inner screen once each. ProcessMessages does this
 * only when the clock shows that a full interval has passed since its last pass. Every box,
 * question and save dialog flushes first, so the user sees the current bar and texts behind it.
 * The constructor makes this object the global screen and the destructor flushes and puts back the
 * previous one, so nested screens need to end in reverse order of creation.
 */
#include "shell/run_screen.h"

namespace shell {

// last_ starts at construction, so the first ProcessMessages call that reaches the real screen
// comes only after a whole interval.
RunScreen::RunScreen(database::UserInterface& inner, int progressMax, std::chrono::milliseconds interval, Clock clock)
    : inner_(inner),
      previous_(database::userInterface),
      interval_(interval),
      clock_(std::move(clock)),
      last_(clock_()),
      max_(progressMax) {
    database::userInterface = this;
}

RunScreen::~RunScreen() {
    Flush();
    database::userInterface = previous_;
}

void RunScreen::Flush() {
    if (positionPending_) inner_.SetProgressPosition(position_);
    positionPending_ = false;
    // Each panel is sent and cleared, so a text goes out once; a panel not rewritten since the
    // last flush is not sent again.
    for (std::size_t panel = 0; panel < panels_.size(); ++panel) {
        if (panels_[panel]) inner_.SetStatusText(static_cast<int>(panel), *panels_[panel]);
        panels_[panel].reset();
    }
}

void RunScreen::ShowMessage(database::MessageKind kind, std::string_view text) {
    Flush();
    inner_.ShowMessage(kind, text);
}

bool RunScreen::AskYesNo(std::string_view text, database::MessageKind kind) {
    Flush();
    return inner_.AskYesNo(text, kind);
}

void RunScreen::SetProgressMax(int max) {
    max_ = max;
    inner_.SetProgressMax(max);
}

void RunScreen::SetProgressPosition(int position) {
    position_ = position;
    positionPending_ = true;
}

void RunScreen::StepProgress() {
    // The bar wraps instead of stopping: with max_ 3 the positions run 1, 2, 3, 1, 2.
    if (position_ >= max_) position_ = 0;
    ++position_;
    positionPending_ = true;
}

void RunScreen::SetStatusText(int panel, std::string_view text) {
    // Only panels 0 to 2 exist; any other index is dropped without error.
    if (panel < 0 || panel >= static_cast<int>(panels_.size())) return;
    panels_[static_cast<std::size_t>(panel)] = std::string(text);
}

void RunScreen::ProcessMessages() {
    const auto now = clock_();
    // With a 200 ms interval, a call 150 ms after the last pass returns here, before flushing or
    // dispatching.
    if (now - last_ < interval_) return;
    last_ = now;
    Flush();
    inner_.ProcessMessages();
}

void RunScreen::SetWaitCursor(bool waiting) { inner_.SetWaitCursor(waiting); }
void RunScreen::ClearChangeLog() { inner_.ClearChangeLog(); }
void RunScreen::AddChangeLogLine(std::string_view line) { inner_.AddChangeLogLine(line); }
void RunScreen::ShowHomologationBadges(bool visible) { inner_.ShowHomologationBadges(visible); }

std::optional<std::string> RunScreen::AskSaveFileName(const database::SaveDialogOptions& dialog) {
    Flush();
    return inner_.AskSaveFileName(dialog);
}

}  // namespace shell
