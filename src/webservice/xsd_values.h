#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The XML Schema values the court's service exchanges, and their lexical forms.

namespace webservice {

// An xsd:dateTime as written on the wire: the clock value and, when the text carried one,
// its offset from UTC. Reading never shifts the clock value to another time zone.
struct XsdDateTime {
    // Day 0 of the date count of the court's client, 30 December 1899 at 00:00: the value a
    // request's date holds until the caller sets one.
    static constexpr std::chrono::local_days kZeroDate{std::chrono::year{1899} / 12 / 30};

    std::chrono::local_time<std::chrono::milliseconds> value{kZeroDate};
    std::optional<std::chrono::minutes> offset;

    bool operator==(const XsdDateTime&) const = default;
};

// An xsd:decimal kept as its text, so that no digit is lost to binary floating point.
struct XsdDecimal {
    std::string text;

    bool operator==(const XsdDecimal&) const = default;
};

// How a request writes its date-time: each of the court's tables expects one form.
enum class DateForm : std::uint8_t {
    Local,       // the clock value with the machine's offset from UTC at the moment of the call
    Utc,         // the clock value unchanged, marked "Z"
    UtcRevenue,  // as Utc, but a date of the year 1899 goes as 0001-01-01T00:00:00.000Z
};

// A text that is not a value of the expected type; the reply reader names the element.
class XsdValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lexical forms. The parsers accept the schema's surrounding blanks and throw XsdValueError.
std::int32_t ParseXsdInt(std::string_view text);
std::int64_t ParseXsdLong(std::string_view text);
bool ParseXsdBoolean(std::string_view text);
std::chrono::year_month_day ParseXsdDate(std::string_view text);  // an offset, if any, is ignored
XsdDateTime ParseXsdDateTime(std::string_view text);
XsdDecimal ParseXsdDecimal(std::string_view text);
// Wire text (UTF-8) as Windows-1252; a character without a byte there becomes "?".
std::string ParseXsdString(std::string_view text);

std::string FormatXsdDate(const std::chrono::year_month_day& date);
// "2025-03-10T00:00:00.000" followed by the suffix of the form; `local_offset` is the
// machine's offset at the moment of the call (see LocalUtcOffsetNow).
std::string FormatXsdDateTime(const XsdDateTime& date_time, DateForm form, std::chrono::minutes local_offset);
// "Z" for a zero offset, otherwise "+hh:mm" or "-hh:mm".
std::string FormatXsdOffset(std::chrono::minutes offset);

// The machine's offset from UTC now. Taken at the moment of each call and not at the date
// being sent: the time-zone database gives old dates such as 1899 a local-mean-time offset
// with seconds, which no server expects.
std::chrono::minutes LocalUtcOffsetNow();

}  // namespace webservice
