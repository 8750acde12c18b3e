/*
 * Parses 32-bit integers from field text, with a decimal path and a hexadecimal path chosen by the
 * prefix that follows an optional sign. TryStrToInt does the dispatch and returns an empty result
 * on any failure. StrToInt turns that failure into a ConvertError whose text InvalidIntegerMessage
 * builds from the untouched input.
 */
#include "objcomuns/integer_conversion.h"

#include <cstddef>
#include <limits>

namespace objcomuns {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at the start of text, or 0 when there is none.
std::size_t HexPrefixLength(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) return 2;
    // A bare prefix such as "$" leaves no digits, and ParseHex then refuses the text.
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) return 1;
    return 0;
}

std::optional<std::int32_t> ParseHex(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
        // Checked after every digit, so the 64-bit value never exceeds 16 times the 32-bit maximum
        // plus 15 and cannot wrap; leading zeros cost nothing.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    auto bits = static_cast<std::uint32_t>(value);
    // Negation on the unsigned pattern wraps by definition: "-$1" gives 0xFFFFFFFF, that is -1.
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> ParseDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    // The negative limit is 2147483648, one more than the positive one, so "-2147483648" fits
    // while "2147483648" fails.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::string InvalidIntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view rest = text.substr(pos);
    const std::size_t prefix = HexPrefixLength(rest);
    if (prefix > 0) return ParseHex(rest.substr(prefix), negative);
    return ParseDecimal(rest, negative);
}

std::int32_t StrToInt(std::string_view text) {
    if (auto value = TryStrToInt(text)) return *value;
    throw ConvertError(InvalidIntegerMessage(text));
}

}  // namespace objcomuns
