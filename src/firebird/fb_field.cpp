/*
 * Converts a decoded column Value into the types callers read. Exact numerics stay scaled integers
 * and are rescaled or printed with integer arithmetic, so their digits never pass through a double
 * except in AsDouble. Numeric dates count days from 30/12/1899, and date text is dd/mm/yyyy in
 * both directions. A Field only points at its Value, which must stay valid while the Field is
 * read.
 */
#include "firebird/fb_field.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "objcomuns/integer_conversion.h"

namespace fb {
namespace {

using namespace std::chrono;

// Day zero of the platform's date-time numbers; a null date reads as it.
constexpr sys_days kZeroDate = sys_days{year{1899} / December / 30};

// 10 to the power n for n of 0 or more; n = 4 gives 10000.
std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// value * 10^scale rescaled to 10^target, rounded half away from zero.
std::int64_t Rescale(std::int64_t value, int scale, int target) {
    // A scale at or above the target only multiplies: 12345 at scale -2 to target -4 gives
    // 1234500.
    if (scale >= target) return value * Pow10(scale - target);
    const std::int64_t div = Pow10(target - scale);
    const std::int64_t q = value / div;
    const std::int64_t r = value % div;
    // A remainder of at least half the divisor rounds away from zero. Rescaling 12355 at scale -2
    // to 0 gives q 123 and r 55; since 110 >= 100, the result is 124. The same value negative
    // gives -124.
    if (2 * (r < 0 ? -r : r) >= div) return q + (value < 0 ? -1 : 1);
    return q;
}

std::string DecimalText(std::int64_t value, int scale) {
    if (scale >= 0) return std::to_string(value * Pow10(scale));
    const std::int64_t div = Pow10(-scale);
    // The integer part and the fraction are built from magnitudes and the sign is added once. So
    // -5 at scale -2 prints -0.05 and does not lose its sign to a zero integer part.
    std::string digits = std::to_string(value < 0 ? -(value / div) : value / div);
    std::int64_t frac = value % div;
    if (frac < 0) frac = -frac;
    std::string fraction = std::to_string(frac);
    // The fraction is left-padded to the scale's width, then its trailing zeros are dropped. 1200
    // at scale -2 gives fraction 00, which becomes empty, so the text is 12. 1205 gives 05, so
    // 12.05.
    fraction.insert(0, static_cast<size_t>(-scale) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string out = (value < 0 ? "-" : "") + digits;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string TwoDigits(unsigned v) {
    char buf[4];
    // v % 100 keeps the output at two digits, which the four-byte buffer holds with its
    // terminator.
    std::snprintf(buf, sizeof buf, "%02u", v % 100);
    return buf;
}

std::string DateText(sys_days d) {
    const year_month_day ymd{d};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
    return buf;
}

std::string TimeText(microseconds t) {
    // Only whole seconds are printed; microseconds are dropped, not rounded.
    const hh_mm_ss<microseconds> hms{t};
    return TwoDigits(static_cast<unsigned>(hms.hours().count())) + ":" +
           TwoDigits(static_cast<unsigned>(hms.minutes().count())) + ":" +
           TwoDigits(static_cast<unsigned>(hms.seconds().count()));
}

std::int64_t TextToInt64(const std::string& text) {
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    if (*begin == '\0' || *end != '\0' || errno == ERANGE) {
        throw objcomuns::ConvertError(objcomuns::InvalidIntegerMessage(text));
    }
    return v;
}

double TextToDouble(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    while (*end == ' ') ++end;
    if (end == begin || *end != '\0') {
        throw objcomuns::ConvertError("'" + text + "' is not a valid floating point value");
    }
    return v;
}

// dd/mm/yyyy, the form dates take as text.
sys_days TextToDate(const std::string& text) {
    unsigned d = 0, m = 0;
    int y = 0;
    char tail = 0;
    // Exactly three conversions means nothing followed the year; any trailing character fills tail
    // and makes the count 4. ok() then rejects dates such as 31/02.
    if (std::sscanf(text.c_str(), "%2u/%2u/%4d%c", &d, &m, &y, &tail) == 3) {
        const year_month_day ymd{year{y}, month{m}, day{d}};
        if (ymd.ok()) return sys_days{ymd};
    }
    throw objcomuns::ConvertError("'" + text + "' is not a valid date");
}

}  // namespace

std::string Field::AsString() const {
    const Value& v = *value_;
    switch (v.kind) {
        case Value::Kind::Null: return "";
        case Value::Kind::Text: return v.text;
        case Value::Kind::Integer: return DecimalText(v.integer, v.scale);
        // Boolean holds 0 or 1 in integer.
        case Value::Kind::Boolean: return v.integer ? "True" : "False";
        case Value::Kind::Real: {
            char buf[32];
            // Up to 15 significant digits, in fixed or exponent form as %g chooses.
            std::snprintf(buf, sizeof buf, "%.15g", v.real);
            return buf;
        }
        case Value::Kind::Date: return DateText(v.day);
        case Value::Kind::Time: return TimeText(v.time);
        case Value::Kind::Timestamp:
            // A timestamp at exactly midnight prints as the date alone.
            return v.time.count() == 0 ? DateText(v.day) : DateText(v.day) + " " + TimeText(v.time);
    }
    return "";
}

std::int32_t Field::AsInteger() const {
    // Text goes through objcomuns::StrToInt; every other kind goes through AsInt64 and is narrowed
    // to 32 bits.
    if (value_->kind == Value::Kind::Text) return objcomuns::StrToInt(value_->text);
    return static_cast<std::int32_t>(AsInt64());
}

std::int64_t Field::AsInt64() const {
    const Value& v = *value_;
    switch (v.kind) {
        // Scaled integers round half away from zero: 2.50 reads as 3, and -2.50 as -3.
        case Value::Kind::Integer: return Rescale(v.integer, v.scale, 0);
        case Value::Kind::Boolean: return v.integer;
        case Value::Kind::Real: return std::llround(v.real);
        case Value::Kind::Text: return TextToInt64(v.text);
        case Value::Kind::Date:
        // Days since the zero date, so 31/12/1899 reads 1; a timestamp's time of day is dropped.
        case Value::Kind::Timestamp: return (v.day - kZeroDate).count();
        // Null and Time read as 0.
        default: return 0;
    }
}

double Field::AsDouble() const {
    const Value& v = *value_;
    switch (v.kind) {
        case Value::Kind::Integer:
            return static_cast<double>(v.integer) * std::pow(10.0, v.scale);
        case Value::Kind::Real: return v.real;
        case Value::Kind::Boolean: return static_cast<double>(v.integer);
        case Value::Kind::Text: return TextToDouble(v.text);
        case Value::Kind::Date:
        case Value::Kind::Timestamp:
            // The time adds the fraction of a day: 31/12/1899 12:00 reads 1.5.
            return static_cast<double>((v.day - kZeroDate).count()) +
                   duration<double, days::period>(v.time).count();
        default: return 0;
    }
}

std::int64_t Field::AsCurrency() const {
    const Value& v = *value_;
    // Exact numerics rescale to four decimals with no double involved. Other kinds go through
    // AsDouble, so a text must hold a number.
    if (v.kind == Value::Kind::Integer) return Rescale(v.integer, v.scale, -4);
    if (v.kind == Value::Kind::Null) return 0;
    return std::llround(AsDouble() * 10000.0);
}

year_month_day Field::AsDate() const {
    const Value& v = *value_;
    switch (v.kind) {
        case Value::Kind::Date:
        case Value::Kind::Timestamp: return year_month_day{v.day};
        case Value::Kind::Text: return year_month_day{TextToDate(v.text)};
        // Null, Time and any other kind read as the zero date.
        default: return year_month_day{kZeroDate};
    }
}

sys_time<microseconds> Field::AsDateTime() const {
    const Value& v = *value_;
    switch (v.kind) {
        case Value::Kind::Date:
        case Value::Kind::Timestamp: return sys_time<microseconds>{v.day} + v.time;
        // A time alone is placed on the zero date; a text yields midnight of its date.
        case Value::Kind::Time: return sys_time<microseconds>{kZeroDate} + v.time;
        case Value::Kind::Text: return sys_time<microseconds>{TextToDate(v.text)};
        default: return sys_time<microseconds>{kZeroDate};
    }
}

}  // namespace fb
