#include "mod_fp/fp_reg020.h"

#include "database/run_globals.h"
#include "mod_fp/fp_reg010.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_NUMERIC;

TFP_REG020* FP_REG020 = nullptr;

const objcomuns::FieldLayout<TFP_REG020> TFP_REG020::kCamposFK[] = {
    {"F010_CODUG", "C\xF3" "d. da U.G.", 5, zlft_NUMERIC},
};

const objcomuns::FieldLayout<TFP_REG020> TFP_REG020::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "FILLER1", 1, zlft_ALPHA, false},
    {"F020_CODUO", "C\xF3" "digo da UO", 5, zlft_NUMERIC},
    {"F020_DESCRICAO", "Descri\xE7\xE3o da UO", 60, zlft_ALPHA, true, &TFP_REG020::ValidaConteudoASCII},
    {"F020_CODKRV", "C\xF3" "digo do KRV", 7, zlft_NUMERIC, true, &TFP_REG020::ValidaOrgao},
    {"FimReg", "Marca fim de registro", 1, zlft_ALPHA, false},
};

TFP_REG020::TFP_REG020() : FpSubRegister("020", 87, "F020_UO", FP_REG010) {
    objcomuns::DeclareFields(CamposFK, *this, kCamposFK);
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

void TFP_REG020::ValidaOrgao(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    if (database::Dm().ValidaOrgao(Sender.AsString())) return;
    Mensagem("\xD3rg\xE3o inexistente na listagem de \xF3rg\xE3os para o munic\xEDpio selecionado: \xD3rg\xE3o = " +
             Sender.AsString());
    Result = false;
}

}  // namespace mod_fp
