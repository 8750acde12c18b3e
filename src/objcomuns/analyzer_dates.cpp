/*
 * Reads DDMMYYYY texts into std::chrono dates and turns dates back into YYYYMMDD keys and texts.
 * DataAnalisador is lenient: a bad month, day or combination gives 1 January of the year, and only
 * a missing or out-of-range year gives nothing. DataEstrita accepts only eight digits forming a
 * real date. DataAnalisadorChave and DataAnalisadorStr map a date that is not valid or outside
 * years 1 to 9999 to the key of 1 January of year 1.
 */
#include "objcomuns/analyzer_dates.h"

#include <cstdint>
#include <cstdio>

#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace objcomuns {
namespace {

constexpr int kMinYear = 1;
// Years keep four digits in this range, so a key never needs more than eight: 31 December 9999
// gives 99991231.
constexpr int kMaxYear = 9999;
constexpr std::size_t kDigits = 8;

bool SoDigitos(std::string_view texto) {
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The number a text of digits alone writes.
int Numero(std::string_view digitos) {
    int value = 0;
    // Callers pass at most four digits here, far below any int overflow.
    for (char c : digitos) value = value * 10 + (c - '0');
    return value;
}

// Year, month and day of a DDMMYYYY text, each as TryStrToInt reads its part. Nearly every
// date is eight digits, read at once: for digits alone TryStrToInt answers their number.
struct Partes {
    std::optional<std::int32_t> ano, mes, dia;
};

Partes LerPartes(std::string_view pData) {
    // The common case skips TryStrToInt: eight digits split into day, month and year.
    if (pData.size() == kDigits && SoDigitos(pData)) {
        return {Numero(pData.substr(4, 4)), Numero(pData.substr(2, 2)), Numero(pData.substr(0, 2))};
    }
    // Any other text goes through Copy and TryStrToInt, and a part they cannot read comes back
    // empty.
    return {objcomuns::TryStrToInt(Copy(pData, 5, 4)), objcomuns::TryStrToInt(Copy(pData, 3, 2)),
            objcomuns::TryStrToInt(Copy(pData, 1, 2))};
}

}  // namespace

std::optional<std::chrono::year_month_day> DataAnalisador(std::string_view pData) {
    using namespace std::chrono;
    const auto [year, month, dayOfMonth] = LerPartes(pData);
    // Without a usable year there is no fallback date at all.
    if (!year || *year < kMinYear || *year > kMaxYear) return std::nullopt;

    const year_month_day january1{std::chrono::year{*year}, January, day{1}};
    // "15132023" has month 13 and gives 1 January 2023.
    if (!month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 || *dayOfMonth > 31) {
        return january1;
    }
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              day{static_cast<unsigned>(*dayOfMonth)}};
    // "31022023" has month and day in range but no such day, so it also gives 1 January 2023.
    return date.ok() ? date : january1;
}

std::optional<std::chrono::year_month_day> DataEstrita(std::string_view pData) {
    using namespace std::chrono;
    if (pData.size() != kDigits || !SoDigitos(pData)) return std::nullopt;
    const int yearNumber = Numero(pData.substr(4, 4));
    // Year 0000 is refused; four digits cannot pass 9999.
    if (yearNumber < kMinYear) return std::nullopt;
    const year_month_day date{std::chrono::year{yearNumber},
                              std::chrono::month{static_cast<unsigned>(Numero(pData.substr(2, 2)))},
                              day{static_cast<unsigned>(Numero(pData.substr(0, 2)))}};
    // Month 00, day 00 or 30 February give nothing here, with no January fallback.
    if (!date.ok()) return std::nullopt;
    return date;
}

int DataAnalisadorChave(const std::chrono::year_month_day& pData) {
    constexpr int kInvalida = 10101;  // 1 January of year 1
    const int year = static_cast<int>(pData.year());
    if (!pData.ok() || year < kMinYear || year > kMaxYear) return kInvalida;
    // 15 February 2023 gives 20230215.
    return year * 10000 + static_cast<int>(static_cast<unsigned>(pData.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(pData.day()));
}

std::string DataAnalisadorStr(const std::chrono::year_month_day& pData) {
    char text[12];  // room for any int: the key never needs more than eight digits
    // Zero padding keeps early years at eight characters: key 10101 becomes "00010101".
    std::snprintf(text, sizeof text, "%08d", DataAnalisadorChave(pData));
    return text;
}

}  // namespace objcomuns
