#include "mod_fp/fp_text_content.h"

#include "objcomuns/char_tests.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/text.h"

namespace mod_fp {

void ValidaConteudoASCII(objcomuns::TAnalisadorRegistroPC2003& modulo, objcomuns::TZelvani2003Field& Sender,
                         bool& Result) {
    // Trimming drops control characters at either end, so only inner ones are reported.
    if (objcomuns::StringEhValida(objcomuns::Trim(Sender.AsString()))) return;
    modulo.Log("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo '"_cp +
                   Sender.FieldAlias + "'",
               objcomuns::kLogError);
    Result = false;
}

}  // namespace mod_fp
