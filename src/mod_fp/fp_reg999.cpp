#include "mod_fp/fp_reg999.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_NUMERIC;

TFP_REG999* FP_REG999 = nullptr;

// Columns 1 to 14; column 14 is also the end mark the driver tests.
const objcomuns::FieldLayout<TFP_REG999> TFP_REG999::kCamposRegistro[] = {
    {"FP999_TIPOREGISTRO", "TipoRegistro", 3, zlft_NUMERIC},
    {"FP999_SEQUENCIAL", "Sequencial", 10, zlft_NUMERIC},
    {"FP999_MARCADEFIMDEARQUIVO", "Marca De Fim De Arquiivo", 1, zlft_ALPHA},
};

TFP_REG999::TFP_REG999(objcomuns::TAnalisadorRegistroPC2003& pai) {
    TipoRegistro = "999";
    TamanhoRegistro = 14;
    objcomuns::DeclareFields<TFP_REG999>(CamposRegistro, *this, kCamposRegistro);
    // A handler that does nothing: the record is taken and dropped.
    OnProcessaRegistro = [](const std::string&, std::int32_t, std::string_view) {
        return std::optional<objcomuns::RecordResult>();
    };
    pai.AdicionaSubRegistro(this);
}

}  // namespace mod_fp
