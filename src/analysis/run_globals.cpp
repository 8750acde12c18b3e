#include "analysis/run_globals.h"

#include <stdexcept>

#include "database/principal_frm.h"

namespace database {

TPrincipalDM& Dm() {
    if (PrincipalDM == nullptr) throw std::logic_error("No data module");
    return *PrincipalDM;
}

TErroDM& Erro() {
    if (ErroDM == nullptr) throw std::logic_error("No error translation");
    return *ErroDM;
}

TInfArquivo& InfArquivo() {
    if (principalFRM == nullptr) throw std::logic_error("No main window");
    return principalFRM->InfArquivo;
}

}  // namespace database
