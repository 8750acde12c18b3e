#pragma once

#include "mod_fp/fp_sub_register.h"
#include "objcomuns/field_layout.h"

namespace mod_fp {

// Register 020: a budget unit (UO) of the unit (010) before it. Its posts (030) and
// employees (040) inherit the unit and budget-unit codes.
class TFP_REG020 : public FpSubRegister {
public:
    // Registers with FP_REG010.
    TFP_REG020();

    std::string ClassName() const override { return "TFP_REG020"; }

    static const objcomuns::FieldLayout<TFP_REG020> kCamposFK[];
    static const objcomuns::FieldLayout<TFP_REG020> kCamposRegistro[];

private:
    // The body must be one of the chosen municipality that the body rule admits; otherwise
    // the record is refused.
    void ValidaOrgao(objcomuns::TZelvani2003Field& Sender, bool& Result);
};

// Created by the start-up routine after FP_REG010; null before.
extern TFP_REG020* FP_REG020;

}  // namespace mod_fp
