#pragma once

#include <string>

namespace testsupport {

// The box that refuses a file with blank lines, the same for both file kinds: how many
// lines and where they stand as the box says it ("Linha em branco no fim do arquivo, após
// ..."), then the line or lines the box asks to remove ("a linha em branco").
std::string LinhasEmBranco(const std::string& quantasEOnde, const std::string& remova);

}  // namespace testsupport
