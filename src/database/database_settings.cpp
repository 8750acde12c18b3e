/*
 * Reads the database login from the Banco section of the settings file. Each value replaces the
 * built-in default only when its key is present.
 */
#include "database/database_settings.h"

namespace database {

DatabaseSettings DatabaseSettings::FromIni(const objcomuns::IniFile& ini) {
    DatabaseSettings settings;
    // The optional-like result converts to false for an absent key, so the member keeps its
    // default.
    if (auto user = ini.Value("Banco", "Usuario")) settings.user = *user;
    if (auto password = ini.Value("Banco", "SenhaBanco")) settings.password = *password;
    return settings;
}

}  // namespace database
