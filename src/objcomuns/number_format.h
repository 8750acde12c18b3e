#pragma once

#include <cstdint>
#include <string>

namespace objcomuns {

// The user's grouping and decimal characters. Every number shown in logs, panels and
// reports goes through the functions below, so the separators are set in one place
// (the shell sets them from the user's locale; tests fix "." and ",").
struct NumberSeparators {
    char thousands = '.';
    char decimal = ',';
};

NumberSeparators GetNumberSeparators();
void SetNumberSeparators(NumberSeparators separators);

// A whole number with thousands grouping: the patterns "###,##0" and "###,###,##0".
std::string FormatGrouped(std::int64_t value);

// Integer cents as "###,###,###,##0.00": 150000 gives 1.500,00.
std::string FormatCents(std::int64_t cents);

// A money value held in ten-thousandths, as "###,###,###,##0.00", rounded half away
// from zero to the cent.
std::string FormatMoney(std::int64_t tenThousandths);

}  // namespace objcomuns
