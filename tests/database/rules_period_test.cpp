// The fiscal year and period of a delivery, and the date rules that read the period.

#include <gtest/gtest.h>

#include <string>

#include "support/open_data_module.h"

namespace {

// Each test starts from three movement periods. Document 9901 has competency 101 for January and
// 105 for May, and document 9902 has 125 for May. The tests show the 9901 codes accepted by
// ValidaTipoDeclaracao and only the 9902 code accepted by ValidaFPCompetencia.
class RulesPeriodTest : public ::testing::Test, protected testsupport::OpenDataModule {
protected:
    void SetUp() override {
        AddPeriodo("9901", "101", "2025-01-01", "2025-01-31");
        AddPeriodo("9901", "105", "2025-05-01", "2025-05-31");
        AddPeriodo("9902", "125", "2025-05-01", "2025-05-31");
    }

    // The four values are bound as statement parameters into one AUX_DOCUMENTO_PREST row, and
    // every other column of that row is left unset.
    void AddPeriodo(const char* documento, const char* competencia, const char* inicio, const char* fim) {
        Exec("insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, "
             "DT_INICIO_MOVIMENTACAO, DT_FIM_MOVIMENTACAO) values (?, ?, ?, ?)",
             {documento, competencia, inicio, fim});
    }

    // Data_Ini and Data_Fim are compared as dd/mm/yyyy text, while Data_Ini_Str and Data_Fim_Str
    // give the same bounds as DDMMYYYY.
    void ExpectPeriod(const char* ini, const char* fim) {
        EXPECT_EQ(dm.Data_Ini(), ini);
        EXPECT_EQ(dm.Data_Fim(), fim);
    }
};

TEST_F(RulesPeriodTest, ValidaTipoDeclaracaoSetsThePeriodOfAnExecutionDelivery) {
    // Competency 105 selects the May row, so both bounds, the declaration type and the open
    // AuxDocPrestacao query all come from that row.
    EXPECT_TRUE(dm.ValidaTipoDeclaracao("105"));
    ExpectPeriod("01/05/2025", "31/05/2025");
    EXPECT_EQ(dm.Data_Ini_Str(), "01052025");
    EXPECT_EQ(dm.Data_Fim_Str(), "31052025");
    EXPECT_EQ(dm.Tipo_Declaracao, "105");
    EXPECT_TRUE(dm.NamedQuery("AuxDocPrestacao").Active());

    // Unknown codes, and a payroll period, leave the state as it was.
    for (const char* code : {"106", "125", "", "0105"}) {
        // A refused code leaves the bounds and Tipo_Declaracao untouched, so the May period set
        // above survives. The refused codes here are an unknown code, a payroll competency, an
        // empty text and a zero-padded "0105".
        EXPECT_FALSE(dm.ValidaTipoDeclaracao(code)) << code;
        ExpectPeriod("01/05/2025", "31/05/2025");
        EXPECT_EQ(dm.Tipo_Declaracao, "105");
    }
    // A later accepted code still replaces the earlier period, here with January.
    EXPECT_TRUE(dm.ValidaTipoDeclaracao("101"));
    ExpectPeriod("01/01/2025", "31/01/2025");
    EXPECT_EQ(dm.Tipo_Declaracao, "101");
}

TEST_F(RulesPeriodTest, ValidaFPCompetenciaSetsTheBoundsButNotTheDeclarationType) {
    // The fixture starts with empty bounds, and the refused code 105 keeps them empty.
    EXPECT_FALSE(dm.ValidaFPCompetencia("105"));
    ExpectPeriod("", "");
    EXPECT_TRUE(dm.ValidaFPCompetencia("125"));
    ExpectPeriod("01/05/2025", "31/05/2025");
    // Accepting 125 sets the bounds but leaves Tipo_Declaracao at its initial empty text.
    EXPECT_EQ(dm.Tipo_Declaracao, "");
}

TEST_F(RulesPeriodTest, ValidaExercicioComparesWithTheConfiguredYearAndKeepsANumericText) {
    Exec("insert into AUX_CONFIGURACAO (ANO) values (2025)");
    EXPECT_TRUE(dm.ValidaExercicio("2025"));
    EXPECT_EQ(dm.Exercicio, "2025");
    // A numeric year that differs from the configured one is refused but is still kept in
    // Exercicio.
    EXPECT_FALSE(dm.ValidaExercicio("2024"));
    EXPECT_EQ(dm.Exercicio, "2024");
    // A text that is not a number is refused without overwriting Exercicio, which keeps the
    // earlier "2024".
    EXPECT_FALSE(dm.ValidaExercicio("20x5"));
    EXPECT_EQ(dm.Exercicio, "2024");
    EXPECT_FALSE(dm.ValidaExercicio("null"));
}

TEST_F(RulesPeriodTest, ValidaExercicioWithoutConfigurationRowAcceptsNoYear) {
    // With no configuration row, every year is refused, 0 included, so an absent year is not read
    // as a match for zero.
    EXPECT_FALSE(dm.ValidaExercicio("0"));
    EXPECT_FALSE(dm.ValidaExercicio("2025"));
}

// ValidaEData needs no database rows. It demands exactly eight digits as DDMMYYYY, a month from 1
// to 12, a nonzero day and the right month length, leap years included: 29/02/2024 passes and
// 29/02/2025 fails.
TEST(RulesDates, ValidaEDataDemandsARealCalendarDate) {
    database::TPrincipalDM dm;
    const struct {
        const char* data;
        bool expected;
    } cases[] = {
        {"31122025", true}, {"29022024", true},  {"29022025", false}, {"31022025", false},
        {"00012025", false}, {"15132025", false}, {"15002025", false}, {"1512", false},
        {"null", false},     {"", false},         {"ab012025", false},
    };
    for (const auto& c : cases) EXPECT_EQ(dm.ValidaEData(c.data), c.expected) << c.data;
}

// This rule checks that a date lies within Data_Ini..Data_Fim, with both ends included. A date
// whose day or month is impossible is not refused but read as 1 January of its year. So 31022025
// fails for May and passes for January, and 15132025 also passes for January.
TEST(RulesDates, EntryDatesAreInsideThePeriodWithBothBoundsIncluded) {
    database::TPrincipalDM dm;
    const struct {
        const char* ini;
        const char* fim;
        const char* data;
        bool expected;
    } cases[] = {
        {"01/05/2025", "31/05/2025", "01052025", true},
        {"01/05/2025", "31/05/2025", "31052025", true},
        {"01/05/2025", "31/05/2025", "30042025", false},
        {"01/05/2025", "31/05/2025", "01062025", false},
        // A day or month that forms no date is 1 January of its year.
        {"01/05/2025", "31/05/2025", "31022025", false},
        {"01/01/2025", "31/01/2025", "31022025", true},
        {"01/01/2025", "31/01/2025", "15132025", true},
        {"01/01/2025", "31/01/2025", "null", false},
        {"", "", "15012025", false},
    };
    for (const auto& c : cases) {
        dm.SetData_Ini(c.ini);
        dm.SetData_Fim(c.fim);
        EXPECT_EQ(dm.ValidaEDataPeriodoReg100(c.data), c.expected) << c.ini << " " << c.data;
    }
}

// Tipo 0 checks both bounds, and any other tipo checks only the end. So 30/04/2025 passes with
// tipo 1, while an impossible date fails here, unlike the Reg100 rule.
TEST(RulesDates, ValidaEDataPeriodoChecksBothBoundsForType0AndTheEndOtherwise) {
    database::TPrincipalDM dm;
    dm.SetData_Ini("01/05/2025");
    dm.SetData_Fim("31/05/2025");
    const struct {
        const char* data;
        int tipo;
        bool expected;
    } cases[] = {
        {"01052025", 0, true},  {"31052025", 0, true},  {"30042025", 0, false}, {"01062025", 0, false},
        {"30042025", 1, true},  {"31052025", 1, true},  {"01062025", 1, false},
        {"31022025", 1, false},  // no fallback: the date must be real
        {"null", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm.ValidaEDataPeriodo(c.data, c.tipo), c.expected) << c.data << " tipo " << c.tipo;
    }
    // Clearing just the end bound is enough to refuse a date checked with tipo 1.
    dm.SetData_Fim("");
    EXPECT_FALSE(dm.ValidaEDataPeriodo("15052025", 1));
}

// Both allowance rules give the same verdict on every case. The period date must be on or after
// the act date, equality included, also across a year change (01/01/2026 after 31/12/2025). An
// impossible period date or a "null" act date is refused.
TEST(RulesDates, AllowancePeriodStartsAndEndsOnOrAfterTheActDate) {
    database::TPrincipalDM dm;
    const struct {
        const char* periodo;
        const char* ato;
        bool expected;
    } cases[] = {
        {"10052025", "10052025", true}, {"11052025", "10052025", true}, {"09052025", "10052025", false},
        {"01012026", "31122025", true}, {"31022025", "01012025", false}, {"10052025", "null", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm.ValidaFPInicioPeriodoDiarias(c.periodo, c.ato), c.expected) << c.periodo << " " << c.ato;
        EXPECT_EQ(dm.ValidaFPFimPeriodoDiarias(c.periodo, c.ato), c.expected) << c.periodo << " " << c.ato;
    }
}

}  // namespace
