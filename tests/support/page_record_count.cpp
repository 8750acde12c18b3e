/*
 * Finds the first " registros" in the page and walks back over digits, dots and commas to take the
 * count written in front of it.
 */
#include "support/page_record_count.h"

#include <cctype>

namespace testsupport {

std::string RegistrosDaPagina(const std::string& pagina) {
    const std::size_t fim = pagina.find(" registros");
    if (fim == std::string::npos) return "(no count in the page)";
    std::size_t inicio = fim;
    // For example, "Arquivo: 1.234 registros" gives "1.234", and a page with nothing numeric
    // before " registros" gives an empty text.
    while (inicio > 0 && (std::isdigit(static_cast<unsigned char>(pagina[inicio - 1])) != 0 ||
                          pagina[inicio - 1] == '.' || pagina[inicio - 1] == ',')) {
        --inicio;
    }
    return pagina.substr(inicio, fim - inicio);
}

}  // namespace testsupport
