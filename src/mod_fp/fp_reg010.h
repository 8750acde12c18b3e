#pragma once

#include "mod_fp/fp_sub_register.h"
#include "objcomuns/field_layout.h"

namespace mod_fp {

// Register 010: a managing unit (UG) of the body that delivers the payroll file. Hangs under
// the header module; its budget units (020) inherit its unit code.
class TFP_REG010 : public FpSubRegister {
public:
    // Registers with FP_REG000.
    TFP_REG010();

    std::string ClassName() const override { return "TFP_REG010"; }

    static const objcomuns::FieldLayout<TFP_REG010> kCamposRegistro[];

private:
    // The unit's body must be the one chosen for the analysis, where that rule applies;
    // otherwise the record is refused.
    void ValidaOrgaoUG(objcomuns::TZelvani2003Field& Sender, bool& Result);
    // A wrong CNPJ is reported and counted, but the unit is stored.
    void ValidaCNPJ(objcomuns::TZelvani2003Field& Sender, bool& Result);
};

// Created by the start-up routine after FP_REG000; null before.
extern TFP_REG010* FP_REG010;

}  // namespace mod_fp
