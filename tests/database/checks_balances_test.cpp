// Whole-file balance checks: closing balances, opening against the previous period's
// closing, and a balance declared twice.

#include <gtest/gtest.h>

#include <string>

#include "database/check_results.h"
#include "database/rule_result.h"
#include "support/open_data_module.h"

namespace {

// Each test gets the OpenDataModule fixture's database and its data module dm. The helpers below
// only insert rows through Exec with bound parameters, so every value, numbers included, is passed
// as a string.
class ChecksBalancesTest : public ::testing::Test, protected testsupport::OpenDataModule {
protected:
    // Adds a plan row to AUX_PLANOUNICO. ANALIT "S" marks an account that ValidaSaldosFinais
    // checks, and the "N" row in the first test shows that other rows are skipped. The defaults of
    // "0" give a row whose four balances are all zero.
    void AddConta(const char* conta, const char* analit, const char* inicial = "0", const char* debito = "0",
                  const char* credito = "0", const char* final = "0") {
        Exec("insert into AUX_PLANOUNICO (CONTA, ANALIT, SLD_INICIAL, DEBITO, CREDITO, SLD_FINAL) "
             "values (?, ?, ?, ?, ?, ?)",
             {conta, analit, inicial, debito, credito, final});
    }
    // Adds a current balance to E100_SLDCNT. Its VALOR is in cents, so "500" here stands against
    // "5.00" given to AddSaldoAnterior.
    void AddSaldo(const char* unidade, const char* conta, const char* codigo, const char* valor) {
        Exec("insert into E100_SLDCNT (UNIDADE, CONTA, CODIGO, VALOR) values (?, ?, ?, ?)",
             {unidade, conta, codigo, valor});
    }
    // The previous period's balance as the court sends it, in reais.
    void AddSaldoAnterior(const char* unidade, const char* conta, const char* codigo, const char* reais) {
        Exec("insert into E100_SLDCNT_WS (UNIDADE, CONTA, CODIGO, VALOR) values (?, ?, ?, ?)",
             {unidade, conta, codigo, reais});
    }
};

// The closing rule traced: 1000 + 500 - 300 = 1200, which matches both the plan row and the unit's
// AUX_SLDCNT row, so the result is ok with empty texts.
TEST_F(ChecksBalancesTest, ValidaSaldosFinaisDemandsClosingEqualsOpeningPlusDebitsMinusCredits) {
    AddConta("111110101", "S", "1000", "500", "300", "1200");
    AddConta("111110000", "N", "0", "500", "0", "0");  // synthetic accounts are not checked
    Exec("insert into AUX_SLDCNT (UNIDADE, CONTA, SLD_INICIAL, DEBITO, CREDITO, SLD_FINAL) "
         "values (100, '111110101', 1000, 500, 300, 1200)");
    EXPECT_EQ(dm.ValidaSaldosFinais(), (database::CheckResult{true, "", ""}));

    // Changing only the unit table by one makes the check fail, so AUX_SLDCNT is compared as well
    // as the plan.
    Exec("update AUX_SLDCNT set SLD_FINAL = 1201");
    EXPECT_FALSE(dm.ValidaSaldosFinais().ok);
    Exec("update AUX_SLDCNT set SLD_FINAL = 1200");
    // A null closing balance in the plan also fails the check, and the result still carries empty
    // texts.
    Exec("update AUX_PLANOUNICO set SLD_FINAL = null where CONTA = '111110101'");
    EXPECT_EQ(dm.ValidaSaldosFinais(), (database::CheckResult{false, "", ""}));
    // Both named queries are left closed after a failed check.
    EXPECT_FALSE(dm.NamedQuery("Aux_ChkSldFinal").Active());
    EXPECT_FALSE(dm.NamedQuery("Aux_ChkSldFinalUG").Active());
}

// Current values are cents and previous values are reais, so 123456 pairs with 1234.56. Codes pair
// by nature: 4901 with 4911 and 4902 with 4912, while 4901 against 4912 fails.
TEST_F(ChecksBalancesTest, SaldoAnteriorCorretoByPeriod) {
    AddConta("522110101", "S");
    AddConta("311110101", "S");
    const struct {
        const char* name;
        const char* conta;
        const char* codigoAtual;
        const char* valorAtual;    // cents
        const char* codigoAnterior;
        const char* reaisAnterior;
        const char* competencia;
        bool expected;
    } cases[] = {
        {"debit carried over", "311110101", "4901", "123456", "4911", "1234.56", "105", true},
        {"credit carried over", "311110101", "4902", "500", "4912", "5.00", "112", true},
        {"nature changed", "311110101", "4901", "500", "4912", "5.00", "105", false},
        {"one cent apart", "311110101", "4901", "500", "4911", "5.01", "102", false},
        {"consolidation compared too", "311110101", "4901", "500", "4911", "5.01", "113", false},
        {"January: other families not compared", "311110101", "4901", "500", "4911", "5.01", "101", true},
        {"January: budget accounts compared", "522110101", "4901", "500", "4911", "5.01", "101", false},
        {"budget law not compared", "522110101", "4901", "500", "4911", "5.01", "901", true},
        {"general balance not compared", "522110101", "4901", "500", "4911", "5.01", "999", true},
    };
    // Both balance tables are emptied first so one case's rows cannot reach the next comparison.
    // The AUX_PLANOUNICO rows stay for the whole loop.
    for (const auto& c : cases) {
        Exec("delete from E100_SLDCNT");
        Exec("delete from E100_SLDCNT_WS");
        AddSaldo("100", c.conta, c.codigoAtual, c.valorAtual);
        AddSaldoAnterior("100", c.conta, c.codigoAnterior, c.reaisAnterior);
        // The period decides which accounts are compared. With 101 the 311 account passes
        // unchecked but the 522 account is compared. With 113 the 311 account is compared, and
        // with 901 or 999 the 522 account passes.
        Arquivo().Competencia = c.competencia;
        EXPECT_EQ(dm.SaldoAnteriorCorreto(), c.expected) << c.name;
    }
}

// A balance present on only one side fails the check. Only when both sides hold 5,00 for the
// paired codes does it pass.
TEST_F(ChecksBalancesTest, SaldoAnteriorCorretoMissesABalanceOnEitherSide) {
    AddConta("311110101", "S");
    Arquivo().Competencia = "105";
    AddSaldoAnterior("100", "311110101", "4911", "5.00");
    EXPECT_FALSE(dm.SaldoAnteriorCorreto());  // closed with 5,00, not opened
    Exec("delete from E100_SLDCNT_WS");
    AddSaldo("100", "311110101", "4901", "500");
    EXPECT_FALSE(dm.SaldoAnteriorCorreto());  // opened, never closed
    AddSaldoAnterior("100", "311110101", "4911", "5.00");
    EXPECT_TRUE(dm.SaldoAnteriorCorreto());
}

TEST_F(ChecksBalancesTest, JahExisteSaldoConflictsOnlyWithinTheSameKind) {
    // The literal is split after \xE1 because a hex escape keeps taking hex digits, and the "b"
    // that follows would otherwise join the escape.
    const std::string inicial =
        "J\xE1 existe saldo inicial declarado para a conta, deve ser informado apenas um registro de saldo "
        "inicial. Conta cont\xE1" "bil = 111110101, Unidade = 100";
    const std::string final =
        "J\xE1 existe saldo final declarado para a conta, deve ser informado apenas um registro de saldo "
        "final. Conta cont\xE1" "bil = 111110101, Unidade = 100";
    // 4901 against 4901, and 4901 and 4902 either way, give the inicial message. 4911 and 4912
    // either way give the final message. An opening code never conflicts with a closing one, and
    // the third field is always empty.
    const struct {
        const char* existente;
        const char* novo;
        database::RuleResult expected;
    } cases[] = {
        {"4901", "4911", {false, "", std::nullopt}},
        {"4901", "4912", {false, "", std::nullopt}},
        {"4911", "4901", {false, "", std::nullopt}},
        {"4901", "4902", {true, inicial, std::nullopt}},
        {"4902", "4901", {true, inicial, std::nullopt}},
        {"4901", "4901", {true, inicial, std::nullopt}},
        {"4911", "4912", {true, final, std::nullopt}},
        {"4912", "4911", {true, final, std::nullopt}},
    };
    for (const auto& c : cases) {
        Exec("delete from E100_SLDCNT");
        // The rows for another account and another unit carry the new code itself, so a true
        // verdict can only come from the row of unit 100 and account 111110101.
        AddSaldo("100", "111110101", c.existente, "500");
        AddSaldo("100", "111110102", c.novo, "500");  // another account
        AddSaldo("101", "111110101", c.novo, "500");  // another unit
        EXPECT_EQ(dm.JahExisteSaldo("100", "111110101", c.novo), c.expected) << c.existente << " " << c.novo;
    }
    Exec("delete from E100_SLDCNT");
    // With no rows at all nothing conflicts, and the message stays empty.
    EXPECT_EQ(dm.JahExisteSaldo("100", "111110101", "4901"), (database::RuleResult{false, "", std::nullopt}));
}

// The 4911 row is inserted first, so finding the conflict for 4902 needs the search to go past a
// row of the other kind to the 4901 row.
TEST_F(ChecksBalancesTest, JahExisteSaldoFindsTheConflictAfterARowOfTheOtherKind) {
    AddSaldo("100", "111110101", "4911", "500");
    AddSaldo("100", "111110101", "4901", "500");
    EXPECT_TRUE(dm.JahExisteSaldo("100", "111110101", "4902").verdict);
    EXPECT_TRUE(dm.JahExisteSaldo("100", "111110101", "4912").verdict);
}

}  // namespace
