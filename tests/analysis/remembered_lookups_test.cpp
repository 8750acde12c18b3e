// The look-ups of the field checks remember their answers for one analysis.

#include <gtest/gtest.h>

#include "analysis/run_state.h"
#include "support/open_data_module.h"

namespace {

class RememberedLookupsTest : public ::testing::Test, protected testsupport::OpenDataModule {};

// A code asked again is not looked up again, even when the table changed meanwhile (no step
// of an analysis changes it), until the next run begins; a run's balance postings, which do
// move chart rows, leave the answer right.
TEST_F(RememberedLookupsTest, AnswersLastUntilTheNextRunBegins) {
    EXPECT_EQ(dm.ValidaEContaAnalitica("111110101"), 0);
    EXPECT_FALSE(dm.ValidaFonte("10000000"));
    Exec("insert into AUX_PLANOUNICO (CONTA, ANALIT) values ('111110101', 'S')");
    Exec("insert into AUX_FNTESPEC (CODIGO) values ('10000000')");
    EXPECT_EQ(dm.ValidaEContaAnalitica("111110101"), 0);
    EXPECT_FALSE(dm.ValidaFonte("10000000"));
    EXPECT_FALSE(dm.ValidaFonte("90000000")) << "asked as the same 1 source";
    Exec("insert into AUX_FNTESPEC (CODIGO) values ('20000000')");
    EXPECT_TRUE(dm.ValidaFonte("20000000")) << "another code is looked up";

    database::PrincipalDM = &dm;
    analysis::RunState().Start({}, {}, {}, {}, {});
    database::PrincipalDM = nullptr;
    EXPECT_EQ(dm.ValidaEContaAnalitica("111110101"), 1);
    EXPECT_TRUE(dm.ValidaFonte("10000000"));
    Exec("execute procedure UPD_CONTA('111110101', 'D', 500, 1)");
    EXPECT_EQ(dm.ValidaEContaAnalitica("111110101"), 1);
}

}  // namespace
