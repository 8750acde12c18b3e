/*
 * Defines the payment register 041, which sits under 040 and inherits the unit, budget-unit and
 * employee-identifier keys. Its fields end at column 118 (3+10+1+1+8+six amounts of
 * 12+2+1+1+2+5+12). The situation check combines two inherited keys with the record's own post
 * code. A failed check is reported but never sets Result.
 */
#include "mod_fp/fp_reg041.h"

#include "analysis/run_globals.h"
#include "mod_fp/fp_reg040.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

TFP_REG041* FP_REG041 = nullptr;

const objcomuns::FieldLayout<TFP_REG041> TFP_REG041::kCamposFK[] = {
    {"F010_CODUG", "Cód. da U.G."_cp, 5, zlft_NUMERIC},
    {"F020_CODUO", "Cód. da U.O."_cp, 5, zlft_NUMERIC},
    {"F040_IDENTIFICADOR", "Identificador", 5, zlft_NUMERIC},
};

// Amounts are cents, stored as their digits. The fields end at column 118; column 119 is
// the end mark and has no field.
const objcomuns::FieldLayout<TFP_REG041> TFP_REG041::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"filler01", "", 1, zlft_ALPHA, false},
    {"F041_TPPAGAMENTO", "Tipo do Pagamento", 1, zlft_NUMERIC},
    {"F041_DATAPAGAMENTO", "Data do Pagamento", 8, zlft_DATE},
    {"F041_REMUNERACAOBASE", "Remuneração Base/Diarias"_cp, 12, zlft_NUMERIC},
    {"F041_GRATIFICACAO", "Gratificação de função"_cp, 12, zlft_NUMERIC},
    {"F041_OUTRASREMUNERACOES", "Outras Remunerações"_cp, 12, zlft_NUMERIC},
    {"F041_TOTALDESCONTOS", "Total de Descontos", 12, zlft_NUMERIC},
    {"F041_CONTRIBPREVIDENCIARIA", "Contribuição Previdenciária"_cp, 12, zlft_NUMERIC},
    {"F041_IRRF", "IRRF", 12, zlft_NUMERIC},
    {"F041_DEPIR", "Dependentes I.R.", 2, zlft_NUMERIC},
    {"F041_PAGAMENTOFUNDEF", "Pagamento FUNDEF", 1, zlft_NUMERIC},
    {"filler02", "", 1, zlft_ALPHA, false},
    {"F041_SITUACAO", "Situação"_cp, 2, zlft_NUMERIC, true, &TFP_REG041::ValidaSituacao},
    {"F030_CODCARGO", "Cod. Cargo", 5, zlft_NUMERIC},
    {"F041_NUMPROC", "Número Processo KRV"_cp, 12, zlft_NUMERIC},
};

// Registered before 042 under FP_REG040, so the employee module offers a record to payments first.
TFP_REG041::TFP_REG041() : FpSubRegister("041", 119, "F041_INFPAG", FP_REG040) {
    objcomuns::DeclareFields(CamposFK, *this, kCamposFK);
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

void TFP_REG041::ValidaSituacao(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    // The unit and budget unit come from the keys copied down from the employee, while the post
    // code is the record's own F030_CODCARGO field. Both must be loaded before this runs.
    const database::RuleResult situacao = analysis::Dm().ValidaFPSituacaoFuncionario(
        Sender.AsString(), FKByName("F010_CODUG")->AsString(), FKByName("F020_CODUO")->AsString(),
        FieldByName("F030_CODCARGO")->AsString());
    // Result is left alone, so even a situation that does not fit the post still lets the payment
    // be stored.
    if (!situacao.verdict) Mensagem(situacao.message);
}

}  // namespace mod_fp
