#pragma once

#include <string>
#include <string_view>

namespace mod_zipador {

// The password of the working-database archives: the installed base archive
// "ZELVANI2025_BASE.ZIP" that the build packs and the working archive "ZELVANI2025.ZIP"
// that the program re-packs. It is a setting of the program's settings file
// (<executable>.ini, beside the executable):
//
//     [Banco]
//     SenhaArquivoBanco=<64 characters>
//
// and, when the key is absent, the default below. Whoever reads or writes such an
// archive takes the password from here, so the build and the program always agree.
// Never put it on a command line, in a log or on the screen. The default keeps to
// letters and digits, which every INI writer stores unquoted.
inline constexpr std::string_view kSecaoSenhaArquivoBanco = "Banco";
inline constexpr std::string_view kChaveSenhaArquivoBanco = "SenhaArquivoBanco";
inline constexpr std::string_view kSenhaArquivoBancoPadrao =
    "kuH3E7FeBEgi56AT8ZQjWU7gJHaKQM3CjT0CJDudzz0AIt8nhLylhPgDA7DLgQbD";

// The setting from the settings file, or the default.
std::string SenhaArquivoBanco(const std::string& settingsFile);

}  // namespace mod_zipador
