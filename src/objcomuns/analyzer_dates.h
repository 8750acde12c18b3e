#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace objcomuns {

// Date of an input file's DDMMYYYY text. A day or month that is not a number, or that
// does not form a real date, gives 1 January of the year. The year itself must be
// readable (a number from 1 to 9999): otherwise there is no date to fall back on and
// the result is empty, which callers treat as an invalid date.
std::optional<std::chrono::year_month_day> DataAnalisador(std::string_view pData);

// The date of a field written DDMMYYYY, read strictly: eight digits forming a real date of
// years 1 to 9999. Empty for anything else -- a blank, a missing digit or an impossible day
// must not reach the database as some other date.
std::optional<std::chrono::year_month_day> DataEstrita(std::string_view pData);

// "yyyymmdd" of a date, the form in which dates are compared as text;
// "00010101" when the value is not a valid date of years 1 to 9999.
std::string DataAnalisadorStr(const std::chrono::year_month_day& pData);

// The number DataAnalisadorStr writes (20250305, or 10101): two keys compare as their texts
// do, so the checks that run for every entry compare dates without writing them.
int DataAnalisadorChave(const std::chrono::year_month_day& pData);

}  // namespace objcomuns
