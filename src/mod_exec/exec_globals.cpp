/*
 * Turns the program's global pointers into references, throwing std::logic_error instead of
 * dereferencing a null one.
 */
#include "mod_exec/exec_globals.h"

#include <stdexcept>

#include "database/principal_frm.h"

namespace mod_exec {

database::TPrincipalDM& Dm() {
    if (database::PrincipalDM == nullptr) throw std::logic_error("No data module");
    return *database::PrincipalDM;
}

database::TErroDM& Erro() {
    if (database::ErroDM == nullptr) throw std::logic_error("No error translation");
    return *database::ErroDM;
}

database::TInfArquivo& InfArquivo() {
    if (database::principalFRM == nullptr) throw std::logic_error("No main window");
    // The file-information record lives in the main window, so it exists only while principalFRM
    // does.
    return database::principalFRM->InfArquivo;
}

}  // namespace mod_exec
