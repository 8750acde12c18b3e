#pragma once

#include "objcomuns/field_layout.h"
#include "objcomuns/register_module.h"

namespace mod_fp {

// The trailer register 999 of a payroll file. Its records are accepted and never looked
// at: not loaded, checked nor stored, so a missing or wrong trailer goes unreported.
class TFP_REG999 : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    // Registers with its parent, the header module.
    explicit TFP_REG999(objcomuns::TAnalisadorRegistroPC2003& pai);

    std::string ClassName() const override { return "TFP_REG999"; }

    static const objcomuns::FieldLayout<TFP_REG999> kCamposRegistro[];
};

// Created by the start-up routine after FP_REG000; null before.
extern TFP_REG999* FP_REG999;

}  // namespace mod_fp
