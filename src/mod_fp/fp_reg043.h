#pragma once

#include "mod_fp/fp_sub_register.h"
#include "objcomuns/field_layout.h"

namespace mod_fp {

// Register 043: the gratification and other-remuneration detail of the payment (041)
// before it. Its own identifier is stored beside the inherited one; the two are not compared.
class TFP_REG043 : public FpSubRegister {
public:
    // Registers with FP_REG041.
    TFP_REG043();

    std::string ClassName() const override { return "TFP_REG043"; }

    static const objcomuns::FieldLayout<TFP_REG043> kCamposFK[];
    static const objcomuns::FieldLayout<TFP_REG043> kCamposRegistro[];

private:
    // No check has a message of its own: an unknown type code only refuses the record.
    void ValidaGratificacaoFuncao(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaTotalGratificacaoFuncao(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaOutrasRemuneracoes(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaTotalOutrasRemuneracoes(objcomuns::TZelvani2003Field& Sender, bool& Result);
};

// Created by the start-up routine after FP_REG042; null before.
extern TFP_REG043* FP_REG043;

}  // namespace mod_fp
