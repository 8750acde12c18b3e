/*
 * Tests mod_exec::RunEndOfFileChecks against the work tables and the header state of the file that
 * OpenDataModule provides. Run gives it a logger that stores each (level, message) pair and counts
 * level 0 as errors, plus a reader of that count. The checks therefore see errors logged before
 * them, including those logged earlier in the same call. Expected messages are CP1252 byte
 * strings, and the amounts in them are formatted with the separators SetUp sets. Questions go
 * through the UiRecorder, which the tests inspect and give answers.
 */
#include "mod_exec/end_of_file_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "objcomuns/number_format.h"
#include "support/open_data_module.h"

namespace {

using objcomuns::Currency;
using testsupport::UiRecorder;

const std::string kRemessa = "* N\xE3o foi poss\xEDvel recuperar os saldos da compet\xEAncia do m\xEAs de Abril";
// Literals break after hex escapes such as \xF5, because the hex escape would otherwise also
// swallow the hex digit e that follows.
const std::string kAbertura =
    "Existem saldos iniciais declarados de maneira inconsistente. Verifique a Listagem para Confer\xEAncia "
    "para maiores informa\xE7\xF5" "es";
const std::string kFechamento =
    "Existem contas com saldos declarados inconsistentes. Verifique a Listagem para Confer\xEAncia para "
    "maiores informa\xE7\xF5" "es";
const std::string kPergunta =
    "Este arquivo possui saldos iniciais e finais declarados e movimenta\xE7\xE3o a d\xE9" "bito e a cr\xE9"
    "dito iguais a zero.\r\n\r\nDeseja declarar este arquivo como SEM MOVIMENTA\xC7\xC3O NO PER\xCD" "ODO?";

// Builds the totals message from two amounts that are already formatted, for example "1.500,00".
std::string DebitosCreditos(const std::string& debitos, const std::string& creditos) {
    return "A somat\xF3ria de d\xE9" "bitos e cr\xE9" "ditos do arquivo \xE9 divergente ou zero: D\xE9" "bitos = " +
           debitos + " / Cr\xE9" "ditos = " + creditos;
}

class EndOfFileChecksTest : public ::testing::Test, protected testsupport::OpenDataModule {
protected:
    void SetUp() override {
        // Dot for groups and comma for decimals, so 150000 cents is written "1.500,00".
        objcomuns::SetNumberSeparators({'.', ','});
        // Period 105 is the default, and the batch id says no batch was started, so the batch
        // comparison stays out unless a test sets a batch.
        Arquivo().Competencia = "105";
        Arquivo().Lote_Id = database::kLoteIdNaoIniciado;
    }

    void Run() {
        mod_exec::RunEndOfFileChecks(
            [this](int level, const std::string& message) {
                // Counting here, inside the logger, lets the count reader passed next see errors
                // logged during this same call.
                logged.emplace_back(level, message);
                if (level == 0) ++qdeErro;
            },
            [this] { return qdeErro; }, Arquivo(), dm, ui);
    }

    // Also asserts that every logged entry was an error, level 0.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& [level, message] : logged) {
            EXPECT_EQ(level, 0) << message;
            out.push_back(message);
        }
        return out;
    }

    void AddEntry(const char* conta, const char* evento, const char* operacao, const char* valor) {
        Exec("insert into E100_REL (E100_SEQUENCIAL, E100_CODIGODACONTA, E100_CODIGODOEVENTO, "
             "E100_OPERACAOCONTABIL, E100_VALOR) values (?, ?, ?, ?, ?)",
             {std::to_string(++sequencial_), conta, evento, operacao, valor});
    }

    // Every check fails: an opening balance that does not carry the previous closing
    // over, an analytic account whose closing does not add up, debits one cent above
    // the credits, and a budget law whose revenue is not its expense.
    void EverythingInconsistent() {
        Exec("insert into AUX_PLANOUNICO (CONTA, ANALIT, SLD_INICIAL, SLD_FINAL) "
             "values ('522110101', 'S', 500, 0)");
        Exec("insert into E100_SLDCNT (UNIDADE, CONTA, CODIGO, VALOR) values (100, '522110101', 4901, 500)");
        Exec("insert into E100_SLDCNT_WS (UNIDADE, CONTA, CODIGO, VALOR) values (100, '522110101', 4911, 5.01)");
        // Debits are 150000 + 149999 = 299999 cents (2.999,99) against 299998 of credits
        // (2.999,98). The budget law's revenue, event 1100, is 1.500,00 against an expense, event
        // 2000, of 1.499,99.
        AddEntry("521110000", "1100", "D", "150000");
        AddEntry("522110000", "2000", "D", "149999");
        AddEntry("211110101", "1100", "C", "299998");
    }

    // A file without movement that declared its balances consistently.
    void SemMovimento() {
        Arquivo().PossuiDeclaracaoSaldos = true;
    }

    std::vector<std::pair<int, std::string>> logged;
    int qdeErro = 0;

