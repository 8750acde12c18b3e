#pragma once

#include <string>

namespace objcomuns {

// The system's reason for a failed file operation (an errno value) in Portuguese,
// Windows-1252. The C library's own text follows the process's locale and encoding, so it
// would reach a user in English, or as UTF-8 bytes among Windows-1252 ones.
std::string TextoDoErroDoSistema(int numero);

}  // namespace objcomuns
