#include "objcomuns/analyzer_dates.h"

#include <cstdio>

#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace objcomuns {
namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

}  // namespace

std::optional<std::chrono::year_month_day> DataAnalisador(std::string_view pData) {
    using namespace std::chrono;
    const auto year = objcomuns::TryStrToInt(Copy(pData, 5, 4));
    if (!year || *year < kMinYear || *year > kMaxYear) return std::nullopt;

    const year_month_day january1{std::chrono::year{*year}, January, day{1}};
    const auto month = objcomuns::TryStrToInt(Copy(pData, 3, 2));
    const auto dayOfMonth = objcomuns::TryStrToInt(Copy(pData, 1, 2));
    if (!month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 || *dayOfMonth > 31) {
        return january1;
    }
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              day{static_cast<unsigned>(*dayOfMonth)}};
    return date.ok() ? date : january1;
}

std::optional<std::chrono::year_month_day> DataEstrita(std::string_view pData) {
    using namespace std::chrono;
    constexpr std::size_t kDigits = 8;
    if (pData.size() != kDigits) return std::nullopt;
    for (char c : pData) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const auto number = [pData](std::size_t first, std::size_t count) {
        int value = 0;
        for (char c : pData.substr(first, count)) value = value * 10 + (c - '0');
        return value;
    };
    const int yearNumber = number(4, 4);
    if (yearNumber < kMinYear) return std::nullopt;
    const year_month_day date{std::chrono::year{yearNumber}, std::chrono::month{static_cast<unsigned>(number(2, 2))},
                              day{static_cast<unsigned>(number(0, 2))}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string DataAnalisadorStr(const std::chrono::year_month_day& pData) {
    const int year = static_cast<int>(pData.year());
    if (!pData.ok() || year < kMinYear || year > kMaxYear) return "00010101";
    char text[9];
    std::snprintf(text, sizeof text, "%04d%02u%02u", year, static_cast<unsigned>(pData.month()),
                  static_cast<unsigned>(pData.day()));
    return text;
}

}  // namespace objcomuns