private:
    int sequencial_ = 0;
};

TEST_F(EndOfFileChecksTest, ChecksRunByPeriod) {
    EverythingInconsistent();
    // By the table below, the period decides which checks run: the opening balances only in 101 to
    // 112, the closing balances there and in 901, the budget law only in 901, and the totals in
    // every period.
    const std::string dc = DebitosCreditos("2.999,99", "2.999,98");
    const std::string loa = "O valor da Receita Prevista difere do valor da Despesa Fixada: Receita Prevista = "
                            "1.500,00 / Despesa Fixada = 1.499,99";
    const struct {
        const char* competencia;
        std::vector<std::string> expected;
    } cases[] = {
        {"101", {kAbertura, kFechamento, dc}},
        {"105", {kAbertura, kFechamento, dc}},
        {"112", {kAbertura, kFechamento, dc}},
        {"113", {dc}},
        {"999", {dc}},
        {"901", {kFechamento, dc, loa}},
    };
    for (const auto& c : cases) {
        logged.clear();
        Arquivo().Competencia = c.competencia;
        Run();
        EXPECT_EQ(Errors(), c.expected) << c.competencia;
    }
    // No case asks the no-movement question, because each one logged errors.
    EXPECT_TRUE(ui.Of(UiRecorder::Call::Question).empty());
}

TEST_F(EndOfFileChecksTest, MissingPreviousBalancesAreLoggedFirstAndUnchanged) {
    Arquivo().ErroRemessaMesAnterior = true;
    Arquivo().MsgRemessaMesAnterior = kRemessa;
    // The entries balance at 100 each, so the only message is the missing-balances one, logged
    // with its text as set.
    AddEntry("111110101", "1100", "D", "100");
    AddEntry("211110101", "1100", "C", "100");
    Run();
    EXPECT_EQ(Errors(), std::vector<std::string>{kRemessa});
}

TEST_F(EndOfFileChecksTest, NoMovementQuestionAnsweredYesOrNo) {
    // With balances declared and every total zero, the question is asked. Yes marks the file and
    // logs nothing; no logs the zero totals.
    SemMovimento();
    const struct {
        bool answer;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {}},
        {false, {DebitosCreditos("0,00", "0,00")}},
    };
    for (const auto& c : cases) {
        logged.clear();
        ui.events.clear();
        // Reset each time, because a yes in the previous case set it, and an already marked file
        // is never asked.
        Arquivo().DeclaradoComoSemMovimento = false;
        ui.answers = {c.answer};
        Run();
        const auto questions = ui.Of(UiRecorder::Call::Question);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text, kPergunta);
        EXPECT_EQ(questions[0].kind, database::MessageKind::Warning);
        EXPECT_EQ(Arquivo().DeclaradoComoSemMovimento, c.answer);
        EXPECT_EQ(Errors(), c.expected);
    }
}

