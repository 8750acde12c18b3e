#include "mod_exec/exec_modules.h"

#include "mod_exec/exec_reg000.h"

namespace mod_exec {

void CriarModulosEXEC() {
    EXEC_REG000 = new TEXEC_REG000();
    // The sub-modules follow here, in the order 080, 090, 100, 999; each one's constructor
    // registers it with EXEC_REG000 (AdicionaSubRegistro). Once the entry register exists,
    // its per-run reset is hooked in:
    //     EXEC_REG000->InitRegistro100 = [] { exec_reg100->Init(); };
}

void LiberarModulosEXEC() {
    // Sub-modules are freed here, in the reverse order of their creation, before the root.
    delete EXEC_REG000;
    EXEC_REG000 = nullptr;
}

}  // namespace mod_exec
