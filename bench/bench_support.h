#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string_view>

#include "database/user_interface.h"

namespace bench {

// The screen of a run nobody watches: a message box is printed, questions are answered No,
// save dialogs are cancelled.
class QuietScreen : public database::UserInterface {
public:
    void ShowMessage(database::MessageKind, std::string_view text) override {
        std::fprintf(stderr, "message box: %.*s\n", static_cast<int>(text.size()), text.data());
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
};

// The process's peak resident memory so far, in KiB.
inline long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Makes the process's peak resident memory start again from what it holds now, so that the
// peak of one phase can be told from that of the phases before it.
inline void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

}  // namespace bench
