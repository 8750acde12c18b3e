/*
 * Defines the budget-unit register 020, which sits under 010. Its single key, F010_CODUG, takes
 * the unit's field of the same name when records are handed down. The record is refused when the
 * data module does not admit its body for the chosen municipality.
 */
#include "mod_fp/fp_reg020.h"

#include "analysis/run_globals.h"
#include "mod_fp/fp_reg010.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_NUMERIC;

TFP_REG020* FP_REG020 = nullptr;

const objcomuns::FieldLayout<TFP_REG020> TFP_REG020::kCamposFK[] = {
    {"F010_CODUG", "Cód. da U.G."_cp, 5, zlft_NUMERIC},
};

const objcomuns::FieldLayout<TFP_REG020> TFP_REG020::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "FILLER1", 1, zlft_ALPHA, false},
    {"F020_CODUO", "Código da UO"_cp, 5, zlft_NUMERIC},
    {"F020_DESCRICAO", "Descrição da UO"_cp, 60, zlft_ALPHA, true, &TFP_REG020::ValidaConteudoASCII},
    {"F020_CODKRV", "Código do KRV"_cp, 7, zlft_NUMERIC, true, &TFP_REG020::ValidaOrgao},
    {"FimReg", "Marca fim de registro", 1, zlft_ALPHA, false},
};

TFP_REG020::TFP_REG020() : FpSubRegister("020", 87, "F020_UO", FP_REG010) {
    // The key goes into CamposFK, not the record fields, so FKByName finds it and the copied keys
    // stay apart from the fields read from the line.
    objcomuns::DeclareFields(CamposFK, *this, kCamposFK);
    // The widths add up to 87 (3+10+1+5+60+7+1), matching the length passed above.
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

void TFP_REG020::ValidaOrgao(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // Success returns without touching Result, so only a failure changes it.
    if (analysis::Dm().ValidaOrgao(Sender.AsString())) return;
    Mensagem("Órgão inexistente na listagem de órgãos para o município selecionado: Órgão = "_cp +
             Sender.AsString());
    Result = false;
}

}  // namespace mod_fp
