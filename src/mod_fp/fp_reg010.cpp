/*
 * Defines the unit register 010, which sits under the header module. The constructor hands its
 * type, length, table and parent to FpSubRegister and declares the record fields. A unit whose
 * body differs from the one chosen is refused. A bad CNPJ is only reported.
 */
#include "mod_fp/fp_reg010.h"

#include "database/check_digits.h"
#include "analysis/run_globals.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_NUMERIC;

TFP_REG010* FP_REG010 = nullptr;

const objcomuns::FieldLayout<TFP_REG010> TFP_REG010::kCamposRegistro[] = {
    {"TipoRegistro", "TipoRegistro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "FILLER1", 1, zlft_ALPHA, false},
    {"F010_CODUG", "Código da UG"_cp, 5, zlft_NUMERIC},
    {"F010_DESCRICAO", "Descrição da UG"_cp, 60, zlft_ALPHA, true, &TFP_REG010::ValidaConteudoASCII},
    {"F010_TIPO", "Tipo da UG", 2, zlft_NUMERIC},
    {"F010_CODKRV", "Código do KRV"_cp, 7, zlft_NUMERIC, true, &TFP_REG010::ValidaOrgaoUG},
    {"FILLER2", "FILLER2", 1, zlft_ALPHA, false},
    {"F010_CNPJ", "CNPJ da UG", 14, zlft_NUMERIC, true, &TFP_REG010::ValidaCNPJ},
    {"FimReg", "Marca do fim de registro", 1, zlft_ALPHA, false},
};

// The table name carries a trailing blank, as the module has always declared it; the
// database ignores it.
TFP_REG010::TFP_REG010() : FpSubRegister("010", 104, "F010_UG ", FP_REG000) {
    // There are no key fields, because the root passes none down. The widths add up to 104
    // (3+10+1+5+60+2+7+1+14+1), ending at the end-mark column.
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

void TFP_REG010::ValidaOrgaoUG(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // A passing rule leaves Result as it came in, so an earlier refusal is kept.
    if (analysis::Dm().ValidaOrgaoUG(Sender.AsString())) return;
    Mensagem("Orgão diferente da unidade gestora selecionada no início da análise: Órgão = "_cp +
             Sender.AsString());
    Result = false;
}

// Result is never touched, so a failed check cannot refuse the unit. The message is the rule's own
// text.
void TFP_REG010::ValidaCNPJ(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    // ditCGC selects the company-number form of the shared check-digit routine.
    const database::RuleResult cnpj = database::ValidaCGCCPF(Sender.AsString(), database::TDocIDTipo::ditCGC);
    if (!cnpj.verdict) Mensagem(cnpj.message);
}

}  // namespace mod_fp
