#include "analysis/run_display.h"

#include "database/user_interface.h"
#include "objcomuns/number_format.h"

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

void IncGauge(const ProgressGauge& gauge, const StatusPanel& panel, int& itemGauge) {
    gauge.Step();
    ++itemGauge;
    panel.SetText("Processando item " + objcomuns::FormatGrouped(itemGauge));
    Ui().ProcessMessages();
}

bool ConfirmaInterrupcao() {
    return Ui().AskYesNo("Tem certeza de que deseja interromper o processamento?", MessageKind::Warning);
}

}  // namespace database
