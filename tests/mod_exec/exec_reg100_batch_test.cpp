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

    std::vector<std::string> ErrosDe(int sequencial) const {
        std::vector<std::string> mensagens;
        for (const LogEntry& e : Errors()) {
            if (e.sequencial == std::to_string(sequencial)) mensagens.push_back(e.mensagem);
        }
        return mensagens;
    }

    bool Armazenado(int sequencial) {
        const std::vector<std::string> armazenados = Sequenciais("E100_REL", "E100_SEQUENCIAL");
        return std::ranges::find(armazenados, std::to_string(sequencial)) != armazenados.end();
    }

    // DEBITO and CREDITO of an account, in the chart and in the unit's row (the balance
    // declarations made that row).
    std::vector<std::string> Movimento(const std::string& conta) {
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
    const auto lote = std::ranges::find_if(records, [](const ExecRecord& r) { return r.tipo == "090"; });
    const ExecRecord lancamento = *(lote + 1);
    records.erase(lote + 1);
    records.insert(lote, lancamento);
    return records;
}

TEST_F(ExecReg100Batch, AnEntryBeforeAnyBatchIsReportedInAMonthlyFileOnly) {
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
    dm.Commit();
    std::vector<ExecRecord> records = LancamentoAntesDoLote(Clean());
    NthRecord(records, "000").Set("e000_tipoDeclaracao", "901");
    fixture.competencia = "901";
    ASSERT_TRUE(RunRecords(records));
    EXPECT_EQ(ErrosDe(11), std::vector<std::string>{Cp1252("Código do evento não permitido para esta competência: 3001")})
        << "the event is the budget law's concern; no batch message";
    EXPECT_TRUE(Armazenado(11));
}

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

TEST_F(ExecReg100Batch, ALowerCaseCreditCountsAsADebitAndIsRefusedWithNothingPosted) {
    std::vector<ExecRecord> records = Clean();
    NthRecord(records, "100", 1).Set("E100_OPERACAOCONTABIL", "c");
    ASSERT_TRUE(RunRecords(records));

    const std::vector<std::string> erros = ErrosDe(12);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0], Cp1252("Erro no processamento do Registro 100 : A operação contábil do lançamento deve ser D "
                               "(débito) ou C (crédito)."));
    // The statement of the failed insert follows (its first line), the operation passed as given.
    EXPECT_TRUE(erros[1].starts_with("EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_CONTA('211110100','c',"
                                     "000000000000100,0000001234); insert into E100_REL("))
        << erros[1];
    EXPECT_FALSE(Armazenado(12));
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

    const std::vector<std::string> erros = ErrosDe(11);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0], Cp1252("Erro no processamento do Registro 100 : Sequencial repetido: já foi armazenado um "
                               "registro 100 (lançamento contábil) com este número sequencial."));
    EXPECT_EQ(Movimento("111110100"), (std::vector<std::string>{"0/0", "0/0"}));
    // The stored entries are posted, in the chart and in the unit's row.
    EXPECT_EQ(Movimento("331110100"), (std::vector<std::string>{"100/0", "100/0"}));
    EXPECT_EQ(Movimento("411110100"), (std::vector<std::string>{"0/15938", "0/15938"}));
}

TEST_F(ExecReg100Batch, AnEntryEndsTheBalanceSectionEvenWhenItIsRefused) {
    std::vector<ExecRecord> records = Clean();
    ExecRecord lancamento = NthRecord(records, "100");
    lancamento.Set("E100_SEQUENCIAL", Zeros(90));
    lancamento.Set("E100_CPFDOORDENADOR", "11111111111");
    records.insert(records.begin() + 1, lancamento);
    ASSERT_TRUE(RunRecords(records));

    EXPECT_FALSE(Armazenado(90));
    ASSERT_FALSE(ErrosDe(2).empty());
    EXPECT_EQ(ErrosDe(2).front(), Cp1252("Todos as declarações de saldo das contas contábeis devem ser feitos "
                                         "imediatamente após o registro 000, ou seja, antes de qualquer lançamento "
                                         "contábil"));
    EXPECT_EQ(Count("E080_SLDCNT"), 0);
}

TEST_F(ExecReg100Batch, AnEntryAfterTheTrailerIsNotCounted) {
    std::vector<ExecRecord> records = Clean();
    ExecRecord depois = NthRecord(records, "100", 2);
    depois.Set("E100_SEQUENCIAL", Zeros(17));
    records.push_back(depois);
    ASSERT_TRUE(RunRecords(records));
    EXPECT_EQ(Arquivo().Lote_AcumD, objcomuns::Currency::FromCents(15938)) << "the last batch's debit only";
    EXPECT_EQ(Arquivo().Lote_AcumC, objcomuns::Currency::FromCents(15938));
    EXPECT_FALSE(Armazenado(17));
}

TEST_F(ExecReg100Batch, MissingContractsAccumulatePerEvent) {
    testsupport::RuleTablesFixture regras = fixture.Regras();
    regras.EventoMural(3001, "N");
    std::vector<ExecRecord> records = Clean();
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
