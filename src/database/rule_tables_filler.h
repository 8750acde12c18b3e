#pragma once

namespace database {

class TPrincipalDM;

// The one way into the data module's in-memory rule tables (cdEventos, cdExptEventos,
// cdRegEventos, cdHP, cdReceitas, cdDespesas, cdOrdenadores, cdContadores, cdEventosMural,
// cdCCBanco, ...). The analysis set-up fills them from the support tables and the court's
// service; tests fill them from fixtures. The field checks only read the tables, so what
// filled them never reaches the checks.
//
// A filler stores rows the way the set-up stores them (script and exception accounts
// without their empty trailing levels, bank numbers normalised, event scripts in the
// set-up's order), because the checks' answers depend on it.
class RuleTablesFiller {
public:
    virtual ~RuleTablesFiller() = default;

    // Empties the tables the filler provides and fills them anew.
    virtual void PreencherTabelas(TPrincipalDM& dm) = 0;
};

}  // namespace database
