/*
 * Tests the rule look-ups of TPrincipalDM on its in-memory tables, which RuleTablesFixture fills
 * without a database. ContaParaEvento walks an event's script rows in cdEventos and answers with
 * the covering account's significant digits, "X", or eleven zeros when no row covers the account.
 * ExisteExcessaoEvento reports whether a row in cdExptEventos excepts the account. Event codes are
 * compared as text, so "01100" never matches 1100. The tests also cover tipoEvento's nature letter
 * and the per-event sums of the contract-error accumulator.
 */
#include "database/event_scripts.h"

#include <gtest/gtest.h>

#include <string>

#include "database/principal_dm.h"
#include "support/rule_tables_fixture.h"

namespace {

using objcomuns::Currency;
using testsupport::RuleTablesFixture;

// Rule tables without a database: the module's tables exist from its creation.
class EventScripts : public ::testing::Test {
protected:
    // The fixture is taken by value so a chain of builder calls can be passed as a temporary;
    // PreencherTabelas writes its rows into dm's tables.
    void Preenche(RuleTablesFixture fixture) { fixture.PreencherTabelas(dm); }

    std::string Conta(const std::string& evento, const std::string& op, const std::string& conta) {
        return database::ContaParaEvento(dm.cdEventos, evento, op, conta);
    }
    bool Excecao(const std::string& evento, const std::string& op, const std::string& conta) {
        return database::ExisteExcessaoEvento(dm.cdExptEventos, evento, op, conta);
    }

