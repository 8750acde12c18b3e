#pragma once

#include "database/erro_dm.h"
#include "database/inf_arquivo.h"
#include "database/principal_dm.h"

namespace analysis {

// The globals an analysis run works with, as references: std::logic_error when the
// start-up routine (or a test) has not set the one asked for, instead of a null pointer
// met in the middle of a run.
database::TPrincipalDM& Dm();
database::TErroDM& Erro();
// The file-information record of the main window (principalFRM).
database::TInfArquivo& InfArquivo();

}  // namespace analysis
