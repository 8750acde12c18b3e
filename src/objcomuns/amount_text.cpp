#include "objcomuns/amount_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "objcomuns/integer_conversion.h"
#include "objcomuns/number_format.h"

namespace objcomuns {
namespace {

constexpr int kMaxDigits = 18;  // every 18-digit number fits an int64

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

[[noreturn]] void Invalid(std::string_view text) {
    throw objcomuns::ConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The number as its significant digits and the power of ten they are scaled by.
struct Decimal {
    bool negative = false;
    std::string digits;  // without leading zeros; empty for zero
    int exponent = 0;    // value = digits * 10^exponent
};

std::optional<Decimal> Parse(std::string_view text) {
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;

    Decimal number;
    if (i < end && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';

    const char separator = objcomuns::GetNumberSeparators().decimal;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!number.digits.empty() || c != '0') number.digits += c;
            if (inFraction) --number.exponent;
        } else if (c == separator && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        if (i == end) return std::nullopt;
        int exponent = 0;
        for (; i < end && IsDigit(text[i]); ++i) {
            if (exponent < 10000) exponent = exponent * 10 + (text[i] - '0');
        }
        number.exponent += negativeExponent ? -exponent : exponent;
    }
    if (i != end) return std::nullopt;
    return number;
}

// The value of a parsed number in ten-thousandths of a unit; raises for one a Currency
// cannot hold.
Currency ToCurrency(const Decimal& number, std::string_view text) {
    if (number.digits.empty()) return Currency{};

    // cents / 100 in ten-thousandths of a unit is cents * 100: two more places.
    const int scale = number.exponent + 2;
    const std::size_t length = number.digits.size();
    std::int64_t units = 0;
    if (scale >= 0) {
        if (static_cast<int>(length) + scale > kMaxDigits) Invalid(text);
        for (char c : number.digits) units = units * 10 + (c - '0');
        for (int k = 0; k < scale; ++k) units *= 10;
    } else {
        // Keep the digits left of the cut and round on the first one dropped.
        const long kept = static_cast<long>(length) + scale;
        if (kept > kMaxDigits) Invalid(text);
        for (long k = 0; k < kept; ++k) units = units * 10 + (number.digits[static_cast<std::size_t>(k)] - '0');
        if (kept >= 0 && number.digits[static_cast<std::size_t>(kept)] >= '5') ++units;
    }
    return Currency::FromTenThousandths(number.negative ? -units : units);
}

// The cents of a text of digits alone, as most amount fields are, with the count of its
// significant digits; empty for any other text and for more digits than a Currency holds
// as cents, which the general reading answers.
struct PlainCents {
    std::int64_t value = 0;
    int significant = 0;
};

std::optional<PlainCents> ReadPlainCents(std::string_view text) {
    if (text.empty()) return std::nullopt;
    PlainCents cents;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        if (cents.significant == 0 && c == '0') continue;
        if (++cents.significant > kMaxDigits - 2) return std::nullopt;
        cents.value = cents.value * 10 + (c - '0');
    }
    return cents;
}

// The amount, unless rounding away the fraction beyond the cent carried it up to the limit
// of the columns.
std::optional<Currency> InsideColumns(Currency amount, int columns) {
    if (columns + 2 <= kMaxDigits) {
        std::int64_t limit = Currency::kUnitsPerCent;
        for (int k = 0; k < columns; ++k) limit *= 10;
        const std::int64_t units = amount.TenThousandths();
        if (units >= limit || units <= -limit) return std::nullopt;
    }
    return amount;
}

Decimal ParseOrRaise(std::string_view text) {
    std::optional<Decimal> number = Parse(text);
    if (!number) Invalid(text);
    return std::move(*number);
}

}  // namespace

Currency CentsTextToCurrency(std::string_view text) {
    if (const std::optional<PlainCents> cents = ReadPlainCents(text)) {
        return Currency::FromTenThousandths(cents->value * Currency::kUnitsPerCent);
    }
    return ToCurrency(ParseOrRaise(text), text);
}

std::optional<Currency> AmountOfColumns(std::string_view text, int columns) {
    // Every entry's amount is read twice; plain digits, the usual text, skip the general reading.
    if (const std::optional<PlainCents> cents = ReadPlainCents(text)) {
        if (cents->significant > columns) return std::nullopt;
        return InsideColumns(Currency::FromTenThousandths(cents->value * Currency::kUnitsPerCent), columns);
    }
    const Decimal number = ParseOrRaise(text);
    // Digits of the whole cents: those of the number shifted by its exponent.
    const long wholeDigits = static_cast<long>(number.digits.size()) + number.exponent;
    if (!number.digits.empty() && wholeDigits > columns) return std::nullopt;
    return InsideColumns(ToCurrency(number, text), columns);
}

}  // namespace objcomuns
