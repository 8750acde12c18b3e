/*
 * Parses and formats the XML Schema lexical forms used by the wire codecs: integers, booleans,
 * dates, date-times with an optional zone, decimals kept as text, and strings. Every parser except
 * the string one trims surrounding blanks first, then walks the text with cursor helpers. It
 * throws XsdValueError, with the input quoted, when anything is malformed, left over or out of
 * range. The formatters write dates and date-times back, choosing the zone suffix by DateForm, and
 * LocalUtcOffsetNow reads the current local offset from the C library.
 */
#include "webservice/xsd_values.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "objcomuns/cp1252.h"

namespace webservice {
namespace {

using namespace std::chrono;

// The schema's whitespace facet "collapse": blanks around a number or date are not part of it.
std::string_view Collapse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The offending text for a message: Windows-1252, quoted, and short.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    // Only the first 40 bytes are converted and shown, and a longer text gets '...' after them.
    std::string shown = objcomuns::cp1252::FromUtf8(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "'" + shown + "'";
}

[[noreturn]] void Invalid(std::string_view text, const std::string& expected) {
    throw XsdValueError(Quoted(text) + " não é "_cp + expected);
}

template <class Integer>
Integer ParseInteger(std::string_view text, const char* type) {
    const std::string_view value = Collapse(text);
    std::string_view digits = value;
    // One leading '+' is removed here, and the check below rejects a second sign after it. So
    // '++5' and '+-5' fail, while '-5' goes on to from_chars, which accepts the minus.
    if (digits.starts_with('+')) digits.remove_prefix(1);  // the schema allows it; from_chars does not
    if (digits.empty() || digits.front() == '+' || (digits.front() == '-' && value.front() == '+')) {
        Invalid(text, "um número "_cp + std::string(type));
    }
    Integer result{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error == std::errc::result_out_of_range) {
        throw XsdValueError(Quoted(text) + " está fora do intervalo de "_cp + type);
    }
    // Trailing characters fail too: ' 12a ' trims to '12a', from_chars stops at 'a', and end falls
    // short of the text's end.
    if (error != std::errc{} || end != digits.data() + digits.size()) Invalid(text, "um número "_cp + std::string(type));
    return result;
}

// Reads exactly `count` decimal digits at text[pos].
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    // pos moves only when every digit is read, so a failed read leaves the cursor where it was,
    // though value may hold a partial number.
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Literal(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// "YYYY-MM-DD" at text[pos], a real calendar date.
bool DatePart(std::string_view text, std::size_t& pos, year_month_day& date) {
    int y = 0, m = 0, d = 0;
    if (!Digits(text, pos, 4, y) || !Literal(text, pos, '-') || !Digits(text, pos, 2, m) || !Literal(text, pos, '-') ||
        !Digits(text, pos, 2, d)) {
        return false;
    }
    // The parts are range-checked only by ok(), so a 30th of February or a month 13 is rejected
    // here.
    date = year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)};
    return date.ok();
}

// An optional time-zone suffix, "Z" or "+hh:mm" / "-hh:mm", ending the text.
bool ZonePart(std::string_view text, std::size_t& pos, std::optional<minutes>& offset) {
    if (pos == text.size()) return true;
    if (text[pos] == 'Z') {
        offset = minutes{0};
        return ++pos == text.size();
    }
    const char sign = text[pos++];
    int h = 0, m = 0;
    if ((sign != '+' && sign != '-') || !Digits(text, pos, 2, h) || !Literal(text, pos, ':') ||
        !Digits(text, pos, 2, m) || h > 14 || m > 59 || pos != text.size()) {
        return false;
    }
    offset = minutes{(sign == '-' ? -1 : 1) * (h * 60 + m)};
    return true;
}

}  // namespace

std::int32_t ParseXsdInt(std::string_view text) { return ParseInteger<std::int32_t>(text, "int (32 bits)"); }

std::int64_t ParseXsdLong(std::string_view text) { return ParseInteger<std::int64_t>(text, "long (64 bits)"); }

bool ParseXsdBoolean(std::string_view text) {
    const std::string_view value = Collapse(text);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    Invalid(text, "um valor lógico (true ou false)"_cp);
}

year_month_day ParseXsdDate(std::string_view text) {
    const std::string_view value = Collapse(text);
    std::size_t pos = 0;
    year_month_day date{};
    std::optional<minutes> ignored;
    // A zone after a date is checked for form and then dropped.
    if (!DatePart(value, pos, date) || !ZonePart(value, pos, ignored)) Invalid(text, "uma data (aaaa-mm-dd)");
    return date;
}

