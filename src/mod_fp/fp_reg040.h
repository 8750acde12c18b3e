#pragma once

#include "mod_fp/fp_sub_register.h"
#include "objcomuns/field_layout.h"

namespace mod_fp {

// Register 040: an employee of the budget unit. His payments (041) and daily allowances
// (042) inherit the unit, the budget unit and his identifier.
class TFP_REG040 : public FpSubRegister {
public:
    // Registers with FP_REG020 (after the post register).
    TFP_REG040();

    std::string ClassName() const override { return "TFP_REG040"; }

    static const objcomuns::FieldLayout<TFP_REG040> kCamposFK[];
    static const objcomuns::FieldLayout<TFP_REG040> kCamposRegistro[];

private:
    // Runs at the birth date's place but checks the CPF; a wrong CPF is reported and counted,
    // and the employee is stored.
    void ValidaCPF(objcomuns::TZelvani2003Field& Sender, bool& Result);
    // Eleven zeros pass here (the final checks look at them again); any other wrong number
    // is reported and counted, and the employee is stored.
    void ValidaPISPASEP(objcomuns::TZelvani2003Field& Sender, bool& Result);
};

// Created by the start-up routine after FP_REG030; null before.
extern TFP_REG040* FP_REG040;

}  // namespace mod_fp
