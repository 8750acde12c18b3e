#include "support/court_world.h"

#include <sstream>

namespace testsupport {

CourtWorld::CourtWorld() {
    std::filesystem::copy(std::string(ANALISADOR_SOURCE_DIR) + "/tools/court_service/fixtures", pasta_.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void CourtWorld::Muda(const std::string& tabela, const std::function<std::string(const std::string&)>& muda) {
    std::istringstream in(ReadBytes(Arquivo(tabela)));
    std::string mudado, linha;
    while (std::getline(in, linha)) {
        const std::string nova = muda(linha);
        if (!nova.empty()) mudado += nova + "\n";
    }
    WriteBytes(Arquivo(tabela), mudado);
}

void CourtWorld::Acrescenta(const std::string& tabela, const std::vector<std::string>& linhas) {
    std::string texto = ReadBytes(Arquivo(tabela));
    // Ends an unterminated last row first, so that the first new row does not join it.
    if (!texto.empty() && texto.back() != '\n') texto += '\n';
    for (const std::string& linha : linhas) texto += linha + "\n";
    WriteBytes(Arquivo(tabela), texto);
}

}  // namespace testsupport
