#pragma once

#include "analysis/run_display.h"

namespace analysis {

// The error and alert counts of an analysis run. Both drivers count every message of
// level 0 and 1, whether or not their log writes it, and show the counts as they grow.
class LogCounters {
public:
    void Reset(StatusPanel erroPanel, StatusPanel alertaPanel);

    // Level 0 adds an error ("Erros: n" on the error panel), level 1 an alert ("Alertas: n"
    // on the alert panel), n written "###,###,##0"; other levels change nothing.
    void Count(int tipoMensagem);

    int QdeErro() const { return qdeErro_; }
    int QdeAlerta() const { return qdeAlerta_; }

private:
    int qdeErro_ = 0;
    int qdeAlerta_ = 0;
    StatusPanel erroPanel_;
    StatusPanel alertaPanel_;
};

}  // namespace analysis
