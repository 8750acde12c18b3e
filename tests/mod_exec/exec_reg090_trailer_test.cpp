/*
 * Checks how a run treats the 999 trailer. The trailer closes the last open batch into the file's
 * closed-batch totals once. Any record placed after it is refused with one message, and totals and
 * stored rows stay as they were. The table test rebuilds, edits and runs the file for each case,
 * then compares the whole error log, the lack of alerts, both totals and the stored counts. The
 * second test drops every batch and entry, so the trailer meets no open batch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exec_clean_file_run.h"
#include "support/cp1252.h"

namespace exectest {
namespace {

using testsupport::Cp1252;
using testsupport::ExecFileGenerator;
using testsupport::ExecFixture;
using testsupport::ExecRecord;
using testsupport::NthRecord;
using testsupport::Zeros;

// The trailer 999 closes the last batch and the file. The clean file here: header (1),
// balances (2 to 9), two batches of 150,00 (10 to 12, 13 to 15), trailer (16).
class ExecReg999 : public ExecCleanFileRun {
protected:
    // Every entry's amount is 15000 cents (150,00), so each batch sums 150,00 per side and the two
    // closed batches give the clean case's 30000 cents per side.
    std::vector<ExecRecord> Clean() const {
        return ExecFileGenerator(fixture, {.valor = [](int) { return std::int64_t{15000}; }}).Records();
    }
};

const char* const kAposEncerramento =
    "Um registro 999 já foi processado, não pode haver mais registros no arquivo após o mesmo";

struct Caso {
    const char* nome;
    std::function<void(std::vector<ExecRecord>&)> altera;
    std::vector<LogEntry> erros;  // the whole error log, in order
    std::int64_t totalD;           // closed-batch totals after the run, in cents
    std::int64_t totalC;
    std::int64_t entradas;  // entries stored
};

TEST_F(ExecReg999, TheTrailerClosesTheLastBatchOnceAndTheFileForEveryRecordAfterIt) {
    // Appends a copy of the first record of the given type, renumbered to the given sequential.
    // The trailer keeps its number in SEQUENCIAL and other types in E<tipo>_SEQUENCIAL: copying a
    // 100 with 17 sets E100_SEQUENCIAL to Zeros(17).
    const auto copia = [](std::vector<ExecRecord>& r, const char* tipo, int sequencial) {
        ExecRecord registro = NthRecord(r, tipo);
        registro.Set(registro.tipo == "999" ? "SEQUENCIAL" : "E" + registro.tipo + "_SEQUENCIAL", Zeros(sequencial));
        r.push_back(registro);
    };
    // Cases with records after the trailer expect the clean totals of 30000 per side and four
    // entries, because a refused record adds nothing. Dropping the trailer with pop_back leaves
    // the second batch unclosed: only the first batch's 15000 per side reaches the totals, and
    // record 15 reports batch sums of 150,00 against entry sums of 300,00.
    const std::vector<Caso> casos = {
        {"the clean file", [](auto&) {}, {}, 30000, 30000, 4},
        {"a second trailer is refused: the last batch is not closed again nor counted twice",
         [&](auto& r) { copia(r, "999", 17); },
         {{"17", "999", Cp1252(kAposEncerramento)}}, 30000, 30000, 4},
        {"an entry after the trailer is refused",
         [&](auto& r) { copia(r, "100", 17); },
         {{"17", "100", Cp1252(kAposEncerramento)}}, 30000, 30000, 4},
        {"a batch header after the trailer is refused",
         [&](auto& r) { copia(r, "090", 17); },
         {{"17", "090", Cp1252(kAposEncerramento)}}, 30000, 30000, 4},
        {"every record after the trailer is refused, each once",
         [&](auto& r) {
             copia(r, "080", 17);
             copia(r, "999", 18);
             copia(r, "100", 19);
         },
         {{"17", "080", Cp1252(kAposEncerramento)},
          {"18", "999", Cp1252(kAposEncerramento)},
          {"19", "100", Cp1252(kAposEncerramento)}},
         30000, 30000, 4},
        {"without a trailer the last batch stays open and its sums never reach the totals",
         [](auto& r) { r.pop_back(); },
         {{"15", "000",
           Cp1252("O total acumulado de débito e crédito nos registros de lote não corresponde ao acumulado nos "
                  "registros de lançamentos. Lote/D = 150,00 Lote/C = 150,00 Lançamentos/D = 300,00 "
                  "Lançamentos/C = 300,00")}},
         15000, 15000, 4},
    };

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<ExecRecord> records = Clean();
        caso.altera(records);
        ASSERT_TRUE(RunRecords(records));
        EXPECT_EQ(Errors(), caso.erros);
        EXPECT_EQ(Alerts(), std::vector<LogEntry>{});
        EXPECT_EQ(Arquivo().Lote_TotAcumD, objcomuns::Currency::FromCents(caso.totalD));
        EXPECT_EQ(Arquivo().Lote_TotAcumC, objcomuns::Currency::FromCents(caso.totalC));
        EXPECT_EQ(Count("E100_REL"), caso.entradas);
        // No case stores an extra 090 or 080, since copies after the trailer are refused, so the
        // counts stay at two batches and eight balances.
        EXPECT_EQ(Count("E090_LOTE"), 2);
        EXPECT_EQ(Count("E080_SLDCNT"), 8);
    }
}

// A trailer before any batch header closes the file and nothing else: no batch message,
// no batch opened, no total.
TEST_F(ExecReg999, ATrailerBeforeAnyBatchOnlyClosesTheFile) {
    std::vector<ExecRecord> records = Clean();
    std::vector<ExecRecord> semLotes;
    // Keeps the header, the eight balances and the trailer, and drops every batch header and
    // entry.
    for (ExecRecord& r : records) {
        if (r.tipo == "090" || r.tipo == "100") continue;
        // Without entries every closing repeats its opening.
        if (r.tipo == "080") r.Set("E080_SALDO", Zeros(ExecFixture::kSaldoInicial));
        semLotes.push_back(r);
    }
    ui.DefaultAnswer = false;  // the file is not declared as without movement
    ASSERT_TRUE(RunRecords(semLotes));

    // The trailer reports nothing of its own. The only error is the file-level sum check at 16,
    // logged under type 000, because both sides sum to zero.
    std::vector<LogEntry> erros999;
    for (const LogEntry& e : Errors()) {
        if (e.tipo == "999") erros999.push_back(e);
    }
    EXPECT_EQ(erros999, std::vector<LogEntry>{});
    EXPECT_EQ(Errors(), (std::vector<LogEntry>{
                            {"16", "000",
                             Cp1252("A somatória de débitos e créditos do arquivo é divergente ou zero: Débitos = "
                                    "0,00 / Créditos = 0,00")}}));
    EXPECT_TRUE(Arquivo().ArquivoEncerrado);
    // The batch id stays at its not-started value and both totals stay an empty Currency, because
    // no batch was opened for the trailer to close.
    EXPECT_EQ(Arquivo().Lote_Id, database::kLoteIdNaoIniciado);
    EXPECT_EQ(Arquivo().Lote_TotAcumD, objcomuns::Currency{});
    EXPECT_EQ(Arquivo().Lote_TotAcumC, objcomuns::Currency{});
}

}  // namespace
}  // namespace exectest
