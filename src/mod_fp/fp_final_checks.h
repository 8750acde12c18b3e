#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/run_display.h"

namespace database {
class TPrincipalDM;
}
namespace fb {
class Query;
}

namespace mod_fp {

// What the final checks use of the run that calls them.
struct ChecagemFinalContexto {
    // Logs a finding against the root module, so the entry shows the last record read and
    // the type 000; it is counted like any other message.
    std::function<void(const std::string& Mensagem, int tipoMensagem)> Log;
    // One progress step: the bar, the running item count in the text panel, and the pending
    // window messages (where an interrupt request comes in).
    std::function<void()> IncGauge;
    // The user asked the run to stop.
    std::function<bool()> Interrompido;
    // The text panel, which shows each stage's caption until its first progress step.
    analysis::StatusPanel Painel;
};

// The cross-checks of a payroll file as a whole, run on its stored work tables after the
// last record: body codes against the municipality's bodies and used by one unit only, the
// PIS/PASEP of active employees, one person per CPF, employees without financial data, one
// CPF per PIS/PASEP and the number of entries per CPF.
//
// Eight stages, each a main query on the data module's sqlCollectInfo, read row by row as its
// rows are visited (memory stays flat in the number of employees), and per-row queries. Every value taken from a row goes into the
// per-row statement as a bound parameter: a NULL (a blank code or CPF the registers allow)
// matches nothing instead of breaking the statement. Each per-row statement is prepared
// once and run again for every row: stages that alternate statements row by row would
// otherwise prepare one anew per query, which costs more than running it.
//
// An interruption stops the current stage after its current row; after stages 2 to 7 it
// ends the phase. A database error is not caught: it ends the phase and reaches the caller.
class TChecagemFinalFP {
public:
    TChecagemFinalFP(database::TPrincipalDM& dm, ChecagemFinalContexto contexto);
    ~TChecagemFinalFP();
    TChecagemFinalFP(const TChecagemFinalFP&) = delete;
    TChecagemFinalFP& operator=(const TChecagemFinalFP&) = delete;

    void Executar();

private:
    using Valores = std::vector<std::optional<std::string>>;

    // Stage 1 needs the municipality of the stored header; without one (the header was
    // refused, or its municipality is blank) there is nothing to compare with and the
    // stage does nothing more.
    void CodigosDeUGNoMunicipio();
    void CodigoExclusivoDaUG();
    void CodigoExclusivoDaUO();
    void PISPASEPDeAtivos();
    void ConsistenciaDeCPF();
    void ConsistenciaFinanceira();
    void ConsistenciaDePISPASEP();
    void MaximoDeEntradas();

    // The stage's main query on sqlCollectInfo, opened with the wait pointer on its first
    // row. restaurarCursor false leaves the wait pointer for the next stage to restore.
    fb::Query& AbrirPrincipal(std::string_view sql, const Valores& valores = {}, bool restaurarCursor = true);
    // A per-row query, fetched whole; the caller reads it, then closes it.
    fb::Query& AbrirPorLinha(std::string_view sql, const Valores& valores);
    // Rows are visited while there are rows and the user has not asked to stop.
    bool Continua(const fb::Query& q) const;
    void Erro(const std::string& mensagem) const;

    database::TPrincipalDM& dm_;
    ChecagemFinalContexto contexto_;
    // The per-row statements by their text, each prepared on first use.
    std::map<std::string_view, std::unique_ptr<fb::Query>, std::less<>> porLinha_;
};

}  // namespace mod_fp
