#include "objcomuns/str_zero.h"

#include <algorithm>
#include <cstddef>

namespace objcomuns {
namespace {

std::string ZeroFilled(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Decimal text of 10^exponent + value, exact for every width and value (both routines
// are defined by the digits of that sum, and a wide width must not overflow).
std::string PowerOfTenPlus(std::size_t exponent, std::int64_t value) {
    if (value >= 0) {
        const std::string digits = std::to_string(value);
        if (digits.size() <= exponent) {
            return "1" + std::string(exponent - digits.size(), '0') + digits;
        }
        // The 1 lands inside the value's digits: add it to the part above the low digits.
        const std::size_t split = digits.size() - exponent;
        const std::uint64_t high = std::stoull(digits.substr(0, split)) + 1;
        return std::to_string(high) + digits.substr(split);
    }
    const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
    if (exponent < 19) {
        std::int64_t power = 1;
        for (std::size_t i = 0; i < exponent; ++i) power *= 10;
        return std::to_string(power + value);  // no overflow: power > 0 > value
    }
    // 10^e - m = (10^e - 10^19) + (10^19 - m): nines, then 19 digits.
    constexpr std::uint64_t kTenPow19 = 10'000'000'000'000'000'000u;
    return std::string(exponent - 19, '9') + ZeroFilled(kTenPow19 - magnitude, 19);
}

std::size_t Width(int pOutLength) { return static_cast<std::size_t>(std::max(pOutLength, 0)); }

}  // namespace

namespace fnLib1 {

std::string StrZero(std::int64_t pValue, int pOutLength) {
    const std::size_t width = Width(pOutLength);
    std::string text = PowerOfTenPlus(14, pValue).substr(1);
    std::size_t zeros = 0;
    while (text.size() - zeros > width && text[zeros] == '0') ++zeros;
    return text.substr(zeros);
}

}  // namespace fnLib1

namespace dmlib {

std::string StrZero(std::int64_t pValue, int pOutLength) {
    const std::size_t width = Width(pOutLength);
    return PowerOfTenPlus(width, pValue).substr(1, width);
}

}  // namespace dmlib

}  // namespace objcomuns
