// The functional situation of a payment against the post it is paid for.

#include <gtest/gtest.h>

#include <string>

#include "database/rule_result.h"
#include "objcomuns/integer_conversion.h"
#include "support/open_data_module.h"

namespace {

class RulesPayrollSituationTest : public ::testing::Test, protected testsupport::OpenDataModule {
protected:
    void SetUp() override {
        // Post 3 of unit 1, budget unit 2 is an effective post (type 1), which admits
        // situation 01 but not 02 (installed rows).
        Exec("insert into F030_LOT (F010_CODUG, F020_CODUO, SEQUENCIAL, F030_CODCARGO, F030_TPCARGO) "
             "values (1, 2, 1, 3, 1)");
    }
};

TEST_F(RulesPayrollSituationTest, ValidaFPSituacaoFuncionarioInItsThreeSteps) {
    const struct {
        const char* situacao;
        const char* cargo;
        database::RuleResult expected;
    } cases[] = {
        {"01", "3", {true, "", std::nullopt}},
        {"1", "3", {true, "", std::nullopt}},  // the situation is written with two digits
        {"99", "3",
         {false, "O c\xF3" "digo informado para a situa\xE7\xE3o funcional \xE9 inv\xE1lido: C\xF3" "digo = 99",
          std::nullopt}},
        {"01", "4",
         {false,
          "N\xE3o foi poss\xEDvel localizar o C\xF3" "digo do Cargo indicado no lotacionograma (registro 030) "
          "para a UG/UO: C\xF3" "digo do Cargo = 4, C\xF3" "digo da UG = 1, C\xF3" "digo da UO = 2",
          std::nullopt}},
        {"02", "3",
         {false,
          "O c\xF3" "digo da situa\xE7\xE3o funcional indicado n\xE3o \xE9 valido para o tipo do cargo no "
          "lotacionograma (registro 030) correspondente. Situa\xE7\xE3o Funcional = 02, C\xF3" "digo do cargo = 3, "
          "Tipo do Cargo = 01",
          std::nullopt}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm.ValidaFPSituacaoFuncionario(c.situacao, "1", "2", c.cargo), c.expected)
            << c.situacao << " " << c.cargo;
    }
}

TEST_F(RulesPayrollSituationTest, ARepeatedPostIsJudgedByOneOfItsRowsAlone) {
    // The same post declared again as a commission post (type 2, which admits 02).
    Exec("insert into F030_LOT (F010_CODUG, F020_CODUO, SEQUENCIAL, F030_CODCARGO, F030_TPCARGO) "
         "values (1, 2, 2, 3, 2)");
    const database::RuleResult result = dm.ValidaFPSituacaoFuncionario("01", "1", "2", "3");
    // Either row may come first without an ordering; whichever it is decides alone.
    const database::RuleResult asType2 = dm.ValidaFPSituacaoFuncionario("02", "1", "2", "3");
    EXPECT_NE(result.verdict, asType2.verdict);
}

}  // namespace
