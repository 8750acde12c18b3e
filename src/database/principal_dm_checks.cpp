// Checks of a budget-execution file as a whole, run on the work tables after its
// records were stored. They only answer; the end-of-file driver words the failures and
// the balance record words its duplicate.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "database/principal_dm.h"
#include "database/principal_frm.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/number_format.h"

namespace database {
namespace {

// Balance codes: 4901 and 4902 open a period (debit, credit), 4911 and 4912 close it.
constexpr std::string_view kUltimoCodigoInicial = "4902";
constexpr std::string_view kPrimeiroCodigoFinal = "4911";

fb::Query& Reopened(TPrincipalDM& dm, std::string_view name) {
    fb::Query& q = dm.NamedQuery(name);
    q.Close();
    q.Open();
    return q;
}

// Whether the query yields no row; the query is left closed.
bool NoRow(TPrincipalDM& dm, std::string_view name) {
    fb::Query& q = Reopened(dm, name);
    const bool empty = q.RecordCount() == 0;
    q.Close();
    return empty;
}

// An amount of the work tables, in cents; a sum over no row reads 0.
std::int64_t Cents(const fb::Query& q, std::string_view column) { return q.FieldByName(column).AsInt64(); }

}  // namespace

TotDCResult TPrincipalDM::ValidaTotDC() {
    fb::Query& q = Reopened(*this, "sqlResumoDC");
    const std::int64_t vD = Cents(q, "vd");
    const std::int64_t vC = Cents(q, "vc");
    q.Close();
    return {vD == vC && vD != 0, objcomuns::FormatCents(vD), objcomuns::FormatCents(vC), objcomuns::Currency::FromCents(vD),
            objcomuns::Currency::FromCents(vC)};
}

CheckResult TPrincipalDM::ValidaSaldosFinais() {
    // The running balances per unit are compared only once the chart's add up.
    CheckResult result;
    result.ok = NoRow(*this, "Aux_ChkSldFinal") && NoRow(*this, "Aux_ChkSldFinalUG");
    return result;
}

CheckResult TPrincipalDM::ValidaLOA_RP_DF() {
    fb::Query& receita = Reopened(*this, "sqlLOA_R_T");
    const std::int64_t receitaPrevista = Cents(receita, "SALDO");
    receita.Close();
    fb::Query& despesa = Reopened(*this, "sqlLOA_D_T");
    const std::int64_t despesaFixada = Cents(despesa, "SALDO");
    despesa.Close();
    return {receitaPrevista == despesaFixada, objcomuns::FormatCents(receitaPrevista),
            objcomuns::FormatCents(despesaFixada)};
}

bool TPrincipalDM::SaldoAnteriorCorreto() {
    if (principalFRM == nullptr) throw std::logic_error("Main window not created");
    const std::string& competencia = principalFRM->InfArquivo.Competencia.str();
    if (competencia >= "102" && competencia <= "113") return NoRow(*this, "Aux_ChkSldTransf");
    // January is compared with the budget law, which only carries the budget accounts.
    if (competencia == "101") return NoRow(*this, "Aux_ChkSldTransfJAN");
    return true;
}

RuleResult TPrincipalDM::JahExisteSaldo(std::string_view pUnidade, std::string_view pConta,
                                        std::string_view pCodigoSaldo) {
    // The query stays open after the answer.
    fb::Query& q = NamedQuery("Aux_SldCnt");
    q.Close();
    q.ParamByName("p_unidade").SetString(pUnidade);
    q.ParamByName("p_conta").SetString(pConta);
    q.Open();
    // Codes compare as text: up to 4902 an opening balance, from 4911 a closing one.
    // Debit and credit of the same kind conflict; opening and closing do not.
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string codigo = q.FieldByName("CODIGO").AsString();
        if (pCodigoSaldo <= kUltimoCodigoInicial && codigo <= kUltimoCodigoInicial) {
            return {true, "Já existe saldo inicial declarado para a conta, deve ser informado apenas um "
                          "registro de saldo inicial. Conta contábil = "_cp +
                              std::string(pConta) + ", Unidade = " + std::string(pUnidade), std::nullopt};
        }
        if (pCodigoSaldo >= kPrimeiroCodigoFinal && codigo >= kPrimeiroCodigoFinal) {
            return {true, "Já existe saldo final declarado para a conta, deve ser informado apenas um "
                          "registro de saldo final. Conta contábil = "_cp +
                              std::string(pConta) + ", Unidade = " + std::string(pUnidade), std::nullopt};
        }
    }
    return {false, "", std::nullopt};
}

}  // namespace database
