/*
 * Checks the batch header record (type 090) and how the driver closes each batch. When the next
 * header or the trailer arrives, the open batch's declared sum is compared with the debits and
 * credits of its entries (type 100). Each entry is also compared with the open batch's unit and
 * date. Cases edit the clean file and may add rows through a RuleTablesFixture. They then run the
 * file and check the whole error log and whether the header reached E090_LOTE. Further tests read
 * the batch state left in the file info after a run, and the event and unit rules of a period-901
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exec_clean_file_run.h"
#include "support/cp1252.h"

namespace exectest {
namespace {

using testsupport::Cp1252;
using testsupport::ExecFileGenerator;
using testsupport::ExecRecord;
using testsupport::NthRecord;
using testsupport::Zeros;

// The clean file of these tests, every entry 150,00: header (1), balances (2 to 9), batch 1
// of the expense event 3001 dated 01012025 (10, its debit 11 and credit 12), batch 2 of the
// revenue event 4001 dated 02012025 (13, 14, 15) and the trailer (16).
class ExecReg090 : public ExecCleanFileRun {
protected:
    std::vector<ExecRecord> Clean() const {
        // Every generated amount is 15000 cents, that is 150,00. Each batch therefore balances,
        // with a debit of 150,00, a credit of 150,00 and a declared sum of 150,00.
        return ExecFileGenerator(fixture, {.valor = [](int) { return std::int64_t{15000}; }}).Records();
    }
};

// An entry as the log reads it: the sequential without leading zeros, the record type that reports
// it, and the message in Windows-1252.
LogEntry Erro(int sequencial, const char* tipo, const std::string& utf8) {
    return {std::to_string(sequencial), tipo, Cp1252(utf8)};
}

// The closing message when the declared sum differs from the entries. Amounts are written as the
// log formats them, with a comma for decimals and dots between thousands, for example
// 1.234.567,89.
std::string Somatorio(const char* lote, const char* declarado, const char* d, const char* c) {
    return std::string("No lote de lançamento identificado como ") + lote +
           " o valor informado do somatório D/C difere do débito/crédito dos lançamentos correspondentes: "
           "Somatório = " + declarado + " D = " + d + " C = " + c;
}
// The closing message when a batch's debits and credits differ from each other.
std::string DebitoCredito(const char* lote, const char* d, const char* c) {
    return std::string("No lote de lançamento identificado como ") + lote +
           " o total do débito difere do total do crédito: D = " + d + " C = " + c;
}
// The message for an entry whose unit differs from batch 0000000001's; the entry always carries
// the body's own unit.
std::string UnidadeDoLote(const char* unidade) {
    return std::string("A unidade informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                       "correspondem. Identificador do lote = 0000000001 Unidade do lote = ") +
           unidade + " Unidade no lançamento = 0000001234";
}
std::string DataDoLote(const char* lote, const char* data, const char* lancamento) {
    return std::string("A data informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                       "correspondem. Identificador do lote = ") +
           lote + " Data do lote = " + data + " Data no lançamento = " + lancamento;
}
const char* const kSaldosInconsistentes =
    "Existem contas com saldos declarados inconsistentes. Verifique a Listagem para Conferência para maiores "
    "informações";

struct Caso {
    const char* nome;
    std::function<void(std::vector<ExecRecord>&)> altera;
    std::vector<LogEntry> erros;  // the whole error log, in order
    int sequencial;               // the 090 record whose storage is checked
    bool armazenado;
    // Adds rows to this case's copy of the rule tables. When it is left empty, the fixture's rules
    // are used as they are.
    std::function<void(testsupport::RuleTablesFixture&)> regras = {};
};

TEST_F(ExecReg090, EachFaultOfABatchGivesItsMessageAndDecidesWhetherTheHeaderIsStored) {
    const std::vector<Caso> casos = {
        {"a filler holding a character is reported, the header stored",
         [](auto& r) { NthRecord(r, "090").Set("FILLER1", "X"); },
         {Erro(10, "090", "Caracteres inválidos no campo 03. FILLER. Campos FILLER devem conter apenas espaços")}, 10,
         true},
        {"so is the long filler",
         [](auto& r) { NthRecord(r, "090").Set("FILLER2", "-"); },
         {Erro(10, "090", "Caracteres inválidos no campo 11. FILLER. Campos FILLER devem conter apenas espaços")}, 10,
         true},
        {"a unit of another body is reported, stored, and opens the batch the entries are compared with",
         [](auto& r) { NthRecord(r, "090").Set("E090_ORGAOUNIDADEGESTORA", "0000005678"); },
         {Erro(10, "090",
               "Nas prestações de contas mensais não é permitido lançamentos contábeis de órgão diferente do "
               "responsável pela entrega do arquivo: Órgão no lançamento contábil = 0000005678 Órgão responsável "
               "pelo arquivo = 0001234"),
          Erro(11, "100", UnidadeDoLote("0000005678")), Erro(12, "100", UnidadeDoLote("0000005678"))},
         10, true},
        {"a date outside the period is reported, stored, and becomes the batch's date",
         [](auto& r) { NthRecord(r, "090").Set("E090_DATA", "15022025"); },
         {Erro(10, "090",
               "Data do lote de lançamentos fora do período permitido para esta competência. Data = 15022025"),
          Erro(11, "100", DataDoLote("0000000001", "15022025", "01012025")),
          Erro(12, "100", DataDoLote("0000000001", "15022025", "01012025"))},
         10, true},
        {"an event without script rows is reported",
         [](auto& r) { NthRecord(r, "090").Set("E090_CODIGOEVENTO", "7777"); },
         {Erro(10, "090", "Código do evento inválido: 7777")}, 10, true},
        {"the event 9000 requires a description",
         [](auto& r) { NthRecord(r, "090").Set("E090_CODIGOEVENTO", "9000").campos.erase("E090_DESCRICAO"); },
         {Erro(10, "090", "A descrição deve ser informada quando o Código do Evento for 9000")}, 10, true,
         [](auto& regras) { regras.Roteiro(9000, 1, "D", "X"); }},
        {"any other event may leave it blank",
         [](auto& r) { NthRecord(r, "090").campos.erase("E090_DESCRICAO"); }, {}, 10, true},
        {"a zero sum is reported, and the batch closes against it",
         [](auto& r) { NthRecord(r, "090").Set("E090_VALOR", Zeros(0)); },
         {Erro(10, "090", "Valor do somatório D/C deve ser maior que zero"),
          Erro(13, "090", Somatorio("0000000001", "0,00", "150,00", "150,00"))},
         10, true},
        {"declared 160,00 against debits and credits of 150,00: the next header names the three",
         [](auto& r) { NthRecord(r, "090").Set("E090_VALOR", Zeros(16000)); },
         {Erro(13, "090", Somatorio("0000000001", "160,00", "150,00", "150,00"))}, 10, true},
        {"declared 150,00 with debits of 150,00 and credits of 140,00",
         [](auto& r) { NthRecord(r, "100", 1).Set("E100_VALOR", Zeros(14000)); },
         {Erro(13, "090", DebitoCredito("0000000001", "150,00", "140,00")),
          Erro(16, "000", kSaldosInconsistentes),
          Erro(16, "000", "A somatória de débitos e créditos do arquivo é divergente ou zero: Débitos = 300,00 / "
                          "Créditos = 290,00")},
         10, true},
        {"declared 150,00 with debits and credits of 140,00",
         [](auto& r) {
             // Both entries of batch 1 become 140,00. Debits still equal credits, so only the sum
             // of 150,00 is reported against them, at the next header's sequential 13.
             NthRecord(r, "100", 0).Set("E100_VALOR", Zeros(14000));
             NthRecord(r, "100", 1).Set("E100_VALOR", Zeros(14000));
         },
         {Erro(13, "090", Somatorio("0000000001", "150,00", "140,00", "140,00")),
          Erro(16, "000", kSaldosInconsistentes)},
         10, true},
        {"the trailer closes the last batch with the same amount pattern",
         [](auto& r) { NthRecord(r, "090", 1).Set("E090_VALOR", Zeros(123456789)); },
         {Erro(16, "999", Somatorio("0000000002", "1.234.567,89", "150,00", "150,00"))}, 13, true},
        {"a batch without entries closes with 0,00 against its sum",
         [](auto& r) {
             // An empty batch with identifier 9 and sequential 90, declaring 50,00.
             ExecRecord vazio = NthRecord(r, "090");
             // Set returns the record, so the three changes chain.
             vazio.Set("E090_SEQUENCIAL", Zeros(90)).Set("E090_IDENTIFICADOR", Zeros(9)).Set("E090_VALOR", Zeros(5000));
             // Index 12 falls between batch 1's credit (index 11) and batch 2's header. Batch 1
             // closes cleanly at sequential 90. Batch 9 is then closed by sequential 13 with 0,00
             // against 50,00.
             r.insert(r.begin() + 12, vazio);  // after the first batch's entries
         },
         {Erro(13, "090", Somatorio("0000000009", "50,00", "0,00", "0,00"))}, 90, true},
        {"a sum that is no number ends the checks: not stored, the batch before stays open and takes the "
         "entries that follow",
         [](auto& r) { NthRecord(r, "090", 1).campos.erase("E090_VALOR"); },
         {Erro(13, "000", "Erro na execução do registro: 'null' is not a valid floating point value"),
          Erro(14, "100", DataDoLote("0000000001", "01012025", "02012025")),
          Erro(15, "100", DataDoLote("0000000001", "01012025", "02012025")),
          Erro(16, "999", Somatorio("0000000001", "150,00", "300,00", "300,00"))},
         13, false},
        {"the header's field errors come before the closing of the batch it ends",
         [](auto& r) {
             // Batch 1 declares 160,00 while the second header carries a filler fault. Both
             // messages are logged at 13, the field message first.
             NthRecord(r, "090", 0).Set("E090_VALOR", Zeros(16000));
             NthRecord(r, "090", 1).Set("FILLER1", "X");
         },
         {Erro(13, "090", "Caracteres inválidos no campo 03. FILLER. Campos FILLER devem conter apenas espaços"),
          Erro(13, "090", Somatorio("0000000001", "160,00", "150,00", "150,00"))},
         13, true},
        {"a header after the trailer gives one error and changes nothing",
         [](auto& r) {
             // Appended after the trailer with a zero sum that would be reported on its own
             // account. Only the message about the 999 is expected.
             ExecRecord lote = NthRecord(r, "090");
             lote.Set("E090_SEQUENCIAL", Zeros(17)).Set("E090_VALOR", Zeros(0));
             r.push_back(lote);
         },
         {Erro(17, "090", "Um registro 999 já foi processado, não pode haver mais registros no arquivo após o mesmo")},
         17, false},
    };

    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<ExecRecord> records = Clean();
        caso.altera(records);
        // The rule tables are taken again for each case, so script rows added by one case do not
        // reach the next.
        testsupport::RuleTablesFixture regras = fixture.Regras();
        if (caso.regras) caso.regras(regras);
        ASSERT_TRUE(RunRecords(records, regras));
        EXPECT_EQ(Errors(), caso.erros);
        EXPECT_EQ(Alerts(), std::vector<LogEntry>{});
        const std::vector<std::string> armazenados = Sequenciais("E090_LOTE", "E090_SEQUENCIAL");
        EXPECT_EQ(std::find(armazenados.begin(), armazenados.end(), std::to_string(caso.sequencial)) !=
                      armazenados.end(),
                  caso.armazenado);
    }
}

TEST_F(ExecReg090, BatchStateAfterTheRun) {
    std::vector<ExecRecord> records = Clean();
    // A header after the trailer changes nothing of the last batch.
    ExecRecord depois = NthRecord(records, "090");
    // Identifier 7 after the trailer. The state checked below still names batch 2, so the late
    // header opened nothing.
    depois.Set("E090_SEQUENCIAL", Zeros(17)).Set("E090_IDENTIFICADOR", Zeros(7));
    records.push_back(depois);
    ASSERT_TRUE(RunRecords(records));

    // Batch 2 was the last one opened: its id, unit, date and sum. AcumD and AcumC hold only its
    // own entries, 150,00 each. TotAcumD and TotAcumC add both batches, giving 300,00.
    const database::TInfArquivo& arquivo = Arquivo();
    EXPECT_EQ(arquivo.Lote_Id, "0000000002");
    EXPECT_EQ(arquivo.Lote_Unidade, "0000001234");
    EXPECT_EQ(arquivo.Lote_Data, "02012025");
    EXPECT_EQ(arquivo.Lote_Valor, objcomuns::Currency::FromCents(15000));
    EXPECT_EQ(arquivo.Lote_AcumD, objcomuns::Currency::FromCents(15000));
    EXPECT_EQ(arquivo.Lote_AcumC, objcomuns::Currency::FromCents(15000));
    EXPECT_EQ(arquivo.Lote_TotAcumD, objcomuns::Currency::FromCents(30000));
    EXPECT_EQ(arquivo.Lote_TotAcumC, objcomuns::Currency::FromCents(30000));
    EXPECT_FALSE(arquivo.DeclarandoSaldos);
    // The stored header: date as a date, texts and numbers as given.
    EXPECT_EQ(Column("select E090_IDENTIFICADOR || ';' || E090_ORGAOUNIDADEGESTORA || ';' || E090_DATA || ';' || "
                     "E090_CODIGOEVENTO || ';' || E090_VALOR || ';' || E090_ESTORNO from E090_LOTE order by 1"),
              (std::vector<std::string>{"1;1234;2025-01-01;3001;15000;0", "2;1234;2025-01-02;4001;15000;0"}));
}

// A budget-law file (period 901): the batch's event must be one of 1100, 1101, 1102 and
// 2000, and the unit one of the municipality's managing units.
TEST_F(ExecReg090, InABudgetLawFileOnlyTheBudgetEventsAndTheMunicipalitysUnits) {
    // A document 9901 for period 901 spanning 2025, so the 901 header is accepted.
    Exec("insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DT_INICIO_MOVIMENTACAO, "
         "DT_FIM_MOVIMENTACAO) values (9901, 901, '2025-01-01', '2025-12-31')");
    dm.Commit();
    std::vector<ExecRecord> records = Clean();
    NthRecord(records, "000").Set("e000_tipoDeclaracao", "901");
    // Batch 1 takes the budget event 1101, which the script row added below makes a known event,
    // so batch 1 passes.
    NthRecord(records, "090", 0).Set("E090_CODIGOEVENTO", "1101");
    // Batch 2 keeps event 4001 and takes unit 5678, so both of its faults are reported at
    // sequential 13.
    NthRecord(records, "090", 1).Set("E090_ORGAOUNIDADEGESTORA", "0000005678");

    fixture.competencia = "901";
    fixture.conteudoMensal = true;
    testsupport::RuleTablesFixture regras = fixture.Regras();
    regras.Roteiro(1101, 1, "D", "X");
    ASSERT_TRUE(RunRecords(records, regras));
    // Entries logged under other types are not compared.
    std::vector<LogEntry> erros090;
    for (const LogEntry& e : Errors()) {
        if (e.tipo == "090") erros090.push_back(e);
    }
    EXPECT_EQ(erros090, (std::vector<LogEntry>{
                            Erro(13, "090",
                                 "Órgão inexistente na listagem de órgãos para o município selecionado ou não foi "
                                 "credenciado como unidade gestora para o exercício: Órgão = 0000005678"),
                            Erro(13, "090", "Código do evento não permitido para esta competência: 4001"),
                        }));
}

}  // namespace
}  // namespace exectest
