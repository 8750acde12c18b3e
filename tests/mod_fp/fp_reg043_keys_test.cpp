/*
 * Checks which ancestor keys payroll records receive when copies of records are inserted into a
 * clean generated file. Each test edits the generator's record list, runs it through RunClean, and
 * reads the key columns back from the stored tables. RunClean requires the edited file to run with
 * no error and an empty log. Any key difference in the rows therefore comes from inheritance, not
 * from a refused record.
 */
#include <string>
#include <vector>

#include "fp_clean_file_run.h"

namespace fptest {
namespace {

using testsupport::FpFileGenerator;
using testsupport::FpRecord;
using testsupport::NthFpRecord;
using testsupport::Zeros;
using Linhas = std::vector<std::vector<std::string>>;

// Returns an iterator just past the n-th record of the type, computed from the record's address.
// It is valid only until the vector grows again, so it must be taken right before the insert that
// uses it.
std::vector<FpRecord>::iterator Depois(std::vector<FpRecord>& r, const char* tipo, int n = 0) {
    FpRecord& alvo = NthFpRecord(r, tipo, n);
    return r.begin() + (&alvo - r.data()) + 1;
}

class FpKeyInheritance : public FpCleanFileRun {
protected:
    // The zero-error and empty-log checks make sure every later row assertion runs on a file the
    // driver accepted whole.
    void RunClean(const std::vector<FpRecord>& records) {
        ASSERT_TRUE(Run(records));
        EXPECT_EQ(tree.Root().QdeErro(), 0) << "the changed file is still clean";
        EXPECT_TRUE(Log().empty());
    }
};

// A detail with no payment since the last employee goes down through the unit, budget
// unit, employee and payment modules: unit, budget unit and identifier are refreshed on the
// way, the payment type and date stay those of the last payment loaded (another employee's).
// The allowance after it gets its keys from the employee module directly.
TEST_F(FpKeyInheritance, KeysAreRefreshedOnTheWayDownWhateverLiesBetween) {
    std::vector<FpRecord> r = FpFileGenerator(1).Records();
    // The first payment's date is changed so the detail that follows no payment shows where its
    // date came from: 29/01/2025, not the default.
    NthFpRecord(r, "041").campos.at("F041_DATAPAGAMENTO") = "29012025";
    FpRecord uo = NthFpRecord(r, "020");
    uo.campos.at("F020_CODUO") = Zeros(2);
    // The budget unit is changed to code 2, and its CPF and PIS-PASEP are replaced, along with
    // other fields, so the copies stay valid records and the run remains clean.
    uo.campos.at("F020_CODKRV") = Zeros(103);
    FpRecord funcionario = NthFpRecord(r, "040");
    funcionario.campos.at("F040_IDENTIFICADOR") = Zeros(7);
    funcionario.campos.at("F040_CPF") = FpFileGenerator::Cpf(2);
    funcionario.campos.at("F040_PISPASEP") = FpFileGenerator::PisPasep(2);
    const std::vector<FpRecord> novos = {uo, funcionario, NthFpRecord(r, "043"), NthFpRecord(r, "042")};
    // The copies go after the first allowance in this order: budget unit, employee, detail,
    // allowance.
    r.insert(Depois(r, "042"), novos.begin(), novos.end());
    RunClean(r);

    EXPECT_EQ(Rows("select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, F041_TPPAGAMENTO, F041_DATAPAGAMENTO "
                   "from f043_infpag2 where Sequencial = 12"),
              (Linhas{{"1", "2", "7", "1", "29/01/2025"}}));
    EXPECT_EQ(Rows("select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR from F042_DIARIAS order by Sequencial"),
              (Linhas{{"1", "1", "1"}, {"1", "2", "7"}}));
}

TEST_F(FpKeyInheritance, BudgetUnitsOfTheSameCodeUnderTwoUnitsEachCarryTheirOwnUnit) {
    std::vector<FpRecord> r = FpFileGenerator(2, 1).Records();
    FpRecord ug = NthFpRecord(r, "010");
    ug.campos.at("F010_CODUG") = Zeros(2);
    ug.campos.at("F010_CODKRV") = Zeros(105);
    // The second unit's budget unit gets code 1, so both units hold a budget unit with the same
    // code.
    NthFpRecord(r, "020", 1).campos.at("F020_CODUO") = Zeros(1);
    // The new unit is placed after the first allowance, ahead of the rest of the generated
    // records.
    r.insert(Depois(r, "042", 0), ug);
    RunClean(r);

    EXPECT_EQ(Rows("select F010_CODUG, F020_CODUO from F020_UO order by Sequencial"), (Linhas{{"1", "1"}, {"2", "1"}}));
    EXPECT_EQ(Rows("select F010_CODUG, F020_CODUO, F030_CODCARGO from F030_LOT order by Sequencial"),
              (Linhas{{"1", "1", "1"}, {"1", "1", "2"}, {"2", "1", "1"}, {"2", "1", "2"}}));
    for (const char* tabela : {"F040_FUN", "F041_INFPAG", "F042_DIARIAS", "f043_infpag2"}) {
        EXPECT_EQ(Rows(std::string("select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR from ") + tabela +
                       " order by Sequencial"),
                  (Linhas{{"1", "1", "1"}, {"2", "1", "1"}}))
            << tabela;
    }
}

}  // namespace
}  // namespace fptest
