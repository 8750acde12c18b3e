#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "database/user_interface.h"

namespace testsupport {

// The screen of a run nobody watches: questions are answered No, save dialogs are
// cancelled, and a message box is printed to stderr unless printBoxes is off (a fuzz
// campaign meets thousands of them).
class QuietScreen : public database::UserInterface {
public:
    explicit QuietScreen(bool printBoxes = true) : printBoxes_(printBoxes) {}

    void ShowMessage(database::MessageKind, std::string_view text) override {
        if (printBoxes_) std::fprintf(stderr, "message box: %.*s\n", static_cast<int>(text.size()), text.data());
    }
    bool AskYesNo(std::string_view, database::MessageKind) override { return false; }
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void StepProgress() override {}
    void SetStatusText(int, std::string_view) override {}
    void ProcessMessages() override {}
    void SetWaitCursor(bool) override {}
    std::optional<std::string> AskSaveFileName(const database::SaveDialogOptions&) override { return std::nullopt; }
    void ClearChangeLog() override {}
    void AddChangeLogLine(std::string_view) override {}
    void ShowHomologationBadges(bool) override {}

private:
    bool printBoxes_;
};

}  // namespace testsupport
