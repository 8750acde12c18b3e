// Amounts and counts are written with the grouping and decimal characters of the user's
// regional settings, taken once at start-up.

#include <gtest/gtest.h>

#include "objcomuns/number_format.h"
#include "shell/regional_numbers.h"

namespace {

TEST(RegionalNumbers, AmountsTakeTheCharactersOfTheUsersLocale) {
    const objcomuns::NumberSeparators antes = objcomuns::GetNumberSeparators();
    const struct {
        const char* local;
        const char* valor;
        const char* contagem;
    } casos[] = {
        {"pt_BR", "1.500,00", "1.234.567"},
        {"en_US", "1,500.00", "1,234,567"},
        {"de_DE", "1.500,00", "1.234.567"},
        // No regional settings at all: the program's own.
        {"C", "1.500,00", "1.234.567"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.local);
        shell::AdotaSeparadoresDoUsuario(QLocale(QString::fromLatin1(caso.local)));
        EXPECT_EQ(objcomuns::FormatCents(150000), caso.valor);
        EXPECT_EQ(objcomuns::FormatGrouped(1234567), caso.contagem);
    }
    objcomuns::SetNumberSeparators(antes);
}

}  // namespace
