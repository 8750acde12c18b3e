#include "support/blank_line_message.h"

#include "support/cp1252.h"

namespace testsupport {

// Builds the blank-line refusal text around its two varying parts and passes the whole sentence
// through Cp1252.
std::string LinhasEmBranco(const std::string& quantasEOnde, const std::string& remova) {
    return Cp1252(quantasEOnde + ": o leiaute não admite linhas em branco. Impossível continuar análise. Remova " +
                  remova + " e analise o arquivo novamente.");
}

}  // namespace testsupport
