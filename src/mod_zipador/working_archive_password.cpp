/*
 * Reads the archive password from the settings file's Banco section, or falls back to the built-in
 * default.
 */
#include "mod_zipador/working_archive_password.h"

#include "objcomuns/ini_file.h"

namespace mod_zipador {

// Holds the default to its required length of 64 characters.
static_assert(kSenhaArquivoBancoPadrao.size() == 64);

std::string SenhaArquivoBanco(const std::string& settingsFile) {
    return objcomuns::IniFile::Load(settingsFile)
        .Value(kSecaoSenhaArquivoBanco, kChaveSenhaArquivoBanco)
        .value_or(std::string(kSenhaArquivoBancoPadrao));
}

}  // namespace mod_zipador
