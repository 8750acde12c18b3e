#include "mod_fp/fp_keys.h"

#include <stdexcept>

namespace mod_fp {

void CopiaChaves(const objcomuns::TAnalisadorRegistroPC2003& pai, objcomuns::TAnalisadorRegistroPC2003& filho) {
    for (objcomuns::TZelvani2003Field& chave : filho.CamposFK) {
        const objcomuns::TZelvani2003Field* origem = pai.FKByName(chave.FieldName);
        if (origem == nullptr) origem = pai.FieldByName(chave.FieldName);
        if (origem == nullptr) {
            throw std::logic_error("Key field " + chave.FieldName + " of register " + filho.TipoRegistro +
                                   " has no source in register " + pai.TipoRegistro);
        }
        // The text as it stands, whatever its length: a copied key is written as loaded.
        chave.FieldData = origem->FieldData;
    }
}

}  // namespace mod_fp
