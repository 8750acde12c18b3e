#pragma once

#include <compare>
#include <cstdint>

namespace objcomuns {

// Money as a fixed-point count of ten-thousandths of a currency unit. The input files
// carry amounts as integer cents; keeping an exact integer avoids the rounding drift
// a double would bring into batch totals that must match to the cent.
class Currency {
public:
    constexpr Currency() = default;

    static constexpr std::int64_t kUnitsPerCent = 100;

    static constexpr Currency FromCents(std::int64_t cents) { return Currency(cents * kUnitsPerCent); }
    static constexpr Currency FromTenThousandths(std::int64_t units) { return Currency(units); }

    constexpr std::int64_t TenThousandths() const { return units_; }
    // Whole cents, the remainder below one cent dropped towards zero.
    constexpr std::int64_t Cents() const { return units_ / kUnitsPerCent; }

    constexpr Currency& operator+=(Currency other) { units_ += other.units_; return *this; }
    constexpr Currency& operator-=(Currency other) { units_ -= other.units_; return *this; }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}

    std::int64_t units_ = 0;
};

}  // namespace objcomuns
