/*
 * Derives the program's paths from the executable's path and the desktop folder and writes them,
 * with fixed output file names under the desktop's temp folder, into InfArquivo.
 */
#include "shell/startup_paths.h"

#include <filesystem>

namespace shell {

std::string ComSeparador(const std::string& path) {
    // An empty path becomes "/" alone.
    if (!path.empty() && path.back() == '/') return path;
    return path + "/";
}

std::string NomeSemExtensao(const std::string& exe_path) {
    std::filesystem::path path(exe_path);
    // With no argument only the last extension goes: "/opt/app/zel.exe" gives "/opt/app/zel".
    path.replace_extension();
    return path.string();
}

std::string PastaTemporaria(const std::string& desktop) { return desktop + "/ZELVANI_KRVQV/assets2025/temp/"; }

void PreencheCaminhos(database::TInfArquivo& InfArquivo, const std::string& exe_path, const std::string& desktop) {
    InfArquivo.AppNome = NomeSemExtensao(exe_path);
    // parent_path has no trailing separator, so "/opt/app/zel.exe" gives "/opt/app" and then
    // "/opt/app/".
    InfArquivo.AppPath = ComSeparador(std::filesystem::path(exe_path).parent_path().string());
    const std::string temp = PastaTemporaria(desktop);
    InfArquivo.LogErro = temp + "ZELVANI2025_ERROS.htm";
    InfArquivo.LogAlerta = temp + "ZELVANI2025_ALERTAS.htm";
    InfArquivo.ReciboNome = temp + "Recibo.htm";
    InfArquivo.ListagemNome = temp + "ListagemConferencia.htm";
}

}  // namespace shell
