#include "objcomuns/analyzer_dates.h"

#include <cstdio>

#include "objcomuns/integer_conversion.h"

namespace objcomuns {
namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// Characters first..first+count-1 (1-based); shorter or empty past the end.
std::string_view Chars(std::string_view text, std::size_t first, std::size_t count) {
    if (first - 1 >= text.size()) return {};
    return text.substr(first - 1, count);
}

}  // namespace

std::optional<std::chrono::year_month_day> DataAnalisador(std::string_view pData) {
    using namespace std::chrono;
    const auto year = objcomuns::TryStrToInt(Chars(pData, 5, 4));
    if (!year || *year < kMinYear || *year > kMaxYear) return std::nullopt;

    const year_month_day january1{std::chrono::year{*year}, January, day{1}};
    const auto month = objcomuns::TryStrToInt(Chars(pData, 3, 2));
    const auto dayOfMonth = objcomuns::TryStrToInt(Chars(pData, 1, 2));
    if (!month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1 || *dayOfMonth > 31) {
        return january1;
    }
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              day{static_cast<unsigned>(*dayOfMonth)}};
    return date.ok() ? date : january1;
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
