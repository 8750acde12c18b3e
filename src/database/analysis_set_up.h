#pragma once

#include "database/inf_arquivo.h"
#include "database/per_body_data_source.h"
#include "database/rule_result.h"
#include "database/rule_tables_filler.h"

namespace database {

// What the checks of one file consult besides the file itself: the event rules of the
// support tables, and what only the court's service knows of the file's body and
// municipality (bidding events, bank accounts, officers and accountants, the delivery
// statement, the previous period's balances). Fills the in-memory rule tables, the
// tables AUX_CCBANCO and E100_SLDCNT_WS, and the previous-period state of the file.
//
// Everything runs in the data module's open transaction; nothing is committed here.
// A service, database or conversion failure raises with what was done before it kept.
class AnalysisSetUp : public RuleTablesFiller {
public:
    AnalysisSetUp(PerBodyDataSource& service, TInfArquivo& arquivo) : service_(service), arquivo_(arquivo) {}

    void PreencherTabelas(TPrincipalDM& dm) override;

    // [True, ""], or [False, why] when the previous period's balances were expected
    // and the service sent none.
    const OperationResult& Resultado() const { return resultado_; }

private:
    void CarregarRegrasDeEventos(TPrincipalDM& dm);
    void CarregarEventosMural(TPrincipalDM& dm, std::int32_t ano);
    void CarregarContasBancarias(TPrincipalDM& dm);
    void CarregarResponsaveis(TPrincipalDM& dm, std::int32_t ano);
    void CarregarExtrato(TPrincipalDM& dm);
    void CarregarSaldosAnteriores(TPrincipalDM& dm);
    void CarregarSaldosConsolidacao(TPrincipalDM& dm);

    PerBodyDataSource& service_;
    TInfArquivo& arquivo_;
    OperationResult resultado_{true, ""};
};

}  // namespace database
