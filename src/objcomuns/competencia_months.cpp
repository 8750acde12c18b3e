/*
 * Maps a monthly period code to a month name through MonthOf. MonthOf accepts only the exact texts
 * "101" to "112", so "0101" or "13" give an empty name.
 */
#include "objcomuns/competencia_months.h"

#include "objcomuns/cp1252.h"

#include <array>
#include <cstddef>

namespace objcomuns {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "Janeiro", "Fevereiro", "Março"_cp,  "Abril",   "Maio",     "Junho",
    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro",
};

// Index 1..12 of a monthly execution code "101".."112"; 0 for any other text.
std::size_t MonthOf(std::string_view code) {
    for (std::size_t month = 1; month <= kMonths.size(); ++month) {
        if (code == std::to_string(100 + month)) return month;
    }
    return 0;
}

}  // namespace

std::string GetMesCompetencia(std::string_view pCompetencia) {
    const std::size_t month = MonthOf(pCompetencia);
    if (month == 0) return {};
    return std::string(kMonths[month - 1]);
}

std::string GetMesAnteriorCompetencia(std::string_view pCompetencia) {
    const std::size_t month = MonthOf(pCompetencia);
    if (month == 0) return {};
    if (month == 1) return "LOA";
    // For "103", MonthOf gives 3 and kMonths[1] is Fevereiro, the month before March.
    return std::string(kMonths[month - 2]);
}

}  // namespace objcomuns
