/*
 * Formats integers as grouped text, with separators held in one file-level value that
 * SetNumberSeparators replaces and every formatter reads at call time. Each formatter works on the
 * unsigned magnitude and adds the minus sign last. FormatMoney rounds to cents and passes them to
 * FormatCents.
 */
#include "objcomuns/number_format.h"

#include <cstdlib>

namespace objcomuns {
namespace {

NumberSeparators g_separators;

// Digits of a non-negative magnitude, grouped in threes from the right.
std::string GroupDigits(std::uint64_t magnitude, char thousands) {
    const std::string digits = std::to_string(magnitude);
    std::string out;
    // lead is the length of the first group: 7 digits give 1, so 1234567 becomes 1.234.567.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(thousands);
        out.append(digits, i, 3);
    }
    return out;
}

std::uint64_t Magnitude(std::int64_t value) {
    // Negating in unsigned arithmetic keeps the int64 minimum correct, where the signed negation
    // would overflow.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

NumberSeparators GetNumberSeparators() { return g_separators; }

void SetNumberSeparators(NumberSeparators separators) { g_separators = separators; }

std::string FormatGrouped(std::int64_t value) {
    std::string text = GroupDigits(Magnitude(value), g_separators.thousands);
    return value < 0 ? "-" + text : text;
}

std::string FormatCents(std::int64_t cents) {
    const std::uint64_t magnitude = Magnitude(cents);
    // For -150005: the fraction is 5 and the whole part is 1500, which gives "1.500,05" and then
    // "-1.500,05".
    const std::uint64_t fraction = magnitude % 100;
    std::string text = GroupDigits(magnitude / 100, g_separators.thousands);
    text.push_back(g_separators.decimal);
    text.push_back(static_cast<char>('0' + fraction / 10));
    text.push_back(static_cast<char>('0' + fraction % 10));
    return cents < 0 ? "-" + text : text;
}

std::string FormatMoney(std::int64_t tenThousandths) {
    const std::uint64_t magnitude = Magnitude(tenThousandths);
    // Adding 50 before dividing rounds the magnitude half up, so 12345 gives 123 cents and 12350
    // gives 124. A magnitude below 50 gives 0 cents, printed as "0,00" without a sign.
    const auto cents = static_cast<std::int64_t>((magnitude + 50) / 100);
    return FormatCents(tenThousandths < 0 ? -cents : cents);
}

}  // namespace objcomuns
