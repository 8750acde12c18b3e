/*
 * Checks the test-support generator of clean fp files against the fp analysis modules. The field
 * names, compared in upper case, and the field lengths of the root and of seven sub-modules must
 * match the format FpLayout states, and record lengths must agree too. Generated files must give
 * each line its type's length, an end mark, a sequential number and the expected order of record
 * types, with CR LF line ends. Generated CPF and PIS/PASEP numbers must pass the analyser's own
 * check-digit functions, and a larger staff must be spread over further budget units.
 */
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "support/analysis_log_reader.h"
#include "database/check_digits.h"
#include "fp_clean_file_run.h"
#include "objcomuns/text.h"
#include "support/fp_file_generator.h"

namespace {

using testsupport::FieldSlot;
using testsupport::FpFileGenerator;

// The check fails on text that does not end in CR LF, but the lines are still split so that the
// other checks can run.
std::vector<std::string> Lines(const std::string& text) {
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "every line ends in CR LF";
    return testsupport::SplitCrLfLines(text);
}

// Names and lengths of a module's fields, to hold against the file format the generator
// states on its own.
std::vector<FieldSlot> Slots(const objcomuns::TZelvani2003FieldCollection& campos) {
    std::vector<FieldSlot> slots;
    for (const objcomuns::TZelvani2003Field& campo : campos) {
        // Upper case on both sides, so that a difference only in letter case between a module and
        // the format does not count.
        slots.push_back({objcomuns::UpperCase(campo.FieldName), campo.FieldLength()});
    }
    return slots;
}

// Same shape as the module overload, so both lists compare name by name and length by length.
std::vector<FieldSlot> Slots(std::span<const FieldSlot> format) {
    std::vector<FieldSlot> slots;
    for (const FieldSlot& slot : format) slots.push_back({objcomuns::UpperCase(slot.name), slot.length});
    return slots;
}

TEST(FpCleanFileGenerator, ModuleLayoutsMatchTheFileFormat) {
    fptest::FpTree tree;
    // The root module and seven sub-modules, each compared with the format of its own record type.
    const objcomuns::TAnalisadorRegistroPC2003* modulos[] = {
        &tree.Root(),       mod_fp::FP_REG010, mod_fp::FP_REG020, mod_fp::FP_REG030,
        mod_fp::FP_REG040, mod_fp::FP_REG041, mod_fp::FP_REG042, mod_fp::FP_REG043,
    };
    for (const objcomuns::TAnalisadorRegistroPC2003* modulo : modulos) {
        SCOPED_TRACE(modulo->TipoRegistro);
        const std::vector<FieldSlot> campos = Slots(modulo->CamposRegistro);
        const std::vector<FieldSlot> formato = Slots(testsupport::FpLayout(modulo->TipoRegistro));
        // ASSERT leaves the whole test, so once a field count differs the remaining modules are
        // not checked.
        ASSERT_EQ(campos.size(), formato.size());
        for (std::size_t k = 0; k < formato.size(); ++k) {
            EXPECT_EQ(campos[k].name, formato[k].name);
            EXPECT_EQ(campos[k].length, formato[k].length) << campos[k].name;
        }
        // The declared record length must equal the length the format gives for that type.
        EXPECT_EQ(testsupport::FpRecordLength(modulo->TipoRegistro), modulo->TamanhoRegistro);
    }
}

TEST(FpCleanFileGenerator, RecordsHaveTheirLengthsEndMarksAndSequentials) {
    // Three employees give the sequence checked below: the header, 010, 020, two 030 posts, one
    // 040 041 043 042 group per employee, and the closing 999.
    const FpFileGenerator gerador(3);
    std::ostringstream out;
    gerador.Write(out);
    const std::vector<std::string> lines = Lines(out.str());
    // RecordCount must predict exactly the number of lines written.
    ASSERT_EQ(static_cast<std::int64_t>(lines.size()), gerador.RecordCount());

    std::string tipos;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string tipo = lines[i].substr(0, 3);
        tipos += tipo + " ";
        // Each line's length must match its own type's record length, taken from the first three
        // columns.
        EXPECT_EQ(static_cast<int>(lines[i].size()), testsupport::FpRecordLength(tipo)) << i;
        EXPECT_EQ(lines[i].back(), '*') << i;
        const std::string numero = std::to_string(i + 1);
        // Columns 4 to 13 hold the line's position filled with zeros to 10 digits; the first line
        // is 0000000001.
        EXPECT_EQ(lines[i].substr(3, 10), std::string(10 - numero.size(), '0') + numero);
    }
    EXPECT_EQ(tipos,
              "000 010 020 030 030 "
              "040 041 043 042 040 041 043 042 040 041 043 042 999 ");
    // Write and RenderFpFile of Records() must give the same bytes.
    EXPECT_EQ(out.str(), testsupport::RenderFpFile(gerador.Records())) << "streamed and listed files agree";
}

TEST(FpCleanFileGenerator, IdentificationNumbersPassTheAnalysersChecks) {
    // Values around 1, 10, 100000 and higher numbers, so the check digits are tried with short and
    // long bodies.
    for (const std::int64_t i : {1, 2, 9, 10, 99999, 100000, 999990}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(database::ValidaCGCCPF(FpFileGenerator::Cpf(i), database::TDocIDTipo::ditCPF).verdict);
        EXPECT_TRUE(database::ValidaPIS(FpFileGenerator::PisPasep(i)).verdict);
    }
    EXPECT_NE(FpFileGenerator::Cpf(1), FpFileGenerator::Cpf(2));
    EXPECT_NE(FpFileGenerator::PisPasep(1), FpFileGenerator::PisPasep(2));
    // Fixed inputs whose check digits are known, giving a check that does not depend on the
    // generator's numbering.
    EXPECT_EQ(testsupport::CnpjWithCheckDigits("123456780001"), "12345678000195");
    EXPECT_EQ(testsupport::CpfWithCheckDigits("529982247"), "52998224725");
}

TEST(FpCleanFileGenerator, ManyEmployeesOpenFurtherBudgetUnitsWithTheirOwnPostsAndBodies) {
    // Five employees at two per budget unit need three units, and the last holds only one
    // employee.
    const FpFileGenerator gerador(5, 2);
    const std::vector<testsupport::FpRecord> records = gerador.Records();
    ASSERT_EQ(static_cast<std::int64_t>(records.size()), gerador.RecordCount());

    std::string uo;
    std::string visto;
    for (const testsupport::FpRecord& record : records) {
        // Each 020 opens a budget unit; its body code is shown next to it, so it can be checked
        // that every unit uses a body of its own.
        if (record.tipo == "020") {
            uo = record.campos.at("F020_CODUO").text;
            visto += "UO" + uo + "(" + record.campos.at("F020_CODKRV").text + ")";
        } else if (record.tipo == "030") {
            visto += " P" + record.campos.at("F030_CODCARGO").text;
        } else if (record.tipo == "040") {
            visto += " F" + record.campos.at("F040_IDENTIFICADOR").text;
        } else if (record.tipo == "999") {
            visto += ".";
        } else {
            // Records of other types add nothing to the trace.
            continue;
        }
    }
    // Every unit repeats posts 1 and 2, and employee identifiers start again at 1 in each unit.
    EXPECT_EQ(visto, "UO1(102) P1 P2 F1 F2UO2(103) P1 P2 F1 F2UO3(104) P1 P2 F1.");
    // Twenty-one employees at two per unit would need eleven units, more than the fixture has
    // bodies, so the constructor throws.
    EXPECT_THROW(FpFileGenerator(21, 2), std::invalid_argument) << "more budget units than bodies in the fixture";
}

}  // namespace
