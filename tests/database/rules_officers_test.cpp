// Authorising officers and accountants: is the CPF registered for the entry's date?

#include <gtest/gtest.h>

#include <chrono>

#include "database/principal_dm.h"
#include "support/fake_main_window.h"

namespace {

using namespace std::chrono;

database::ResponsavelRow Periodo(const char* cpf, year_month_day inicio, year_month_day fim) {
    database::ResponsavelRow row;
    row.CPF = cpf;
    row.PerInicial = inicio;
    row.PerFinal = fim;
    return row;
}

class RulesOfficersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same officer twice, with a gap in April and May.
        dm.cdOrdenadores.Append(Periodo("11111111111", 2025y / January / 1, 2025y / March / 31));
        dm.cdOrdenadores.Append(Periodo("11111111111", 2025y / June / 1, 2025y / December / 31));
        // Registered only for a period still to come, so it has not ended today.
        dm.cdOrdenadores.Append(Periodo("22222222222", 2998y / January / 1, 2999y / December / 31));
        // Registered for a period long ended.
        dm.cdOrdenadores.Append(Periodo("33333333333", 2019y / January / 1, 2020y / December / 31));
        // An accountant, not an officer.
        dm.cdContadores.Append(Periodo("44444444444", 2025y / January / 1, 2025y / December / 31));
    }

    testsupport::FakeMainWindow window;
    database::TPrincipalDM dm;
};

TEST_F(RulesOfficersTest, ValidaCPFOrdenadorByPeriodAndHomologation) {
    const struct {
        const char* cpf;
        const char* data;
        bool homologacao;
        bool expected;
    } cases[] = {
        {"11111111111", "15022025", false, true},   // first period
        {"11111111111", "15072025", false, true},   // second period
        {"11111111111", "01012025", false, true},   // bounds included
        {"11111111111", "31032025", false, true},
        {"11111111111", "31122025", false, true},
        {"11111111111", "15052025", false, false},  // in neither
        {"11111111111", "31022025", false, true},   // read as 1 January
        {"1111111111", "15022025", false, false},   // the CPF text must be equal
        {"22222222222", "15052025", false, false},
        {"22222222222", "15052025", true, true},    // not ended yet, homologation only
        {"33333333333", "15052025", true, false},
        {"44444444444", "15052025", false, false},  // accountants are another table
        {"99999999999", "15052025", true, false},
    };
    for (const auto& c : cases) {
        window.Homologacao = c.homologacao;
        EXPECT_EQ(dm.ValidaCPFOrdenador(c.cpf, c.data), c.expected) << c.cpf << " " << c.data;
    }
}

TEST_F(RulesOfficersTest, ValidaCPFContadorReadsTheAccountants) {
    EXPECT_TRUE(dm.ValidaCPFContador("44444444444", "15052025"));
    EXPECT_FALSE(dm.ValidaCPFContador("44444444444", "15052026"));
    EXPECT_FALSE(dm.ValidaCPFContador("11111111111", "15022025"));
}

TEST_F(RulesOfficersTest, AMissingStartRunsFromTheEarliestDateAndAMissingEndIsStillInOffice) {
    dm.cdOrdenadores.Append(database::ResponsavelRow{"", "55555555555", std::nullopt, std::nullopt});
    dm.cdOrdenadores.Append(database::ResponsavelRow{"", "66666666666", std::nullopt, 2025y / March / 31});
    dm.cdOrdenadores.Append(database::ResponsavelRow{"", "77777777777", 2025y / March / 1, std::nullopt});
    const struct {
        const char* cpf;
        const char* data;
        bool expected;
    } cases[] = {
        {"55555555555", "15052025", true},
        {"55555555555", "01011900", true},
        {"66666666666", "01011990", true},
        {"66666666666", "01042025", false},
        {"77777777777", "28022025", false},
        {"77777777777", "31122099", true},
    };
    for (const auto& c : cases) EXPECT_EQ(dm.ValidaCPFOrdenador(c.cpf, c.data), c.expected) << c.cpf << " " << c.data;
    // Still in office: accepted in homologation whatever the entry's date.
    window.Homologacao = true;
    EXPECT_TRUE(dm.ValidaCPFOrdenador("77777777777", "28022025"));
}

}  // namespace
