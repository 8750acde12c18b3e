/*
 * Checks that budget-execution files built by ExecFileGenerator from the fixture analyse without
 * errors or alerts, and that the balance tables end up with the balances the records themselves
 * imply. SaldosEsperados recomputes those balances per account from the 080 and 100 records. The
 * first test compares them with AUX_PLANOUNICO and AUX_SLDCNT. The second test varies the period
 * and the batch shape, installing the fixture's tables again before each file is generated. The
 * last test checks the order in which modules register in the tree, and that releasing the tree
 * clears the module pointers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "exec_clean_file_run.h"
#include "mod_exec/exec_modules.h"
#include "mod_exec/exec_reg000.h"

namespace exectest {
namespace {

using testsupport::ExecFileGenerator;
using testsupport::ExecFixture;
using testsupport::ExecRecord;

class ExecCleanFile : public ExecCleanFileRun {};

// The running balances a file's records must leave, worked out from the records alone:
// per account, the signed opening and closing declared and the debits and credits posted.
struct Saldos {
    // Signed sums per account in the units the records carry. A consistent account keeps final ==
    // inicial + debito - credito, which the first test asserts.
    std::int64_t inicial = 0, debito = 0, credito = 0, final = 0;
    auto Tuple() const { return std::tuple(inicial, debito, credito, final); }
};

// operator[] creates a zeroed entry the first time an account appears in either record type, so
// the map holds every account named. Example: a 4901 of 500 and a 4902 of 200 give inicial 300. A
// 080 code other than these four still adds the account without changing its sums.
std::map<std::string, Saldos> SaldosEsperados(const std::vector<ExecRecord>& records) {
    std::map<std::string, Saldos> saldos;
    for (const ExecRecord& r : records) {
        if (r.tipo == "080") {
            const std::int64_t valor = std::stoll(r.Campo("E080_SALDO"));
            Saldos& s = saldos[r.Campo("E080_CODIGODACONTA")];
            const std::string codigo = r.Campo("E080_CODIGODOSALDO");
            if (codigo == "4901") s.inicial += valor;
            if (codigo == "4902") s.inicial -= valor;
            if (codigo == "4911") s.final += valor;
            if (codigo == "4912") s.final -= valor;
        } else if (r.tipo == "100") {
            // Operation "D" adds to debito; any other letter adds to credito.
            Saldos& s = saldos[r.Campo("E100_CODIGODACONTA")];
            (r.Campo("E100_OPERACAOCONTABIL") == "D" ? s.debito : s.credito) += std::stoll(r.Campo("E100_VALOR"));
        }
    }
    return saldos;
}

TEST_F(ExecCleanFile, AnalysesWithoutErrorOrAlertAndKeepsTheBalanceBookkeeping) {
    // Batches of 3 and 4 entries: an odd batch (a double debit against two credits) and a
    // paired one, alternating the expense and the revenue event.
    const ExecFileGenerator generator(fixture, {.lancamentos = 7, .lancamentosPorLote = 3});
    const std::vector<ExecRecord> records = generator.Records();

    ASSERT_TRUE(RunRecords(records));

    EXPECT_EQ(root.QdeErro(), 0);
    EXPECT_EQ(root.QdeAlerta(), 0);
    EXPECT_EQ(Errors(), std::vector<LogEntry>{});
    EXPECT_EQ(Alerts(), std::vector<LogEntry>{});
    // Nothing after the head: both logs are the same page.
    EXPECT_EQ(ReadFile(logErro), ReadFile(logAlerta));

    EXPECT_EQ(Count("E000_ID"), 1);
    EXPECT_EQ(Count("E080_SLDCNT"), 8);
    // Seven entries at three per batch split as 3, 3 and 1. The lone last entry joins the batch
    // before it, leaving two batches of 3 and 4.
    EXPECT_EQ(Count("E090_LOTE"), 2);
    EXPECT_EQ(Count("E100_REL"), 7);
    EXPECT_EQ(Count("E100_SLDCNT"), 8);

    const std::map<std::string, Saldos> esperados = SaldosEsperados(records);
    ASSERT_EQ(esperados.size(), 4u);
    for (const auto& esperadoDaConta : esperados) {
        const std::string& conta = esperadoDaConta.first;
        const Saldos& s = esperadoDaConta.second;
        const auto linha = [&](const std::string& tabela) {
            // coalesce turns a null column into 0, so an unset balance matches an expected zero.
            // The values are joined with ';' in the same shape as the expected string.
            const auto valores = Column("select coalesce(sld_inicial, 0) || ';' || coalesce(debito, 0) || ';' || "
                                        "coalesce(credito, 0) || ';' || coalesce(sld_final, 0) from " +
                                        tabela + " where conta = '" + conta + "'" +
                                        (tabela == "AUX_SLDCNT" ? " and unidade = 1234" : ""));
            // When the query does not return exactly one row, the row count is returned instead,
            // so the failure message shows it.
            return valores.size() == 1 ? valores[0] : "rows: " + std::to_string(valores.size());
        };
        const std::string esperado = std::to_string(s.inicial) + ";" + std::to_string(s.debito) + ";" +
                                     std::to_string(s.credito) + ";" + std::to_string(s.final);
        EXPECT_EQ(linha("AUX_PLANOUNICO"), esperado) << conta;
        EXPECT_EQ(linha("AUX_SLDCNT"), esperado) << conta;
        // The bookkeeping identity holds on the records themselves, apart from anything the
        // analysis stored.
        EXPECT_EQ(s.final, s.inicial + s.debito - s.credito) << conta;
    }
    EXPECT_EQ(Count("AUX_SLDCNT"), 4);

    const database::TInfArquivo& arquivo = Arquivo();
    EXPECT_TRUE(arquivo.ArquivoEncerrado);
    EXPECT_TRUE(arquivo.PossuiDeclaracaoSaldos);
    EXPECT_FALSE(arquivo.DeclarandoSaldos);
    // The batch id of the last batch read, zero-padded to ten digits.
    EXPECT_EQ(arquivo.Lote_Id, "0000000002");
    EXPECT_EQ(arquivo.Lote_TotAcumD, objcomuns::Currency::FromCents(generator.TotalDebitos()));
    EXPECT_EQ(arquivo.Lote_TotAcumC, objcomuns::Currency::FromCents(generator.TotalCreditos()));
    // The generator's file must balance, so the accumulated debit and credit totals are equal.
    EXPECT_EQ(generator.TotalDebitos(), generator.TotalCreditos());
}

TEST_F(ExecCleanFile, IsCleanForEveryMonthAndBatchShape) {
    struct Case {
        const char* competencia;
        int lancamentos;
        int porLote;
        int lotes;
    };
    // lotes is the number of batches the generator is expected to produce for lancamentos entries
    // at porLote per batch.
    const Case cases[] = {
        {"101", 2, 2, 1},   // the smallest clean file
        {"106", 5, 2, 2},   // a last batch of one entry joins the batch before: 2 and 3
        {"112", 12, 5, 3},  // 5, 5 and 2
        {"113", 6, 3, 2},   // the consolidation: every unit's December closings, entries of December
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competencia);
        fixture.competencia = c.competencia;
        // Each period needs its own fixture tables, so they are installed again before generating
        // that period's file.
        fixture.InstalarTabelas(dm.mainDB, dm.mainTM);
        const ExecFileGenerator generator(fixture, {.lancamentos = c.lancamentos, .lancamentosPorLote = c.porLote});
        EXPECT_EQ(generator.Lotes(), c.lotes);
        ASSERT_TRUE(RunRecords(generator.Records()));
        EXPECT_EQ(Errors(), std::vector<LogEntry>{});
        EXPECT_EQ(Alerts(), std::vector<LogEntry>{});
        EXPECT_EQ(Count("E100_REL"), c.lancamentos);
        EXPECT_EQ(Count("E090_LOTE"), c.lotes);
    }
}

TEST(ExecTree, StartUpRegistersTheRecordModulesInTheOrderTheRootTriesThem) {
    mod_exec::CriarModulosEXEC();
    std::vector<std::string> tipos;
    // SubRegistros is the order in which the root tries the record types.
    for (const auto* sub : mod_exec::EXEC_REG000->SubRegistros) tipos.push_back(sub->TipoRegistro);
    EXPECT_EQ(tipos, (std::vector<std::string>{"080", "090", "100", "999"}));
    EXPECT_NE(mod_exec::EXEC_REG080, nullptr);
    EXPECT_NE(mod_exec::EXEC_REG090, nullptr);
    EXPECT_NE(mod_exec::EXEC_REG999, nullptr);
    // Releasing the modules must reset their global pointers to null, which the checks below
    // confirm.
    mod_exec::LiberarModulosEXEC();
    EXPECT_EQ(mod_exec::EXEC_REG080, nullptr);
    EXPECT_EQ(mod_exec::EXEC_REG090, nullptr);
    EXPECT_EQ(mod_exec::EXEC_REG999, nullptr);
}

}  // namespace
}  // namespace exectest
