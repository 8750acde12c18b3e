#pragma once

#include "database/erro_dm.h"
#include "database/inf_arquivo.h"
#include "database/principal_dm.h"

namespace database {

// The globals an analysis run works with, as references: std::logic_error when the
// start-up routine (or a test) has not set the one asked for, instead of a null pointer
// met in the middle of a run.
TPrincipalDM& Dm();
TErroDM& Erro();
// The file-information record of the main window (principalFRM).
TInfArquivo& InfArquivo();

}  // namespace database
