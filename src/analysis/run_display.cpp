/*
 * Forwards panel text and progress-bar calls to the shared user interface, and does nothing for a
 * panel or bar that was not assigned.
 */
#include "analysis/run_display.h"

#include "database/user_interface.h"

namespace analysis {

void StatusPanel::SetText(std::string_view text) const {
    if (index_) database::Ui().SetStatusText(*index_, text);
}

void ProgressGauge::SetPosition(int position) const {
    if (assigned_) database::Ui().SetProgressPosition(position);
}

void ProgressGauge::Step() const {
    if (assigned_) database::Ui().StepProgress();
}

}  // namespace analysis
