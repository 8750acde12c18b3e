/*
 * Keeps the batch bookkeeping of a budget-execution run in the file-information record.
 * IniciaLotes clears it before a run, and AbreLote starts a batch with its declared sum.
 * CabeNasSomas and AcumulaNoLote add each entry's amount to the open batch's debit or credit sum.
 * FechaLote compares those sums with the declared one and adds them to the closed-batch totals,
 * which the end-of-file checks later compare with the entries' totals.
 */
#include "mod_exec/exec_batch.h"

#include <optional>
#include <string>

#include "objcomuns/cp1252.h"
#include "objcomuns/number_format.h"

namespace mod_exec {
namespace {

// Formats an amount from its count of ten-thousandths, the form FormatMoney takes.
std::string Valor(objcomuns::Currency valor) { return objcomuns::FormatMoney(valor.TenThousandths()); }

// Only the exact text "C" counts as a credit; "D", a blank or any other text is treated as a
// debit.
bool Credito(std::string_view operacao) { return operacao == "C"; }

}  // namespace

void IniciaLotes(database::TInfArquivo& arquivo) {
    arquivo.DeclarandoSaldos = true;
    arquivo.ArquivoEncerrado = false;
    arquivo.Lote_Id = database::kLoteIdNaoIniciado;
    arquivo.Lote_TotAcumD = {};
    arquivo.Lote_TotAcumC = {};
}

void FechaLote(database::TInfArquivo& arquivo, objcomuns::TAnalisadorRegistroPC2003& modulo) {
    // There is nothing to close before the first 090 of the run, because IniciaLotes left Lote_Id
    // at the not-started mark. So the trailer of a file without batches adds nothing to the
    // totals.
    if (arquivo.Lote_Id == database::kLoteIdNaoIniciado) return;

    const objcomuns::Currency debito = arquivo.Lote_AcumD;
    const objcomuns::Currency credito = arquivo.Lote_AcumC;
    // There are three outcomes: both sums equal the declared sum; debit and credit differ from
    // each other; or they agree with each other but not with the declared sum. Example: declared
    // 100 with D 100 and C 90 gives the D/C message, and D 90 with C 90 gives the sum message.
    if (debito == arquivo.Lote_Valor && credito == arquivo.Lote_Valor) {
        // The batch agrees with its entries.
    } else if (debito != credito) {
        modulo.Log("No lote de lançamento identificado como "_cp + arquivo.Lote_Id.str() +
                       " o total do débito difere do total do crédito: D = "_cp + Valor(debito) +
                       " C = " + Valor(credito),
                   objcomuns::kLogError);
    } else {
        modulo.Log("No lote de lançamento identificado como "_cp + arquivo.Lote_Id.str() +
                       " o valor informado do somatório D/C difere do débito/crédito dos lançamentos "
                       "correspondentes: Somatório = "_cp + Valor(arquivo.Lote_Valor) + " D = " + Valor(debito) +
                       " C = " + Valor(credito),
                   objcomuns::kLogError);
    }
    // These are added whatever the outcome above, so the closed-batch totals follow the entries'
    // sums even for a batch just reported.
    arquivo.Lote_TotAcumD += debito;
    arquivo.Lote_TotAcumC += credito;
}

void AbreLote(database::TInfArquivo& arquivo, std::string_view id, std::string_view unidade, std::string_view data,
              objcomuns::Currency valor) {
    arquivo.Lote_Id = id;
    arquivo.Lote_Unidade = unidade;
    arquivo.Lote_Data = data;
    arquivo.Lote_Valor = valor;
    // The entry sums restart at zero for each batch. The closed-batch totals are not touched here,
    // so they keep accumulating across batches.
    arquivo.Lote_AcumD = {};
    arquivo.Lote_AcumC = {};
}

bool CabeNasSomas(const database::TInfArquivo& arquivo, std::string_view operacao, objcomuns::Currency valor) {
    using objcomuns::Currency;
    const bool credito = Credito(operacao);
    // Currency::Sum yields no value when the sum would overflow. Example: with Lote_AcumD at 50
    // and valor 20, first 50+20 must fit, then Lote_TotAcumD+70.
    const std::optional<Currency> lote = Currency::Sum(credito ? arquivo.Lote_AcumC : arquivo.Lote_AcumD, valor);
    if (!lote) return false;
    // The closed batches' total takes the open batch's sum when the batch closes.
    return Currency::Sum(credito ? arquivo.Lote_TotAcumC : arquivo.Lote_TotAcumD, *lote).has_value();
}

// Adds with no overflow check of its own. It picks the sum by the same "C" rule as CabeNasSomas,
// so a passing check covers this addition.
void AcumulaNoLote(database::TInfArquivo& arquivo, std::string_view operacao, objcomuns::Currency valor) {
    (Credito(operacao) ? arquivo.Lote_AcumC : arquivo.Lote_AcumD) += valor;
}

}  // namespace mod_exec
