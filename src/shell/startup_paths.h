#pragma once

#include <string>

#include "database/inf_arquivo.h"

namespace shell {

// The path with one "/" at its end, whether or not it had one (settings are written by
// hand too).
std::string ComSeparador(const std::string& path);

// The executable's path without its extension, if any: the settings file is this + ".ini".
std::string NomeSemExtensao(const std::string& exe_path);

// The folder under the desktop that receives the logs, the receipt and the listing.
std::string PastaTemporaria(const std::string& desktop);

// AppPath, AppNome and the four output file names, from the executable and the desktop.
void PreencheCaminhos(database::TInfArquivo& InfArquivo, const std::string& exe_path, const std::string& desktop);

}  // namespace shell
