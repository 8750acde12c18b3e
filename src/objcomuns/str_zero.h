#pragma once

#include <cstdint>
#include <string>

namespace objcomuns {

// Two zero-padding routines that agree while the value fits the width and part ways
// when it does not. Each caller keeps the one its behaviour was built on; do not merge.

namespace fnLib1 {
// Digits with leading zeros up to pOutLength; a wider value keeps all its digits.
// Supports values of up to 14 digits; the result never exceeds 14 characters.
// Used where a code is compared with a wider or equal one and must not lose digits:
// the batch header's and balances' unit check (at least 7 digits), the bank code of
// the receipts (3 digits), and the calculated descriptions of municipalities and bodies
// (6 digits), where the other copy would show a seven-digit body code cut short.
std::string StrZero(std::int64_t pValue, int pOutLength);
}  // namespace fnLib1

namespace dmlib {
// Exactly pOutLength characters: characters 2 to pOutLength+1 of the decimal text of
// 10^pOutLength + pValue, so a wider value loses digits (1234 at width 3 gives "234",
// 10999 gives "199").
// Used by the database data module and what builds on it: the analysis set-up (body 10,
// CPF 11 digits) and the accounting entry's unit check (exactly 7 digits).
std::string StrZero(std::int64_t pValue, int pOutLength);
}  // namespace dmlib

}  // namespace objcomuns