    database::TPrincipalDM dm;
};

TEST_F(EventScripts, CoveringScriptAccount) {
    Preenche(RuleTablesFixture()
                 // Event 1100: a synthetic account on the debit side, analytic ones on the credit side.
                 .Roteiro(1100, 1, "D", "11110000000")
                 .Roteiro(1100, 1, "C", "21111010200")
                 .Roteiro(1100, 2, "C", "62213000000")
                 // Event 2000 opens to any account only through its first row.
                 .Roteiro(2000, 1, "D", "X")
                 .Roteiro(2000, 2, "C", "11110000000")
                 // Event 3000: the "X" of a later row opens nothing.
                 .Roteiro(3000, 1, "D", "11110000000")
                 .Roteiro(3000, 2, "C", "X")
                 // Event 1101 follows 1100's rows; its account must not answer for 1100.
                 .Roteiro(1101, 1, "D", "51110000000")
                 // Event 5000: an analytic account written with all its levels.
                 .Roteiro(5000, 1, "D", "21111010201"));

    // Example: script account 11110000000 answers "1111", its digits before the trailing zeros,
    // and covers any entry account starting with 1111, such as 11112345678 or the 9-digit
    // 111110100. 11120000000 differs at the fourth digit, so nothing covers it and eleven zeros
    // come back. The account 21111010201 has no trailing zeros, so it answers whole and cannot
    // cover the shorter 211110102. An "X" operation matches either side.
    const struct {
        const char* name;
        std::string evento, op, conta, esperado;
    } cases[] = {
        {"synthetic script account covers its sub-accounts and answers itself", "1100", "D", "11112345678", "1111"},
        {"a 9-digit entry account under the synthetic one", "1100", "D", "111110100", "1111"},
        {"an account beside the synthetic one", "1100", "D", "11120000000", "00000000000"},
        {"the credit side does not answer for a debit", "1100", "D", "21111010200", "00000000000"},
        {"the analytic credit account", "1100", "C", "21111010200", "211110102"},
        {"X takes either operation", "1100", "X", "21111010200", "211110102"},
        {"X takes the debit side too", "1100", "X", "11119999999", "1111"},
        {"a later script ID is walked", "1100", "C", "62213990000", "62213"},
        {"a script account longer than the entry's account does not cover it", "5000", "D", "211110102",
         "00000000000"},
        {"the whole analytic account", "5000", "D", "21111010201", "21111010201"},
        {"the walk stops at the next event", "1100", "X", "51110000000", "00000000000"},
        {"an event without a script", "9999", "D", "11110000000", "00000000000"},
        {"the code with a leading zero is another text", "01100", "D", "11112345678", "00000000000"},
        {"a blank event reads null", "null", "X", "11112345678", "00000000000"},
        {"first row X: any account", "2000", "C", "99999999999", "X"},
        {"first row X: even an account a later row lists", "2000", "C", "11110000000", "X"},
        {"X in a later row opens nothing", "3000", "C", "99999999999", "00000000000"},
        {"X in a later row leaves the others", "3000", "D", "11110100000", "1111"},
    };
    // Streaming the case name identifies which row of the table failed.
    for (const auto& c : cases) {
        EXPECT_EQ(Conta(c.evento, c.op, c.conta), c.esperado) << c.name;
    }
}

TEST_F(EventScripts, FirstCoveringRowInTableOrderWins) {
    // Given out of order: the set-up's order puts ID 1 first, then D before C, then the
    // accounts in ascending text order.
    Preenche(RuleTablesFixture()
                 .Roteiro(1100, 2, "D", "11000000000")
                 .Roteiro(1100, 1, "C", "11100000000")
                 .Roteiro(1100, 1, "D", "11112000000")
                 .Roteiro(1100, 1, "D", "11110000000"));
    // The ID 1 rows in order are D 11110000000, D 11112000000 and C 11100000000; the first of them
    // already covers 11112345678, so the answer is "1111".
    EXPECT_EQ(Conta("1100", "X", "11112345678"), "1111") << "ID 1, debit side, lowest account";
    EXPECT_EQ(Conta("1100", "C", "11112345678"), "111");
    // For 11102345678 neither D row of ID 1 matches, but its C row 111 does, so it wins over ID
    // 2's D row 11.
    EXPECT_EQ(Conta("1100", "X", "11102345678"), "111") << "the credit side before a later ID";
    // With D only, ID 1 offers no covering debit row, and the walk goes on to ID 2's 11000000000,
    // which answers "11".
    EXPECT_EQ(Conta("1100", "D", "11002345678"), "11") << "only the later ID covers it";
}

TEST_F(EventScripts, ExceptedAccounts) {
    Preenche(RuleTablesFixture()
                 .Excecao(1100, "D", "21110000000")
                 .Excecao(1100, "D", "31110100000")
                 .Excecao(1101, "D", "41110000000")
                 .Excecao(1200, "C", "41110000000")
                 // An empty account (two separators in a row in the service's list) excepts all.
                 .Excecao(1300, "C", ""));

    // Unlike scripts, an exception needs the exact operation, and "X" matches neither side.
    // Accounts are still covered by their significant prefix: 21110000000 covers 21115555555 and
    // the 9-digit 211100000. An empty excepted account covers every account.
    const struct {
        const char* name;
        std::string evento, op, conta;
        bool esperado;
    } cases[] = {
        {"every account under the excepted one", "1100", "D", "21115555555", true},
        {"the excepted account itself, as 9 digits", "1100", "D", "211100000", true},
        {"a later exception of the event and operation", "1100", "D", "31110100000", true},
        {"the other operation", "1100", "C", "21115555555", false},
        {"X is no operation here", "1100", "X", "21115555555", false},
        {"an account outside the list", "1100", "D", "21125555555", false},
        {"another event's exception", "1200", "D", "21115555555", false},
        {"the next event's rows are not walked", "1100", "D", "41110000000", false},
        {"the leading-zero code", "01100", "D", "21115555555", false},
        {"an empty excepted account", "1300", "C", "99999999999", true},
        {"an event without exceptions", "9999", "D", "21115555555", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Excecao(c.evento, c.op, c.conta), c.esperado) << c.name;
    }
}

// tipoEvento returns the stored nature letter, which may be empty, and returns an empty text for a
// code that matches no event as text.
TEST_F(EventScripts, EventNature) {
    Preenche(RuleTablesFixture().Evento(1100, "R").Evento(3001, "D").Evento(5000, ""));
    EXPECT_EQ(dm.tipoEvento("1100"), "R");
    EXPECT_EQ(dm.tipoEvento("3001"), "D");
    EXPECT_EQ(dm.tipoEvento("5000"), "");
    EXPECT_EQ(dm.tipoEvento("9999"), "") << "unknown event";
    EXPECT_EQ(dm.tipoEvento("03001"), "") << "the code with a leading zero";
    EXPECT_EQ(dm.tipoEvento("null"), "");
}

// Rows are grouped by event. The two 3001 calls add 150.50 and 499.50 into 650.00, which is 65000
// cents with no rounding, and the count becomes 2.
TEST_F(EventScripts, ContractErrorAccumulator) {
    dm.AcuErrContratos(3001, "11222333000181", "", objcomuns::Currency::FromCents(15050));
    dm.AcuErrContratos(4001, "12345678909", "ABC", objcomuns::Currency::FromCents(1));
    dm.AcuErrContratos(3001, "99888777000166", "000", objcomuns::Currency::FromCents(49950));

    // Rows keep the order in which each event first appeared: 3001 at index 0 and 4001 at index 1.
    ASSERT_EQ(dm.cdRegErrContratos.RecordCount(), 2u);
    const database::RegErrContratoRow& primeiro = dm.cdRegErrContratos[0];
    EXPECT_EQ(primeiro.EVENTO, 3001);
    EXPECT_EQ(primeiro.VALORACU, objcomuns::Currency::FromCents(65000)) << "exact sum";
    EXPECT_EQ(primeiro.QDEACU, 2);
    EXPECT_EQ(primeiro.FORNECEDOR, "") << "the supplier is not kept";
    EXPECT_EQ(primeiro.CONTRATO, "") << "nor the contract";
    EXPECT_EQ(dm.cdRegErrContratos[1].EVENTO, 4001);
    EXPECT_EQ(dm.cdRegErrContratos[1].QDEACU, 1);

    // ResetErrContratos empties the table, so the next call opens a fresh row instead of adding to
    // the old sum.
    dm.ResetErrContratos();
    EXPECT_TRUE(dm.cdRegErrContratos.IsEmpty());
    dm.AcuErrContratos(3001, "", "", objcomuns::Currency::FromCents(100));
    EXPECT_EQ(dm.cdRegErrContratos[0].VALORACU, objcomuns::Currency::FromCents(100)) << "starts again from zero";
}

}  // namespace
