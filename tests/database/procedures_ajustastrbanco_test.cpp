// The bank-number procedure against the program's own AjustaStrBanco: the bank-movement
// listing compares branch and account numbers normalised by the procedure on both sides,
// the entry check normalises them in code, so both must give the same text.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "objcomuns/bank_numbers.h"
#include "support/installed_db_session.h"

namespace {

struct BankCase {
    const char* input;
    const char* expected;
};

const BankCase kCases[] = {
    {" 00.123-4 ", "1234"},  // blanks, separators, then leading zeros
    {"000", ""},             // only zeros
    {"", ""},                //
    {"0", ""},               //
    {"1234-X", "1234X"},     // check letters stay
    {"12.345,6;7_8/9\\0", "1234567890"},
    {"0.0.1", "1"},  // zeros freed by removing separators go too
    {"-007", "7"},   // a separator before the zeros
    {"1 2", "1 2"},  // inner blanks stay
    {" .5 ", "5"},   //
    {"5 -", "5 "},   // a blank bared by a removed separator stays
    {"100", "100"},  // trailing zeros stay
    {"AG\xC7"
     "A 01",
     "AG\xC7"
     "A 01"},  // 8-bit text passes unchanged
    {"0000000000", ""},
    {"  0012345678  ", "12345678"},
};

class ProceduresAjustaStrBancoTest : public ::testing::Test {
  protected:
    std::optional<std::string> Procedure(const std::string& input) {
        return session.Text("select retorno from ajustastrbanco(?)", {input});
    }

    testsupport::InstalledDbSession session;
};

TEST_F(ProceduresAjustaStrBancoTest, AgreesWithTheProgramsNormalisation) {
    for (const BankCase& c : kCases) {
        SCOPED_TRACE(std::string("input [") + c.input + "]");
        EXPECT_EQ(objcomuns::AjustaStrBanco(c.input), c.expected);
        EXPECT_EQ(Procedure(c.input).value_or("<null>"), c.expected);
    }
}

TEST_F(ProceduresAjustaStrBancoTest, ReturnsOneRowAndNullForNull) {
    EXPECT_EQ(session.Rows("select retorno from ajustastrbanco('01')").size(), 1u);
    EXPECT_EQ(session.Rows("select retorno from ajustastrbanco(null)"),
              (std::vector<std::vector<std::string>>{{"<null>"}}));
}

TEST_F(ProceduresAjustaStrBancoTest, MatchesAnEntrysAccountWithTheRegisteredOneAsTheListingDoes) {
    session.Exec(
        "insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, CONTA) values ('1234567', '001', "
        "'01234', "
        "'0456789')");
    session.Exec(
        "insert into E100_REL (E100_SEQUENCIAL, E100_OPERACAOCONTABIL, E100_ORGAOUNIDADEGESTORA, "
        "E100_BANCO, "
        "E100_AGENCIA, E100_CONTACORRENTE) values (1, 'D', 1234567, 1, '1234', '0045.678-9')");
    EXPECT_EQ(session.Int("select count(*) from e100_rel a join aux_ccbanco d on cast(d.banco as "
                          "integer)=a.e100_banco "
                          "and (select retorno from ajustastrbanco(upper(d.agencia)))="
                          "(select retorno from ajustastrbanco(upper(a.e100_agencia))) "
                          "and (select retorno from ajustastrbanco(upper(d.conta)))="
                          "(select retorno from ajustastrbanco(upper(a.e100_contacorrente))) "
                          "and d.orgao=a.e100_orgaounidadegestora"),
              1);
}

}  // namespace
