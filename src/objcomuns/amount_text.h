#pragma once

#include <string_view>

#include "objcomuns/currency.h"

namespace objcomuns {

// An amount field of the input files (integer cents, two implied decimals) read the way
// the analysis reads a number, then divided by 100: the field's text 15000 is 150.00.
//
// The syntax is the original platform's for a number: blanks (bytes up to 32) around it,
// an optional sign, digits with at most one decimal character (the user's, see
// objcomuns::NumberSeparators) and an optional exponent (E or e, optional sign, digits).
// The result is exact: a fraction of the currency unit beyond four places is rounded
// half away from zero. Raises objcomuns::ConvertError "'<text>' is not a valid floating
// point value" for any other text (the word null of a blank field included) and for an
// amount that a Currency cannot hold.
Currency CentsTextToCurrency(std::string_view text);

}  // namespace objcomuns