XsdDateTime ParseXsdDateTime(std::string_view text) {
    const std::string_view value = Collapse(text);
    std::size_t pos = 0;
    year_month_day date{};
    int h = 0, m = 0, s = 0, ms = 0;
    XsdDateTime result;
    bool ok = DatePart(value, pos, date) && Literal(value, pos, 'T') && Digits(value, pos, 2, h) &&
              Literal(value, pos, ':') && Digits(value, pos, 2, m) && Literal(value, pos, ':') &&
              Digits(value, pos, 2, s) && h < 24 && m < 60 && s < 60;
    if (ok && pos < value.size() && value[pos] == '.') {
        // Milliseconds: the first three digits of the fraction; the others are dropped.
        const std::size_t first = ++pos;
        // Each digit's weight falls 100, 10, 1 and then to 0 by integer division, so '.5' gives
        // 500 ms and '.12345' gives 123. A point with no digit after it fails.
        int scale = 100;
        while (pos < value.size() && value[pos] >= '0' && value[pos] <= '9') {
            ms += (value[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
        ok = pos > first;
    }
    if (!ok || !ZonePart(value, pos, result.offset)) Invalid(text, "uma data e hora (aaaa-mm-ddThh:mm:ss)");
    // The clock value is stored as read, not shifted by the zone; the zone stays separate in
    // offset.
    result.value = local_days{date} + hours{h} + minutes{m} + seconds{s} + milliseconds{ms};
    return result;
}

XsdDecimal ParseXsdDecimal(std::string_view text) {
    const std::string_view value = Collapse(text);
    // Accepts one sign, digits and at most one point: '-.5' and '7.' pass, while '.', '+' and
    // '1.2.3' fail. The trimmed text is kept unchanged.
    std::size_t pos = value.starts_with('+') || value.starts_with('-') ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    bool ok = pos < value.size();
    for (; ok && pos < value.size(); ++pos) {
        if (value[pos] >= '0' && value[pos] <= '9') {
            ++digits;
        } else if (value[pos] == '.' && !point) {
            point = true;
        } else {
            ok = false;
        }
    }
    if (!ok || digits == 0) Invalid(text, "um número decimal"_cp);
    return XsdDecimal{std::string(value)};
}

std::string ParseXsdString(std::string_view text) {
    // Pure ASCII text is returned as is. Any byte from 0x80 up makes the whole text go through the
    // UTF-8 conversion with '?' passed to it. Unlike the other types, surrounding blanks are kept.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return objcomuns::cp1252::FromUtf8(text, '?');
    }
    return std::string(text);
}

std::string FormatXsdDate(const year_month_day& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string FormatXsdOffset(minutes offset) {
    // Zero is written as 'Z'; -180 minutes gives '-03:00' and 330 gives '+05:30'.
    if (offset == minutes{0}) return "Z";
    const char sign = offset < minutes{0} ? '-' : '+';
    const int total = static_cast<int>(offset < minutes{0} ? -offset.count() : offset.count());
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, total / 60, total % 60);
    return text;
}

std::string FormatXsdDateTime(const XsdDateTime& date_time, DateForm form, minutes local_offset) {
    const local_days day = floor<days>(date_time.value);
    const year_month_day date{day};
    // In the UtcRevenue form, any date-time in year 1899 is written as one fixed text, whatever
    // its clock time.
    if (form == DateForm::UtcRevenue && date.year() == year{1899}) return "0001-01-01T00:00:00.000Z";
    const hh_mm_ss<milliseconds> time{date_time.value - day};
    char clock[32];
    std::snprintf(clock, sizeof clock, "T%02d:%02d:%02d.%03d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count()));
    // Milliseconds always take three digits. Only the Local form adds local_offset, so 14:07:09.25
    // with an offset of -180 gives 'T14:07:09.250-03:00'; Utc and UtcRevenue append 'Z' to the
    // same unshifted value.
    return FormatXsdDate(date) + clock + (form == DateForm::Local ? FormatXsdOffset(local_offset) : "Z");
}

minutes LocalUtcOffsetNow() {
    tzset();  // follow a change of TZ made while the program runs
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so -10800 becomes -180 minutes.
    return duration_cast<minutes>(seconds{local.tm_gmtoff});
}

}  // namespace webservice
