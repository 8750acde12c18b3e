#pragma once

#include <string>
#include <string_view>

namespace mod_zipador {

// The member every delivery carries the analysed file under, whatever its own name.
inline constexpr std::string_view kMembroArquivoAnalisado = "ARQUIVO_ZELVANI.TXT";

// The name a file gets in an archive (before the OEM conversion). The analysed file, told
// by its path (analysedFile, empty when no file was picked) and not by its name, always
// becomes kMembroArquivoAnalisado: an analysed "recibo.txt" or "x.gdb.txt" must still
// reach the court under the name it reads. Other files keep their name when it contains
// "RECIBO." or ".GDB" in any letter case (the receipt, the digest, a database); anything
// else is delivered as the analysed file.
std::string NomeMembro(const std::string& fileName, const std::string& analysedFile);

}  // namespace mod_zipador
