#pragma once

#include <optional>
#include <string_view>

#include "objcomuns/currency.h"

namespace objcomuns {

// An amount field of the input files (integer cents, two implied decimals) read the way
// the analysis reads a number, then divided by 100: the field's text 15000 is 150.00.
//
// The syntax of a number: blanks (bytes up to 32) around it,
// an optional sign, digits with at most one decimal character (the user's, see
// objcomuns::NumberSeparators) and an optional exponent (E or e, optional sign, digits).
// The result is exact: a fraction of the currency unit beyond four places is rounded
// half away from zero. Raises objcomuns::ConvertError "'<text>' is not a valid floating
// point value" for any other text (the word null of a blank field included) and for an
// amount that a Currency cannot hold.
Currency CentsTextToCurrency(std::string_view text);

// The amount of a field `columns` characters wide, read as CentsTextToCurrency reads it
// (raising the same error for a text that is no number); nothing when its value could not
// have been written in those columns as plain digits, that is when it reaches 10^columns
// cents either way. The exponent notation must not bring in an amount that the work-table
// column and the file's sums were not sized for.
std::optional<Currency> AmountOfColumns(std::string_view text, int columns);

}  // namespace objcomuns
