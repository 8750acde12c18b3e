#pragma once

#include "mod_fp/fp_sub_register.h"
#include "objcomuns/field_layout.h"

namespace mod_fp {

// Register 042: a daily allowance paid to the employee (040) before it.
class TFP_REG042 : public FpSubRegister {
public:
    // Registers with FP_REG040 (after the payment register).
    TFP_REG042();

    std::string ClassName() const override { return "TFP_REG042"; }

    static const objcomuns::FieldLayout<TFP_REG042> kCamposFK[];
    static const objcomuns::FieldLayout<TFP_REG042> kCamposRegistro[];

private:
    // Each check below refuses the allowance with its own message.
    // Payment and act dates: real dates, not after the end of the declared period.
    void ValidaDataPagamento(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaDataAto(objcomuns::TZelvani2003Field& Sender, bool& Result);
    // The travel may neither start nor end before the date of its act.
    void ValidaInicioPeriodo(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaFimPeriodo(objcomuns::TZelvani2003Field& Sender, bool& Result);
};

// Created by the start-up routine after FP_REG999; null before.
extern TFP_REG042* FP_REG042;

}  // namespace mod_fp
