/*
 * Tests how 100 entries relate to their 090 batch. They check whether an entry is stored, whether
 * its amount reaches the batch sums compared when the next header or the trailer closes the batch,
 * and what it posts to account balances. The fixture's helpers read error messages by sequential,
 * look a sequential up in E100_REL, and read an account's debit and credit from the chart and from
 * unit 1234's balance row. Each test edits the clean generated file, runs it and reads these.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/principal_dm.h"
#include "exec_clean_file_run.h"
#include "support/cp1252.h"

namespace exectest {
namespace {

using testsupport::Cp1252;
using testsupport::ExecFileGenerator;
using testsupport::ExecRecord;
using testsupport::NthRecord;
using testsupport::Zeros;

// The clean file: header (1), balances (2 to 9), batch 0000000001 of event 3001 at 10 with
// the debit 11 (1,00 to 331110100) and the credit 12 (1,00 to 211110100), the batch of
// event 4001 at 13 with 14 (debit of 159,38 to 111110100) and 15, the trailer (16).
class ExecReg100Batch : public ExecCleanFileRun {
protected:
    std::vector<ExecRecord> Clean() const { return ExecFileGenerator(fixture, {}).Records(); }

    // Messages, in log order, of every error whose sequential equals the number's decimal text: 13
    // matches "13" and never "0013".
    std::vector<std::string> ErrosDe(int sequencial) const {
        std::vector<std::string> mensagens;
        for (const LogEntry& e : Errors()) {
            if (e.sequencial == std::to_string(sequencial)) mensagens.push_back(e.mensagem);
        }
        return mensagens;
    }

    // True when E100_REL holds a row whose E100_SEQUENCIAL equals the number's decimal text;
    // refused entries leave no row.
    bool Armazenado(int sequencial) {
        const std::vector<std::string> armazenados = Sequenciais("E100_REL", "E100_SEQUENCIAL");
        return std::ranges::find(armazenados, std::to_string(sequencial)) != armazenados.end();
    }

    // DEBITO and CREDITO of an account, in the chart and in the unit's row (the balance
    // declarations made that row).
    std::vector<std::string> Movimento(const std::string& conta) {
        // Nulls read as 0, so an untouched account gives "0/0". The unit's value is appended
        // second, or "no row" when unit 1234 has none for the account. The account is pasted into
        // the SQL text as given.
        std::vector<std::string> valores =
            Column("select coalesce(debito, 0) || '/' || coalesce(credito, 0) from AUX_PLANOUNICO where conta = '" +
                   conta + "'");
        const std::vector<std::string> unidade = Column(
            "select coalesce(debito, 0) || '/' || coalesce(credito, 0) from AUX_SLDCNT where unidade = 1234 and "
            "conta = '" + conta + "'");
        valores.push_back(unidade.empty() ? "no row" : unidade.front());
        return valores;
    }
};

const std::string kSemLote = Cp1252("Não foi encontrado um registro de lote de lançamentos antes da declaração deste "
                                    "lançamento");

// An entry placed before any batch header: the last balance is followed by entry 11.
std::vector<ExecRecord> LancamentoAntesDoLote(std::vector<ExecRecord> records) {
    // Moves the record right after the first 090 to just before it, keeping its sequential. The
    // file then runs 1 to 9, 11, 10, 12, so entry 11 meets no batch header yet.
    const auto lote = std::ranges::find_if(records, [](const ExecRecord& r) { return r.tipo == "090"; });
    const ExecRecord lancamento = *(lote + 1);
    records.erase(lote + 1);
    records.insert(lote, lancamento);
    return records;
}

TEST_F(ExecReg100Batch, AnEntryBeforeAnyBatchIsReportedInAMonthlyFileOnly) {
    // In the monthly file the entry gets only the missing-batch message and is still stored.
    ASSERT_TRUE(RunRecords(LancamentoAntesDoLote(Clean())));
    EXPECT_EQ(ErrosDe(11), std::vector<std::string>{kSemLote});
    EXPECT_TRUE(Armazenado(11));
    // Its amount went to sums the batch header then set to zero: the batch misses it when
    // the next header closes it.
    EXPECT_EQ(ErrosDe(13),
              std::vector<std::string>{Cp1252("No lote de lançamento identificado como 0000000001 o total do débito "
                                              "difere do total do crédito: D = 0,00 C = 1,00")});

    // A budget-law file may carry entries without batches.
    Exec("insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DT_INICIO_MOVIMENTACAO, "
         "DT_FIM_MOVIMENTACAO) values (9901, 901, '2025-01-01', '2025-12-31')");
    // The document row for competence 901 is committed before the run reads it. The header's
    // declaration type and the fixture then both say 901.
    dm.Commit();
    std::vector<ExecRecord> records = LancamentoAntesDoLote(Clean());
    NthRecord(records, "000").Set("e000_tipoDeclaracao", "901");
    fixture.competencia = "901";
    fixture.conteudoMensal = true;
    ASSERT_TRUE(RunRecords(records));
    EXPECT_EQ(ErrosDe(11), std::vector<std::string>{Cp1252("Código do evento não permitido para esta competência: 3001")})
        << "the event is the budget law's concern; no batch message";
    EXPECT_TRUE(Armazenado(11));
}

// Both cases edit entry 11, the debit of 1,00. A refused entry whose checks ran to the end still
// adds to batch 1, so the batch closes balanced. A blank history ends the checks on a failed
// conversion, so batch 1 closes with D = 0,00 against entry 12's credit of 1,00.
TEST_F(ExecReg100Batch, WhatReachesTheBatchSums) {
    const std::string lote1 = "No lote de lançamento identificado como 0000000001 o total do débito difere do total "
                              "do crédito: ";
    const struct {
        const char* nome;
        const char* campo;
        const char* valor;
        bool armazenado;
        std::vector<std::string> errosDoLote;  // when the next batch header closes batch 1
    } casos[] = {
        {"an entry refused by its checks still counts: its batch closes without a message", "E100_CPFDOORDENADOR",
         "11111111111", false, {}},
        {"an entry whose checks end on a conversion failure does not count", "E100_CODIGODOHISTORICOPADRAO", "", false,
         {Cp1252(lote1 + "D = 0,00 C = 1,00")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<ExecRecord> records = Clean();
        NthRecord(records, "100").Set(caso.campo, caso.valor);
        ASSERT_TRUE(RunRecords(records));
        EXPECT_EQ(Armazenado(11), caso.armazenado);
        EXPECT_EQ(ErrosDe(13), caso.errosDoLote);
    }
}

// Amounts are read with the number syntax that takes an exponent: an amount must still fit
// the fifteen columns it was given, and no sum may overflow; an entry that breaks either is
// an error of its amount and is neither stored nor summed.
TEST_F(ExecReg100Batch, AnAmountBeyondItsColumnIsRefusedAndLeftOutOfTheSums) {
    std::vector<ExecRecord> records = Clean();
    // Read with its exponent, 00099999999E+08 is 9999999900000000, sixteen digits against fifteen
    // columns. The entry gets the limit message and the abort message, is not stored, and batch 1
    // closes with only entry 12's credit of 1,00.
    NthRecord(records, "100").Set("E100_VALOR", "00099999999E+08");
    ASSERT_TRUE(RunRecords(records));
    EXPECT_EQ(ErrosDe(11), (std::vector<std::string>{Cp1252("Valor do lançamento fora do limite do campo: 00099999999E+08"),
                                                     Cp1252("Registro Não Válido - Abortando")}));
    EXPECT_FALSE(Armazenado(11));
    EXPECT_EQ(ErrosDe(13), std::vector<std::string>{Cp1252("No lote de lançamento identificado como 0000000001 o "
                                                           "total do débito difere do total do crédito: D = 0,00 "
                                                           "C = 1,00")});
}

TEST_F(ExecReg100Batch, AnEntryThatWouldOverflowTheFileSumsIsRefusedAndTheSumsStayRight) {
    // Ninety-five batches of one debit and one credit of fifteen nines: the file's debit
    // total holds ninety-two of them.
    const std::vector<ExecRecord> clean = Clean();
    // Everything before the first 090 (header and balances) is kept. The first batch header and
    // its two entries are the template of every batch.
    const auto lote = std::ranges::find_if(clean, [](const ExecRecord& r) { return r.tipo == "090"; });
    const std::string noves(15, '9');
    std::vector<ExecRecord> records(clean.begin(), lote);
    // Batch k gets identifier Zeros(k), and every amount in it, header and entries alike, is
    // fifteen nines.
    for (int k = 1; k <= 95; ++k) {
        for (int j = 0; j < 3; ++j) {
            ExecRecord r = *(lote + j);
            if (r.tipo == "090") r.Set("E090_IDENTIFICADOR", Zeros(k)).Set("E090_VALOR", noves);
            if (r.tipo == "100") r.Set("E100_VALOR", noves);
            records.push_back(r);
        }
    }
    records.push_back(clean.back());
    // Renumbers every record from 1 in file order, with the header and trailer keeping the number
    // in SEQUENCIAL. Batch k's header lands at 10 + 3(k - 1).
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string campo = records[i].tipo == "000" || records[i].tipo == "999"
                                      ? "SEQUENCIAL"
                                      : "E" + records[i].tipo + "_SEQUENCIAL";
        records[i].Set(campo, Zeros(static_cast<std::int64_t>(i) + 1));
    }
    ASSERT_TRUE(RunRecords(records));

    // The 93rd batch: its header at 10 + 3 * 92 = 286, its debit at 287 and credit at 288.
    const std::string excede = Cp1252("Valor do lançamento ultrapassa o limite da soma do lote ou do arquivo: ") + noves;
    const std::vector<std::string> recusado = {excede, Cp1252("Registro Não Válido - Abortando")};
    // Each amount is 9.999.999.999.999,99. After 92 debits the file's debit sum is
    // 919.999.999.999.999,08, and a 93rd would bring it to 929.999.999.999.999,07. The 92nd
    // batch's entries at 284 and 285 pass.
    EXPECT_TRUE(ErrosDe(284).empty());
    EXPECT_TRUE(ErrosDe(285).empty());
    EXPECT_EQ(ErrosDe(287), recusado);
    EXPECT_EQ(ErrosDe(288), recusado);
    // Only the 92 accepted batches store their two entries; batches 93 to 95 store none.
    EXPECT_EQ(Count("E100_REL"), 2 * 92);
    // A Lote/D message would mean a batch total disagrees with its entries, and a "= -" would mean
    // a sum turned negative.
    for (const LogEntry& e : Errors()) {
        EXPECT_EQ(e.mensagem.find("Lote/D"), std::string::npos) << "the batch totals agree with the entries: " << e.mensagem;
        EXPECT_EQ(e.mensagem.find("= -"), std::string::npos) << "no sum wrapped: " << e.mensagem;
    }
}

TEST_F(ExecReg100Batch, ALowerCaseCreditCountsAsADebitAndIsRefusedWithNothingPosted) {
    std::vector<ExecRecord> records = Clean();
    // Entry 12, the credit of 1,00 to 211110100, is given a lower-case c.
    NthRecord(records, "100", 1).Set("E100_OPERACAOCONTABIL", "c");
    ASSERT_TRUE(RunRecords(records));

    // Exactly two errors on 12: the operation message, then the statement that failed. Batch 1
    // then closes with D = 2,00 C = 0,00, both entries counted as debits.
    const std::vector<std::string> erros = ErrosDe(12);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0], Cp1252("Erro no processamento do Registro 100 : A operação contábil do lançamento deve ser D "
                               "(débito) ou C (crédito)."));
    // The statement of the failed insert follows (its first line), the operation passed as given.
    EXPECT_TRUE(erros[1].starts_with("EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_CONTA('211110100','c',"
                                     "000000000000100,0000001234); insert into E100_REL("))
        << erros[1];
    EXPECT_FALSE(Armazenado(12));
    // Neither the chart nor the unit's row of 211110100 moved; the posting and the insert sit in
    // the one statement block quoted in the second error.
    EXPECT_EQ(Movimento("211110100"), (std::vector<std::string>{"0/0", "0/0"}));
    EXPECT_EQ(ErrosDe(13), std::vector<std::string>{Cp1252("No lote de lançamento identificado como 0000000001 o "
                                                           "total do débito difere do total do crédito: D = 2,00 C = "
                                                           "0,00")});
}

TEST_F(ExecReg100Batch, AnEntryWhoseInsertFailsLeavesTheBalancesAsTheyWere) {
    std::vector<ExecRecord> records = Clean();
    // The debit of 159,38 to 111110100 repeats the first entry's sequential.
    NthRecord(records, "100", 2).Set("E100_SEQUENCIAL", Zeros(11));
    ASSERT_TRUE(RunRecords(records));

    // The duplicate carries sequential 11, so its errors are logged under 11, while the first
    // entry 11 stays stored and posted.
    const std::vector<std::string> erros = ErrosDe(11);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0], Cp1252("Erro no processamento do Registro 100 : Sequencial repetido: já foi armazenado um "
                               "registro 100 (lançamento contábil) com este número sequencial."));
    // The refused debit of 159,38 posted nothing to 111110100, in the chart or in the unit's row.
    EXPECT_EQ(Movimento("111110100"), (std::vector<std::string>{"0/0", "0/0"}));
    // The stored entries are posted, in the chart and in the unit's row.
    EXPECT_EQ(Movimento("331110100"), (std::vector<std::string>{"100/0", "100/0"}));
    // 411110100 holds entry 15's credit of 159,38 as 15938.
    EXPECT_EQ(Movimento("411110100"), (std::vector<std::string>{"0/15938", "0/15938"}));
}

TEST_F(ExecReg100Batch, AnEntryEndsTheBalanceSectionEvenWhenItIsRefused) {
    std::vector<ExecRecord> records = Clean();
    // A copy of entry 11, renumbered 90 and given an officer the body lacks, is placed right after
    // the header and ahead of every balance.
    ExecRecord lancamento = NthRecord(records, "100");
    lancamento.Set("E100_SEQUENCIAL", Zeros(90));
    lancamento.Set("E100_CPFDOORDENADOR", "11111111111");
    records.insert(records.begin() + 1, lancamento);
    ASSERT_TRUE(RunRecords(records));

    // The entry is refused, yet balance 2 reports that balances must precede any entry, and no
    // balance is stored.
    EXPECT_FALSE(Armazenado(90));
    ASSERT_FALSE(ErrosDe(2).empty());
    EXPECT_EQ(ErrosDe(2).front(), Cp1252("Todos as declarações de saldo das contas contábeis devem ser feitos "
                                         "imediatamente após o registro 000, ou seja, antes de qualquer lançamento "
                                         "contábil"));
    EXPECT_EQ(Count("E080_SLDCNT"), 0);
}

TEST_F(ExecReg100Batch, AnEntryAfterTheTrailerIsNotCounted) {
    std::vector<ExecRecord> records = Clean();
    // A copy of entry 14, the debit of 159,38, renumbered 17 and appended after the trailer.
    ExecRecord depois = NthRecord(records, "100", 2);
    depois.Set("E100_SEQUENCIAL", Zeros(17));
    records.push_back(depois);
    ASSERT_TRUE(RunRecords(records));
    // Both accumulators hold the last batch's 159,38, not 318,76, so the late entry adds nothing.
    EXPECT_EQ(Arquivo().Lote_AcumD, objcomuns::Currency::FromCents(15938)) << "the last batch's debit only";
    EXPECT_EQ(Arquivo().Lote_AcumC, objcomuns::Currency::FromCents(15938));
    EXPECT_FALSE(Armazenado(17));
}

TEST_F(ExecReg100Batch, MissingContractsAccumulatePerEvent) {
    // The fixture's rule tables plus a bid-board row marking event 3001 as not criticised, handed
    // to RunRecords.
    testsupport::RuleTablesFixture regras = fixture.Regras();
    regras.EventoMural(3001, "N");
    std::vector<ExecRecord> records = Clean();
    // Entry 12 gets forty-eight zeros, which is no contract, like entry 11. Both entries of event
    // 3001 get 2,50, so the event's row counts two entries and 5,00.
    NthRecord(records, "100", 1).Set("E100_CONTRATOMURAL", std::string(48, '0'));
    NthRecord(records, "100", 1).Set("E100_VALOR", Zeros(250));
    NthRecord(records, "100").Set("E100_VALOR", Zeros(250));
    ASSERT_TRUE(RunRecords(records, regras));

    ASSERT_EQ(dm.cdRegErrContratos.RecordCount(), 1u);
    EXPECT_EQ(dm.cdRegErrContratos[0].EVENTO, 3001);
    EXPECT_EQ(dm.cdRegErrContratos[0].QDEACU, 2);
    EXPECT_EQ(dm.cdRegErrContratos[0].VALORACU, objcomuns::Currency::FromCents(500));
    EXPECT_EQ(root.QdeAlerta(), 2) << "an alert per entry: the bid board does not criticise this event";
}

}  // namespace
}  // namespace exectest
