/*
 * Runs whole rendered payroll files through the FpRun fixture and checks what the final phase
 * reports after the record loop. Each test builds a generated clean file and then edits, removes
 * or inserts records before rendering and running it. It then compares the log, the root's error
 * and alert counts, the stored rows or the status panel captions. Records fetched by reference
 * from NthFpRecord are changed in place, so the edits land in the vector that is rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/check_digits.h"
#include "fp_run.h"

namespace fptest {
namespace {

using testsupport::AnalysisLogEntry;
using testsupport::FpFileGenerator;
using testsupport::FpRecord;
using testsupport::NthFpRecord;
using testsupport::RenderFpFile;

// The final phase over whole payroll files: clean files changed record by record.
class FinalChecksFileTest : public FpRun {
protected:
    // A fresh record list for the given number of employees; the first test shows that such a file
    // runs with an empty log.
    std::vector<FpRecord> Limpo(int funcionarios) { return FpFileGenerator(funcionarios).Records(); }

    // The findings of the final phase: logged against the root by the last record read.
    std::vector<AnalysisLogEntry> Achados(const std::vector<FpRecord>& registros) {
        std::vector<AnalysisLogEntry> achados;
        for (const AnalysisLogEntry& e : Log()) {
            if (e.tipo == "000" && e.sequencial == std::to_string(registros.size())) achados.push_back(e);
        }
        return achados;
    }

    // Erases by address, not by value: alvo must refer to an element of registros itself, as the
    // reference from NthFpRecord does; an equal copy would match nothing and leave the vector
    // unchanged.
    static void Remove(std::vector<FpRecord>& registros, const FpRecord& alvo) {
        std::erase_if(registros, [&](const FpRecord& r) { return &r == &alvo; });
    }
};

TEST_F(FinalChecksFileTest, ACleanFileEndsWithoutAnyMessage) {
    const std::vector<FpRecord> registros = Limpo(3);
    EXPECT_TRUE(Run(RenderFpFile(registros)));
    EXPECT_TRUE(Log().empty());
    // The file information counts every record read, so it must equal the whole generated list,
    // not just the three employees.
    EXPECT_EQ(window.InfArquivo.Registros, static_cast<int>(registros.size()));
    // One row in the employee table per generated employee.
    EXPECT_EQ(Count("F040_FUN"), 3);
}

TEST_F(FinalChecksFileTest, AFindingOfTheFinalPhaseKeepsTheFileFromDelivery) {
    // Employee 2 declared without payment, detail or allowance.
    std::vector<FpRecord> registros = Limpo(3);
    // Taken before the removals; the expected message names the second employee's CPF.
    const std::string cpf = FpFileGenerator::Cpf(2);
    // Index 1 picks the second record of each type, employee 2's in a three-employee file;
    // dropping his payment, allowance and detail records leaves him with nothing financial.
    for (const char* tipo : {"043", "042", "041"}) Remove(registros, NthFpRecord(registros, tipo, 1));
    EXPECT_TRUE(Run(RenderFpFile(registros)));
    // The sequence is the record count after the three removals, so the entry sits at the last
    // record read rather than at the employee's own record.
    const std::vector<AnalysisLogEntry> esperado = {
        {"*Erro* ", true, std::to_string(registros.size()), "000",
         W("O funcionário SERVIDOR MUNICIPAL 0000002 de CPF número ") + cpf +
             W(" foi declarado sem nenhuma informação financeira. UG = 1, UO = 1, Identificador = 2")}};
    EXPECT_EQ(Log(), esperado) << "the only message: no record-level error";
    // Missing financial data counts as an error, not an alert.
    EXPECT_EQ(root->QdeErro(), 1);
}

TEST_F(FinalChecksFileTest, TwoUnitsWithOneBodyCode) {
    std::vector<FpRecord> registros = Limpo(1);
    // A copy of the first unit record, so the second unit keeps the same body code and only its
    // unit code changes.
    FpRecord segunda = NthFpRecord(registros, "010");
    segunda.campos.insert_or_assign("F010_CODUG", testsupport::Zeros(2));
    registros.insert(registros.end() - 1, segunda);
    EXPECT_TRUE(Run(RenderFpFile(registros)));
    const std::string modelo =
        W("O Código do KRV deve ser exclusivo da UG, não pode ser utilizado em mais de uma. UG = ");
    // One error per unit holding the shared code, in unit order, with the code padded to seven
    // digits.
    EXPECT_EQ(Messages(), (std::vector<std::string>{modelo + "1, Codigo do KRV = 0000101",
                                                    modelo + "2, Codigo do KRV = 0000101"}));
}

TEST_F(FinalChecksFileTest, ACPFInFourEmployeeRecordsIsOneAlert) {
    for (int vezes : {3, 4}) {
        SCOPED_TRACE(vezes);
        // The work tables are emptied at the start of each pass so the first pass's employees do
        // not add to the second's; a failure here ends the test.
        ASSERT_TRUE(dm.DeleteAll());
        std::vector<FpRecord> registros = Limpo(vezes);
        // One person declared several times: same CPF, PIS/PASEP, name, sex and birth date.
        for (int i = 0; i < vezes; ++i) {
            // Index i runs over the 0-based employee records, so every generated employee becomes
            // the same person.
            FpRecord& f = NthFpRecord(registros, "040", i);
            f.campos.insert_or_assign("F040_CPF", FpFileGenerator::Cpf(1));
            f.campos.insert_or_assign("F040_PISPASEP", FpFileGenerator::PisPasep(1));
            f.campos.insert_or_assign("F040_NOME", "SERVIDOR MUNICIPAL 0000001");
            f.campos.insert_or_assign("F040_Sexo", "1");
        }
        EXPECT_TRUE(Run(RenderFpFile(registros)));
        std::vector<std::string> esperado;
        // Three entries is the allowed maximum and gives nothing; a fourth gives the alert, which
        // reports the count.
        if (vezes == 4) {
            esperado.push_back(W("O funcionário de CPF número ") + FpFileGenerator::Cpf(1) +
                               W(" possui 4 entradas, sendo que o máximo permitido é 3"));
        }
        EXPECT_EQ(Messages(), esperado);
        // The over-limit finding counts as an alert on the root and adds no error; identical
        // attributes give no difference error either.
        EXPECT_EQ(root->QdeAlerta(), vezes == 4 ? 1 : 0);
        EXPECT_EQ(root->QdeErro(), 0);
    }
}

TEST_F(FinalChecksFileTest, AnEmployeeWithABlankCPFDoesNotEndTheRun) {
    std::vector<FpRecord> registros = Limpo(2);
    // Only the first employee's CPF is emptied; the second keeps the generated CPF of employee 2.
    NthFpRecord(registros, "040", 0).campos.insert_or_assign("F040_CPF", "");
    EXPECT_TRUE(Run(RenderFpFile(registros)));
    // The empty CPF is stored as null, which Rows shows as <null>, and it comes first in sequence
    // order.
    EXPECT_EQ(Rows("select F040_CPF from F040_FUN order by Sequencial"),
              (std::vector<std::vector<std::string>>{{"<null>"}, {FpFileGenerator::Cpf(2)}}))
        << "the register stores the employee";
    // Only the employee register's own CPF message; the final phase runs to its end.
    const std::vector<AnalysisLogEntry> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].tipo, "040");
    // Expected text is what the CPF validator gives for the text null, so the blank value reaches
    // validation as that text.
    EXPECT_EQ(log[0].mensagem, database::ValidaCGCCPF("null", database::TDocIDTipo::ditCPF).message);
    const std::vector<std::string> textos = PanelTexts(0);
    // The eighth stage's caption on the panel shows that the final phase reached its last stage
    // despite the null CPF.
    EXPECT_NE(std::find(textos.begin(), textos.end(), W("Checando máximo de entradas")), textos.end());
}

TEST_F(FinalChecksFileTest, AnInterruptionBetweenStagesEndsTheRunWithoutItsAlert) {
    const std::string legenda = W("Checando códigos de UO");
    bool pressionado = false;
    // Pressed when the third stage opens its query: that stage visits no row, no stage follows.
    ui.OnProcessMessages = [&](int) {
        const std::vector<std::string> textos = PanelTexts(0);
        // The flag limits this to one press, though the hook can be called again while the caption
        // is still the last text.
        if (!textos.empty() && textos.back() == legenda && !pressionado) {
            pressionado = true;
            root->InterromperProcessarArquivo();
        }
    };
    // An interrupted run returns false.
    EXPECT_FALSE(Run(RenderFpFile(Limpo(2))));
    EXPECT_TRUE(Log().empty()) << "no interruption alert after the record loop";
    std::vector<std::string> legendas;
    for (const std::string& t : PanelTexts(0)) {
        // Drops the per-record progress texts, which start with this prefix, leaving only the
        // phase and stage captions.
        if (t.rfind("Processando item ", 0) != 0) legendas.push_back(t);
    }
    // Stages 1 and 2 share one caption, so it appears twice before the third stage's.
    EXPECT_EQ(legendas, (std::vector<std::string>{"Efetuando checagem final", W("Checando códigos de UG"),
                                                  W("Checando códigos de UG"), legenda}));
    EXPECT_FALSE(root->LogAberto());
}

}  // namespace
}  // namespace fptest
