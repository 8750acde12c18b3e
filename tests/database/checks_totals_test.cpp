// Whole-file totals: debits against credits, and the budget law's revenue against expense.

#include <gtest/gtest.h>

#include <string>

#include "database/check_results.h"
#include "objcomuns/number_format.h"
#include "support/open_data_module.h"

namespace {

using objcomuns::Currency;

// SetUp sets the first separator for thousands and the second for decimals, as "1.000,00" shows.
// This holds the expected texts whatever format another test left behind.
class ChecksTotalsTest : public ::testing::Test, protected testsupport::OpenDataModule {
protected:
    void SetUp() override { objcomuns::SetNumberSeparators({'.', ','}); }

    // E100_SEQUENCIAL takes 1, 2, 3 and so on within one test. Deleting rows does not reset
    // sequencial_, so the numbers never repeat inside a test.
    void AddEntry(const char* conta, const char* evento, const char* operacao, const char* valor) {
        Exec("insert into E100_REL (E100_SEQUENCIAL, E100_CODIGODACONTA, E100_CODIGODOEVENTO, "
             "E100_OPERACAOCONTABIL, E100_VALOR) values (?, ?, ?, ?, ?)",
             {std::to_string(++sequencial_), conta, evento, operacao, valor});
    }

private:
    int sequencial_ = 0;
};

// With no entries both totals are zero and read "0,00", yet the check fails. The summary query is
// left closed.
TEST_F(ChecksTotalsTest, ValidaTotDCWithoutEntriesIsZeroAndFails) {
    EXPECT_EQ(dm.ValidaTotDC(), (database::TotDCResult{false, "0,00", "0,00", objcomuns::Currency(), objcomuns::Currency()}));
    EXPECT_FALSE(dm.NamedQuery("sqlResumoDC").Active());
}

// The sums are exact in cents. For example, 60000 + 40000 = 100000 cents reads 1.000,00, and
// 999999999999 + 1 = 1000000000000 cents, a sum that needs more than 32 bits.
TEST_F(ChecksTotalsTest, ValidaTotDCComparesExactSums) {
    const struct {
        const char* name;
        const char* debitos[2];
        const char* creditos[2];
        database::TotDCResult expected;
    } cases[] = {
        {"equal", {"60000", "40000"}, {"100000", "0"},
         {true, "1.000,00", "1.000,00", objcomuns::Currency::FromCents(100000), objcomuns::Currency::FromCents(100000)}},
        {"one cent", {"150000", "0"}, {"149999", "0"},
         {false, "1.500,00", "1.499,99", objcomuns::Currency::FromCents(150000), objcomuns::Currency::FromCents(149999)}},
        {"large", {"999999999999", "1"}, {"1000000000000", "0"},
         {true, "10.000.000.000,00", "10.000.000.000,00", objcomuns::Currency::FromCents(1000000000000),
          objcomuns::Currency::FromCents(1000000000000)}},
    };
    for (const auto& c : cases) {
        Exec("delete from E100_REL");
        for (const char* v : c.debitos) AddEntry("111110101", "1100", "D", v);
        for (const char* v : c.creditos) AddEntry("211110101", "1100", "C", v);
        EXPECT_EQ(dm.ValidaTotDC(), c.expected) << c.name;
    }
}

// The separators are swapped only around the call and restored before the expectation runs, so
// later tests keep the '.' and ',' format even if it fails.
TEST_F(ChecksTotalsTest, ValidaTotDCUsesTheSettableSeparators) {
    AddEntry("111110101", "1100", "D", "123456789");
    AddEntry("211110101", "1100", "C", "123456789");
    objcomuns::SetNumberSeparators({',', '.'});
    const database::TotDCResult result = dm.ValidaTotDC();
    objcomuns::SetNumberSeparators({'.', ','});
    EXPECT_EQ(result.debitText, "1,234,567.89");
}

// Revenue traced: 500000 + 30000 in debits, less the 10000 credit on event 1102, gives 520000
// cents. Event 1103 is left out. The expense side counts only the 522110000 debit of 520000, so
// both read 5.200,00.
TEST_F(ChecksTotalsTest, ValidaLOA_RP_DFComparesForecastRevenueWithFixedExpense) {
    AddEntry("521110000", "1100", "D", "500000");
    AddEntry("521120000", "1101", "D", "30000");
    AddEntry("521110000", "1102", "C", "10000");
    AddEntry("521110000", "1103", "D", "77700");  // another event: not revenue forecast
    AddEntry("522110000", "2000", "D", "520000");
    AddEntry("522120000", "2000", "D", "77700");  // another account family
    AddEntry("622110000", "2000", "D", "77700");
    EXPECT_EQ(dm.ValidaLOA_RP_DF(), (database::CheckResult{true, "5.200,00", "5.200,00"}));

    // A one-cent credit on the expense account lowers that side to 5.199,99, so credits subtract
    // and the totals no longer match.
    AddEntry("522110000", "2000", "C", "1");
    EXPECT_EQ(dm.ValidaLOA_RP_DF(), (database::CheckResult{false, "5.200,00", "5.199,99"}));
}

// Unlike ValidaTotDC, two zero totals count as equal here.
TEST_F(ChecksTotalsTest, ValidaLOA_RP_DFWithoutEntriesIsEqual) {
    EXPECT_EQ(dm.ValidaLOA_RP_DF(), (database::CheckResult{true, "0,00", "0,00"}));
}

}  // namespace
