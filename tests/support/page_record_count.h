#pragma once

#include <string>

namespace testsupport {

// The record count a receipt or listing shows on its "Arquivo:" line ("5" of "5 registros",
// grouping characters kept), or a text saying there is none.
std::string RegistrosDaPagina(const std::string& pagina);

}  // namespace testsupport
