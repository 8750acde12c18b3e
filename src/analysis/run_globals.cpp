/*
 * Hands out the program-wide data module, the error translator and the main window's file
 * information, throwing std::logic_error instead of dereferencing one that is still null.
 */
#include "analysis/run_globals.h"

#include <stdexcept>

#include "database/principal_frm.h"

namespace analysis {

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
    return database::principalFRM->InfArquivo;
}

}  // namespace analysis
