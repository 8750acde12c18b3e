#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace objcomuns {

// A money sum or conversion whose result a Currency cannot hold.
class CurrencyOverflow : public std::overflow_error {
public:
    CurrencyOverflow();
};

// Money as a fixed-point count of ten-thousandths of a currency unit. The input files
// carry amounts as integer cents; keeping an exact integer avoids the rounding drift
// a double would bring into batch totals that must match to the cent.
class Currency {
public:
    constexpr Currency() = default;

    static constexpr std::int64_t kUnitsPerCent = 100;

    // Raises CurrencyOverflow for an amount beyond what ten-thousandths in 64 bits hold.
    static constexpr Currency FromCents(std::int64_t cents) {
        std::int64_t units = 0;
        if (__builtin_mul_overflow(cents, kUnitsPerCent, &units)) Overflow();
        return Currency(units);
    }
    static constexpr Currency FromTenThousandths(std::int64_t units) { return Currency(units); }

    constexpr std::int64_t TenThousandths() const { return units_; }
    // Whole cents, the remainder below one cent dropped towards zero.
    constexpr std::int64_t Cents() const { return units_ / kUnitsPerCent; }

    // a + b, or nothing when the sum does not fit: the sums of a file must never wrap.
    static constexpr std::optional<Currency> Sum(Currency a, Currency b) {
        std::int64_t units = 0;
        if (__builtin_add_overflow(a.units_, b.units_, &units)) return std::nullopt;
        return Currency(units);
    }

    // Checked: an overflow raises CurrencyOverflow. Callers that must report an amount
    // which does not fit ask Sum first.
    constexpr Currency& operator+=(Currency other) {
        const std::optional<Currency> sum = Sum(*this, other);
        if (!sum) Overflow();
        return *this = *sum;
    }
    constexpr Currency& operator-=(Currency other) {
        std::int64_t units = 0;
        if (__builtin_sub_overflow(units_, other.units_, &units)) Overflow();
        units_ = units;
        return *this;
    }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    [[noreturn]] static void Overflow();

    std::int64_t units_ = 0;
};

}  // namespace objcomuns
