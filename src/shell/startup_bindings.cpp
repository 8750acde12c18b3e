/*
 * Forwards each archive call of the start-up unchanged to the program's archive module and returns
 * the module's own result, so failures and exceptions come straight from it.
 */
#include "shell/startup_bindings.h"

namespace shell {

bool ZipadorArchive::SenhaOK(const std::string& FileName, const std::string& Password) {
    return zipador_.SenhaOK(FileName, Password);
}

bool ZipadorArchive::AbrirArquivoZIP(const std::string& FileName, const std::string& Password, std::uint16_t Mode) {
    return zipador_.AbrirArquivoZIP(FileName, Password, Mode);
}

bool ZipadorArchive::Extrair(const std::string& DirName, const std::string& FileName) {
    return zipador_.Extrair(DirName, FileName);
}

bool ZipadorArchive::Zipar(const std::string& FileName) { return zipador_.Zipar(FileName); }

bool ZipadorArchive::Renomear(const std::string& FileName, const std::string& NewFileName) {
    return zipador_.Renomear(FileName, NewFileName);
}

// The module's close always receives false here, whatever the caller wanted.
void ZipadorArchive::FecharArquivoZIP() { zipador_.FecharArquivoZIP(false); }

}  // namespace shell
