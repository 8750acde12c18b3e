/*
 * Defines the post register 030, which sits under 020 and inherits the unit and budget-unit codes.
 * Its record fields run to column 106 (3+10+1+5+60+1+2+5+10+8+1). Each of the three checks refuses
 * the record when the data module's rule fails. Only the post-type check writes its own message.
 */
#include "mod_fp/fp_reg030.h"

#include "analysis/run_globals.h"
#include "mod_fp/fp_reg020.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

TFP_REG030* FP_REG030 = nullptr;

const objcomuns::FieldLayout<TFP_REG030> TFP_REG030::kCamposFK[] = {
    {"F010_CODUG", "Cód. da U.G."_cp, 5, zlft_NUMERIC},
    {"F020_CODUO", "Cód. da U.O."_cp, 5, zlft_NUMERIC},
};

const objcomuns::FieldLayout<TFP_REG030> TFP_REG030::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"Filler01", "", 1, zlft_ALPHA, false},
    {"F030_CODCARGO", "Código do Cargo"_cp, 5, zlft_NUMERIC},
    {"F030_DESCRICAO", "Descrição do Cargo"_cp, 60, zlft_ALPHA, true, &TFP_REG030::ValidaConteudoASCII},
    {"Filler02", "", 1, zlft_ALPHA, false},
    {"F030_TPCARGO", "Tipo do Cargo", 2, zlft_NUMERIC, true, &TFP_REG030::ValidaTipoCargo},
    {"F030_VAGAS", "Total de Vagas", 5, zlft_NUMERIC, true, &TFP_REG030::ValidaTotalVagas},
    {"F030_NUMATO", "Número do Ato"_cp, 10, zlft_ALPHA, true, &TFP_REG030::ValidaConteudoASCII},
    {"F030_DTATO", "Data do Ato", 8, zlft_DATE, true, &TFP_REG030::ValidaDataAto},
    {"MARCADEFIMDEREGISTRO", "Marca de Fim de Registro", 1, zlft_ALPHA, false},
};

// Registered before 040 with the same parent, so the parent tries this module first.
TFP_REG030::TFP_REG030() : FpSubRegister("030", 106, "F030_LOT", FP_REG020) {
    objcomuns::DeclareFields(CamposFK, *this, kCamposFK);
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

// The failing post type is put into the message, so the log shows the value that was refused.
void TFP_REG030::ValidaTipoCargo(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    if (analysis::Dm().ValidaTipoCargo(Sender.AsString())) return;
    Mensagem("O Tipo do Cargo indicado é inválido: Tipo do Cargo = "_cp + Sender.AsString());
    Result = false;
}

void TFP_REG030::ValidaTotalVagas(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // No message is written here. Whether the data module reports anything is outside this module.
    if (!analysis::Dm().ValidaTotalVagas(Sender.AsString())) Result = false;
}

void TFP_REG030::ValidaDataAto(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // This is the general date check of the data module, with no period bound, unlike the
    // allowance dates of 042.
    if (!analysis::Dm().ValidaEData(Sender.AsString())) Result = false;
}

}  // namespace mod_fp
