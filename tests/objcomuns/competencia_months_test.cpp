/*
 * Tests the month names of execution-period codes. "101" to "112" name January to December, and
 * the period before "101" is "LOA". Any other code, including other lengths and a leading blank,
 * gives empty text for both the month and the previous month. The names are Windows-1252 text, so
 * "Março" holds byte E7.
 */
#include "objcomuns/competencia_months.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* code;
    const char* month;
    const char* previous;
};

TEST(CompetenciaMonths, NamesMonthlyExecutionPeriods) {
    const Case cases[] = {
        {"101", "Janeiro", "LOA"},
        {"102", "Fevereiro", "Janeiro"},
        {"103", "Mar\xE7o", "Fevereiro"},
        {"104", "Abril", "Mar\xE7o"},
        {"105", "Maio", "Abril"},
        {"106", "Junho", "Maio"},
        {"107", "Julho", "Junho"},
        {"108", "Agosto", "Julho"},
        {"109", "Setembro", "Agosto"},
        {"110", "Outubro", "Setembro"},
        {"111", "Novembro", "Outubro"},
        {"112", "Dezembro", "Novembro"},
        {"113", "", ""},
        {"121", "", ""},
        {"901", "", ""},
        {"999", "", ""},
        {"100", "", ""},
        {"", "", ""},
        {"1010", "", ""},
        {" 101", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objcomuns::GetMesCompetencia(c.code), c.month) << '"' << c.code << '"';
        EXPECT_EQ(objcomuns::GetMesAnteriorCompetencia(c.code), c.previous) << '"' << c.code << '"';
    }
}

}  // namespace
