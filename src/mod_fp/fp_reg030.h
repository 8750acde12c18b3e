#pragma once

#include "mod_fp/fp_sub_register.h"
#include "objcomuns/field_layout.h"

namespace mod_fp {

// Register 030: a post of the budget unit's staffing plan. The situation check of a payment
// (041) looks the post's type up among the stored posts of the same unit and budget unit.
class TFP_REG030 : public FpSubRegister {
public:
    // Registers with FP_REG020 (before the employee register).
    TFP_REG030();

    std::string ClassName() const override { return "TFP_REG030"; }

    static const objcomuns::FieldLayout<TFP_REG030> kCamposFK[];
    static const objcomuns::FieldLayout<TFP_REG030> kCamposRegistro[];

private:
    // Each check below refuses the post; only the post type names the reason.
    void ValidaTipoCargo(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaTotalVagas(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaDataAto(objcomuns::TZelvani2003Field& Sender, bool& Result);
};

// Created by the start-up routine after FP_REG020; null before.
extern TFP_REG030* FP_REG030;

}  // namespace mod_fp
