#pragma once

#include "objcomuns/field.h"
#include "objcomuns/register_module.h"

namespace mod_fp {

// The text-content check the payroll registers apply to their free-text fields: the
// field's text (trimmed, "null" when blank) may hold no control character (code below 32).
// A field that does is refused, with "Existem caracteres inválidos (abaixo de ASCII 32) no
// conteúdo do campo '<alias>'" at level 0, through the LogMessage of the module's root (the
// payroll log), against the module holding the record.
void ValidaConteudoASCII(objcomuns::TAnalisadorRegistroPC2003& modulo, objcomuns::TZelvani2003Field& Sender,
                         bool& Result);

}  // namespace mod_fp
