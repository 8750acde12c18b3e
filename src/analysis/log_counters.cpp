/*
 * Count bumps the count for level 0 or 1 and rewrites that level's panel with the grouped total;
 * Reset zeroes both counts and takes the panels to write to.
 */
#include "analysis/log_counters.h"

#include "objcomuns/number_format.h"

namespace analysis {

void LogCounters::Reset(StatusPanel erroPanel, StatusPanel alertaPanel) {
    qdeErro_ = 0;
    qdeAlerta_ = 0;
    erroPanel_ = erroPanel;
    alertaPanel_ = alertaPanel;
}

void LogCounters::Count(int tipoMensagem) {
    if (tipoMensagem == 0) {
        ++qdeErro_;
        erroPanel_.SetText("Erros: " + objcomuns::FormatGrouped(qdeErro_));
    } else if (tipoMensagem == 1) {
        ++qdeAlerta_;
        alertaPanel_.SetText("Alertas: " + objcomuns::FormatGrouped(qdeAlerta_));
    }
}

}  // namespace analysis
