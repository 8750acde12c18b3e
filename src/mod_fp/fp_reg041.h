#pragma once

#include "mod_fp/fp_sub_register.h"
#include "objcomuns/field_layout.h"

namespace mod_fp {

// Register 041: a payment of the employee (040) before it. Its details (043) inherit the
// employee's keys and the payment's type and date.
class TFP_REG041 : public FpSubRegister {
public:
    // Registers with FP_REG040 (before the allowance register).
    TFP_REG041();

    std::string ClassName() const override { return "TFP_REG041"; }

    static const objcomuns::FieldLayout<TFP_REG041> kCamposFK[];
    static const objcomuns::FieldLayout<TFP_REG041> kCamposRegistro[];

private:
    // The situation must exist and suit the type of the payment's post among the stored
    // posts of the same unit and budget unit. A failure is reported and counted, and the
    // payment is stored.
    void ValidaSituacao(objcomuns::TZelvani2003Field& Sender, bool& Result);
};

// Created by the start-up routine after FP_REG040; null before.
extern TFP_REG041* FP_REG041;

}  // namespace mod_fp
