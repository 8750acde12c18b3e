/*
 * Sends status text and progress moves to the user interface, and does nothing when the panel has
 * no index or the gauge is unassigned.
 */
#include "database/run_display.h"

#include "database/user_interface.h"

namespace database {

void StatusPanel::SetText(std::string_view text) const {
    if (index_) Ui().SetStatusText(*index_, text);
}

void ProgressGauge::SetPosition(int position) const {
    if (assigned_) Ui().SetProgressPosition(position);
}

void ProgressGauge::Step() const {
    if (assigned_) Ui().StepProgress();
}

}  // namespace database