TEST_F(EndOfFileChecksTest, NoQuestionWhenAnErrorWasLoggedOrNoBalancesWereDeclared) {
    const struct {
        const char* name;
        int errorsBefore;
        bool remessa;
        bool saldos;
    } cases[] = {
        {"error logged by a record", 1, false, true},
        {"error logged by an earlier check", 0, true, true},
        {"no balances declared", 0, false, false},
    };
    for (const auto& c : cases) {
        logged.clear();
        ui.events.clear();
        // Presetting the count stands for an error logged by a record before the checks; in every
        // case the zero-totals error is still logged last.
        qdeErro = c.errorsBefore;
        Arquivo().ErroRemessaMesAnterior = c.remessa;
        Arquivo().MsgRemessaMesAnterior = kRemessa;
        Arquivo().PossuiDeclaracaoSaldos = c.saldos;
        Run();
        EXPECT_TRUE(ui.Of(UiRecorder::Call::Question).empty()) << c.name;
        EXPECT_FALSE(Arquivo().DeclaradoComoSemMovimento) << c.name;
        ASSERT_FALSE(logged.empty()) << c.name;
        EXPECT_EQ(logged.back().second, DebitosCreditos("0,00", "0,00")) << c.name;
    }
}

TEST_F(EndOfFileChecksTest, NoQuestionWhenTheTotalsDifferOrAreEqual) {
    SemMovimento();
    AddEntry("111110101", "1100", "D", "150000");
    // 150000 against 149999 cents differ, so the error is logged instead of the question.
    AddEntry("211110101", "1100", "C", "149999");
    Run();
    EXPECT_TRUE(ui.Of(UiRecorder::Call::Question).empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{DebitosCreditos("1.500,00", "1.499,99")});

    logged.clear();
    // One more cent of credit makes 150000 on each side; the totals agree and are not zero, so
    // nothing is logged and nothing is asked.
    AddEntry("211110101", "1100", "C", "1");
    Run();
    EXPECT_TRUE(logged.empty());
}

TEST_F(EndOfFileChecksTest, AFileAlreadyDeclaredWithoutMovementLogsNoTotals) {
    // A file already marked as without movement gets neither the question nor the zero-totals
    // error.
    Arquivo().DeclaradoComoSemMovimento = true;
    Run();
    EXPECT_TRUE(ui.Of(UiRecorder::Call::Question).empty());
    EXPECT_TRUE(logged.empty());
}

TEST_F(EndOfFileChecksTest, BatchTotalsAgainstTheEntries) {
    AddEntry("111110101", "1100", "D", "150000");
    AddEntry("211110101", "1100", "C", "150000");
    const std::string diverge =
        "O total acumulado de d\xE9" "bito e cr\xE9" "dito nos registros de lote n\xE3o corresponde ao acumulado "
        "nos registros de lan\xE7" "amentos. Lote/D = 1.500,00 Lote/C = 1.499,99 Lan\xE7" "amentos/D = 1.500,00 "
        "Lan\xE7" "amentos/C = 1.500,00";
    const struct {
        const char* name;
        std::string loteId;
        std::int64_t debito;
        std::int64_t credito;
        std::vector<std::string> expected;
    } cases[] = {
        {"no batch header", std::string(database::kLoteIdNaoIniciado), 0, 0, {}},
        {"batches agree", "0000000001", 150000, 150000, {}},
        {"credit differs", "0000000001", 150000, 149999, {diverge}},
    };
    for (const auto& c : cases) {
        logged.clear();
        Arquivo().Lote_Id = c.loteId;
        // Batch totals are set from cents, so 149999 becomes 1.499,99 and differs from the
        // entries' credit of 1.500,00.
        Arquivo().Lote_TotAcumD = objcomuns::Currency::FromCents(c.debito);
        Arquivo().Lote_TotAcumC = objcomuns::Currency::FromCents(c.credito);
        Run();
        EXPECT_EQ(Errors(), c.expected) << c.name;
    }
}

TEST_F(EndOfFileChecksTest, ADatabaseErrorReachesTheCaller) {
    // Pointing the totals query at a missing table makes it fail; the exception leaves
    // RunEndOfFileChecks instead of being logged.
    dm.NamedQuery("sqlResumoDC").SetSQL("select sum(vd) vd from NO_SUCH_TABLE");
    EXPECT_ANY_THROW(Run());
}

}  // namespace
