#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "database/user_interface.h"

namespace shell {

// The screen while an analysis runs. The drivers step the progress bar, rewrite the text
// panel and let window messages through after every record; painting and dispatching that
// often costs more than the record itself. This screen keeps the latest bar position and
// panel texts and hands them, with the pending window messages, to the real screen at most
// once per interval. Boxes and questions go straight through, after what is pending.
// While it lives it is database::userInterface; the screen before it comes back after.
class RunScreen : public database::UserInterface {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    RunScreen(database::UserInterface& inner, int progressMax, std::chrono::milliseconds interval,
              Clock clock = std::chrono::steady_clock::now);
    ~RunScreen() override;
    RunScreen(const RunScreen&) = delete;
    RunScreen& operator=(const RunScreen&) = delete;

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

    // Hands what is pending to the real screen now.
    void Flush();

private:
    database::UserInterface& inner_;
    database::UserInterface* previous_;
    std::chrono::milliseconds interval_;
    Clock clock_;
    std::chrono::steady_clock::time_point last_;
    int max_;
    int position_ = 0;
    bool positionPending_ = false;
    std::array<std::optional<std::string>, 3> panels_;
};

}  // namespace shell
