#pragma once

#include "objcomuns/register_module.h"

namespace mod_fp {

// How a payroll record inherits the keys of the records above it in the file: before a
// parent module hands a record down, every key field (CamposFK) of the sub-module that takes
// it receives the current text of the parent's field of the same name (letter case aside),
// taken from the parent's own key fields when it has one of that name, otherwise from its
// record fields. So each stored row carries the keys of the latest record of every ancestor
// type, and a key passes unchanged through the levels in between.
//
// A parent's handler hands records down as
//     return RepassaSubRegistro(tipo, sequencia, dados,
//                               [this](auto& sub) { CopiaChaves(*this, sub); });
//
// A key field the parent cannot fill is a fault of the layouts, not of the file:
// std::logic_error naming the field and both record types.
void CopiaChaves(const objcomuns::TAnalisadorRegistroPC2003& pai, objcomuns::TAnalisadorRegistroPC2003& filho);

}  // namespace mod_fp
