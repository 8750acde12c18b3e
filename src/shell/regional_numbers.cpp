/*
 * Turns a locale's grouping and decimal characters into single Windows-1252 bytes and installs
 * them as the program's number separators. It falls back to the program's own whenever either
 * character cannot be one byte or the two coincide.
 */
#include "shell/regional_numbers.h"

#include <optional>
#include <string>

#include "objcomuns/cp1252.h"

namespace shell {
namespace {

// The one Windows-1252 byte of a separator, or none.
std::optional<char> UmCaractere(const QString& separador) {
    constexpr char kSemEquivalente = '\0';
    const std::string texto = objcomuns::cp1252::FromUtf8(separador.toStdString(), kSemEquivalente);
    // An empty separator, one that converts to several bytes, or one with no Windows-1252
    // equivalent has no single-byte form.
    if (texto.size() != 1 || texto[0] == kSemEquivalente) return std::nullopt;
    return texto[0];
}

}  // namespace

objcomuns::NumberSeparators SeparadoresDoLocal(const QLocale& local) {
    const objcomuns::NumberSeparators proprios;
    if (local.language() == QLocale::C) return proprios;
    const std::optional<char> milhar = UmCaractere(local.groupSeparator());
    const std::optional<char> decimal = UmCaractere(local.decimalPoint());
    if (!milhar || !decimal || *milhar == *decimal) return proprios;
    return {*milhar, *decimal};
}

void AdotaSeparadoresDoUsuario(const QLocale& local) { objcomuns::SetNumberSeparators(SeparadoresDoLocal(local)); }

}  // namespace shell
