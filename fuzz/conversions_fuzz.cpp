// The conversions a hostile field meets first: amounts to money (plain, exponent notation,
// fitted to a column) with the checked sums, and dates, both the lenient reading of the
// rules and the strict one that guards what is bound. The first byte chooses a column
// width; the rest is the field's text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "objcomuns/amount_text.h"
#include "objcomuns/analyzer_dates.h"
#include "objcomuns/currency.h"
#include "objcomuns/field.h"
#include "objcomuns/field_collection.h"
#include "objcomuns/integer_conversion.h"

namespace {

// Prints the broken property to stderr and aborts, so the fuzzing engine reports the input as a
// crash and keeps it.
void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "conversions: %s\n", what);
    std::abort();
}

// Only ConvertError becomes an empty result, so the plain and column-fitted readings can be
// compared as optionals; any other exception still escapes to the engine.
std::optional<objcomuns::Currency> Amount(std::string_view text) {
    try {
        return objcomuns::CentsTextToCurrency(text);
    } catch (const objcomuns::ConvertError&) {
        return std::nullopt;
    }
}

// AmountOfColumns has three outcomes here: a value, which must equal the plain reading and fit the
// width; an empty result without a throw, which is left unchecked; or a ConvertError, which is
// allowed only when the plain reading also fails.
void CheckAmounts(std::string_view text, int columns) {
    const std::optional<objcomuns::Currency> amount = Amount(text);
    std::optional<objcomuns::Currency> fitted;
    bool refused = false;
    try {
        fitted = objcomuns::AmountOfColumns(text, columns);
    } catch (const objcomuns::ConvertError&) {
        refused = true;
    }
    if (fitted) {
        Check(amount == fitted, "an amount fitted to its columns reads otherwise");
        // The limit is 10^(columns+2) ten-thousandths, because a text of N digits in cents stays
        // below 10^N cents. For example, 15 columns allow 999999999999999 cents, which is
        // 99999999999999900 ten-thousandths, below 10^17. __int128 is used because 20 columns give
        // 10^22, past int64.
        __int128 limit = 100;
        for (int k = 0; k < columns; ++k) limit *= 10;
        const __int128 units = fitted->TenThousandths();
        // Both signs are bounded, so a negative amount must also fit.
        Check(units < limit && -units < limit, "an amount beyond its columns accepted");
    }
    if (refused) Check(!amount, "a number refused when fitted to columns");

    if (!amount) return;
    // Checked sums: Sum agrees with exact arithmetic, += raises instead of wrapping.
    const __int128 exact = static_cast<__int128>(amount->TenThousandths()) * 2;
    const std::optional<objcomuns::Currency> twice = objcomuns::Currency::Sum(*amount, *amount);
    Check(twice.has_value() == (exact >= INT64_MIN && exact <= INT64_MAX), "a sum that fits refused, or the reverse");
    if (twice) Check(twice->TenThousandths() == exact, "a wrong sum");
    // A copy, so a throwing += can be checked to leave its left side unchanged.
    objcomuns::Currency total = *amount;
    try {
        total += *amount;
        Check(twice.has_value(), "an overflowing sum accepted");
    } catch (const objcomuns::CurrencyOverflow&) {
        Check(!twice.has_value(), "a sum that fits raised");
        Check(total == *amount, "a refused sum changed the total");
    }
}

// A date the strict reading accepts must be read the same by the lenient rules and write back as
// year, month and day taken from its text. For example, "31122025" becomes "20251231".
void CheckDates(std::string_view text) {
    const auto strict = objcomuns::DataEstrita(text);
    if (strict) {
        Check(objcomuns::DataAnalisador(text) == strict, "a strict date read otherwise by the rules");
        const std::string ymd = objcomuns::DataAnalisadorStr(*strict);
        Check(ymd == std::string(text.substr(4, 4)) + std::string(text.substr(2, 2)) + std::string(text.substr(0, 2)),
              "a strict date that does not write back as itself");
    }

    // A date field as the analysis builds it. Its SQL literal and its bound insert value must both
    // be absent, or hold the same text.
    objcomuns::TZelvani2003FieldCollection fields;
    objcomuns::TZelvani2003Field& field = fields.Add();
    field.FieldType = objcomuns::zlft_DATE;
    field.FieldName = "D";
    field.FieldAlias = "Data";
    field.FieldData = std::string(text);
    const std::optional<std::string> literal = field.FBDateValue();
    const objcomuns::SqlValue value = field.AsInsertValue();
    const auto bound = value.Bound();
    Check(bound.has_value() == literal.has_value() && (!bound || *bound == *literal),
          "a bound date differs from its literal");
    // ConfereData must pass exactly when there is no literal or the strict reading accepts the
    // text. It must raise ConvertError only for a literal that the strict reading refuses.
    try {
        field.ConfereData();
        Check(!literal || strict, "a date passed that is no date");
    } catch (const objcomuns::ConvertError&) {
        Check(literal && !strict, "a valid or null date refused");
    }
}

}  // namespace

// The first byte sets the width to 1..20; for example, 0x0e gives 15. Empty input is skipped
// because it has no width byte. The remaining text may be empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int columns = 1 + data[0] % 20;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckAmounts(text, columns);
    CheckDates(text);
    return 0;
}
