#include "analysis/run_display.h"

#include "database/user_interface.h"
#include "objcomuns/number_format.h"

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

void IncGauge(const ProgressGauge& gauge, const StatusPanel& panel, int& itemGauge) {
    gauge.Step();
    ++itemGauge;
    panel.SetText("Processando item " + objcomuns::FormatGrouped(itemGauge));
    database::Ui().ProcessMessages();
}

bool ConfirmaInterrupcao() {
    return database::Ui().AskYesNo("Tem certeza de que deseja interromper o processamento?", database::MessageKind::Warning);
}

}  // namespace analysis
