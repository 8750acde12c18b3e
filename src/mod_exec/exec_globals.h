#pragma once

#include "database/erro_dm.h"
#include "database/inf_arquivo.h"
#include "database/principal_dm.h"

namespace mod_exec {

// The globals a budget-execution run works with; std::logic_error when the start-up (or
// the test) has not set one.
database::TPrincipalDM& Dm();
database::TErroDM& Erro();
database::TInfArquivo& InfArquivo();

}  // namespace mod_exec
