#pragma once

#include <optional>
#include <string_view>

namespace analysis {

// A status-bar panel handed to a long operation (panel 0, 1 or 2 of the screen), or none.
// The drivers receive their progress text and counter panels this way and write to them
// only when the caller gave them.
class StatusPanel {
public:
    StatusPanel() = default;
    explicit StatusPanel(int index) : index_(index) {}

    bool Assigned() const { return index_.has_value(); }
    // Shows the text on the screen's panel; nothing when no panel was given.
    void SetText(std::string_view text) const;

private:
    std::optional<int> index_;
};

// The screen's progress bar handed to a long operation, or none.
class ProgressGauge {
public:
    ProgressGauge() = default;
    static ProgressGauge Screen() { return ProgressGauge(true); }

    bool Assigned() const { return assigned_; }
    // Nothing when no bar was given.
    void SetPosition(int position) const;
    // One step, starting again from 0 when the bar stands at its maximum.
    void Step() const;

private:
    explicit ProgressGauge(bool assigned) : assigned_(assigned) {}

    bool assigned_ = false;
};

}  // namespace analysis
