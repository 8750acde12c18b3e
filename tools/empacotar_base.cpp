// Packs the installed database into the installed base archive, encrypted with the
// working-database password of the program's settings file (its default when the file
// or the key is absent), and checks that the password opens the result:
//
//   empacotar_base BANCO ARQUIVO_ZIP ARQUIVO_INI
//
// The password itself is never an argument nor printed.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "mod_zipador/working_archive_password.h"
#include "mod_zipador/zipador.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BANCO ARQUIVO_ZIP ARQUIVO_INI\n", argv[0]);
        return 2;
    }
    try {
        const std::string database = argv[1];
        const std::string archive = argv[2];
        const std::string password = mod_zipador::SenhaArquivoBanco(argv[3]);
        const std::filesystem::path folder = std::filesystem::path(archive).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder);
        mod_zipador::TZipador zipador({});
        zipador.AbrirArquivoZIP(archive, password, mod_zipador::fmCreate);
        zipador.Zipar(database);
        zipador.FecharArquivoZIP(false);
        if (!zipador.SenhaOK(archive, password)) {
            std::fprintf(stderr, "%s: the archive does not open with its password\n", archive.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
