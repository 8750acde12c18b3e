#include "mod_exec/exec_modules.h"

#include "mod_exec/exec_reg000.h"
#include "mod_exec/exec_reg080.h"
#include "mod_exec/exec_reg090.h"
#include "mod_exec/exec_reg100.h"
#include "mod_exec/exec_reg999.h"

namespace mod_exec {

void CriarModulosEXEC() {
    EXEC_REG000 = new TEXEC_REG000();
    // Each sub-module's constructor registers it with EXEC_REG000 (AdicionaSubRegistro), so
    // the root tries them in this order: 080, 090, 100, 999.
    EXEC_REG080 = new TEXEC_REG080(*EXEC_REG000);
    EXEC_REG090 = new TEXEC_REG090(*EXEC_REG000);
    exec_reg100 = new Texec_reg100(*EXEC_REG000);
    EXEC_REG000->InitRegistro100 = [] { exec_reg100->Init(); };
    EXEC_REG999 = new TEXEC_REG999(*EXEC_REG000);
}

void LiberarModulosEXEC() {
    // Sub-modules first, in the reverse order of their creation, then the root.
    delete EXEC_REG999;
    EXEC_REG999 = nullptr;
    delete exec_reg100;
    exec_reg100 = nullptr;
    delete EXEC_REG090;
    EXEC_REG090 = nullptr;
    delete EXEC_REG080;
    EXEC_REG080 = nullptr;
    delete EXEC_REG000;
    EXEC_REG000 = nullptr;
}

}  // namespace mod_exec
