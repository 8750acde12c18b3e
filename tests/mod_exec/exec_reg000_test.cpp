/*
 * Checks how the header record (type 000) is cut from a 1200-column line, which of its fields are
 * stored in E000_ID, and which faults are only reported and which refuse the header. Each test
 * builds lines with Header() or by hand and runs them through the ExecRun fixture. It then reads
 * the error log with ErrorMessages() or Errors(), and reads the table with Column() or Count().
 * The tests that loop over case tables share one fixture, so the cases that store a row empty
 * E000_ID before each run; that way each count covers only that case's header.
 */
#include <gtest/gtest.h>

#include "exec_run.h"

namespace exectest {
namespace {

using HeaderTest = ExecRun;

// Logged when the header is refused. In the error list it follows any message from the check that
// refused it.
const std::string kRecusado = "Registro N\xE3o V\xE1lido - Abortando";

std::string Filler(const std::string& alias) {
    return "Caracteres inv\xE1lidos no campo " + alias + ". Campos FILLER devem conter apenas espa\xE7os";
}

// The driver's message for a byte below 32 found by its scan of the whole record. The column is
// counted from 1: e000_usoOrgao covers columns 101 to 200. The sequential is fixed because each
// case runs a single header.
std::string Controle(int coluna) {
    return "Existem caracteres inv\xE1lidos (abaixo de ASCII 32) no sequencial 0000000001 posi\xE7\xE3o " +
           std::to_string(coluna);
}

// The default header's values come back joined by |, one per stored column, with the generation
// date stored as an ISO date.
TEST_F(HeaderTest, StoresItsNineColumns) {
    EXPECT_TRUE(Run(Header()));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Column("select SEQUENCIAL || '|' || e000_exercicio || '|' || e000_codmunicipio || '|' || "
                     "e000_esferaPoder || '|' || e000_versaoLayout || '|' || e000_tipoDeclaracao || '|' || "
                     "e000_dtGeracao || '|' || e000_UltimoRecibo || '|' || e000_usoOrgao from E000_ID"),
              (std::vector<std::string>{"1|2025|15|1|BAL202500|101|2025-02-15|REC0001|USO DO ORGAO"}));
}

// Header() builds its lines from the layout itself; this line is written at the columns of
// the file format, so a field cut one column too wide or too narrow shows here.
TEST_F(HeaderTest, FieldsAreCutAtTheColumnsOfTheFile) {
    // Right-pads the text with spaces to the given width. Every value passed here is shorter than
    // its width, so the subtraction stays positive.
    const auto pad = [](std::string text, std::size_t width) { return text.append(width - text.size(), ' '); };
    // Widths in field order: 3, 10, 1 (filler 03), 4, 6, 1, 1 (filler 07), 9, 3, 8 (the date as
    // DDMMYYYY), 20, 20, 14, 100, 999 (filler 15) and a one-column end mark. That gives 46 columns
    // up to the date, 200 up to the end of e000_usoOrgao, and 1200 in all.
    const std::string line = "000" "0000000001" " " "2025" "123456" "2" " " "BAL202500" "101" "15022025" +
                             pad("REC0001", 20) + pad("RETIF01", 20) + "12345678000195" + pad("USO DO ORGAO", 100) +
                             std::string(999, ' ') + "*";
    // A wrong width above would shift every later field, so the total is checked before the run.
    ASSERT_EQ(line.size(), 1200u);
    EXPECT_TRUE(Run(line + "\r\n"));
    EXPECT_TRUE(Errors().empty());
    // The six-digit code 123456 coming back whole shows that field is six columns wide, and
    // 15022025 comes back as 2025-02-15.
    EXPECT_EQ(Column("select SEQUENCIAL || '|' || e000_exercicio || '|' || e000_codmunicipio || '|' || "
                     "e000_esferaPoder || '|' || e000_versaoLayout || '|' || e000_tipoDeclaracao || '|' || "
                     "e000_dtGeracao || '|' || e000_UltimoRecibo || '|' || e000_usoOrgao from E000_ID"),
              (std::vector<std::string>{"1|2025|123456|2|BAL202500|101|2025-02-15|REC0001|USO DO ORGAO"}));
    // Cut but not stored.
    EXPECT_EQ(root.FieldByName("e000_ReciboRetif")->AsString(), "RETIF01");
    EXPECT_EQ(root.FieldByName("e000_CNPJOrgao")->AsString(), "12345678000195");
    EXPECT_EQ(root.FieldByName("marcaFimRegistro")->AsString(), "*");
}

TEST_F(HeaderTest, VisibleFillerIsAnErrorButTheHeaderIsStored) {
    const struct {
        testsupport::FieldValues fillers;
        std::vector<std::string> messages;
    } cases[] = {
        {{{"FILLER1", "X"}}, {Filler("03. FILLER")}},
        {{{"FILLER2", "#"}}, {Filler("07. FILLER")}},
        {{{"FILLER3", std::string(500, ' ') + "Z"}}, {Filler("15. FILLER")}},
        {{{"FILLER1", "X"}, {"FILLER2", "0"}, {"FILLER3", "Z"}},
         {Filler("03. FILLER"), Filler("07. FILLER"), Filler("15. FILLER")}},
        // The word null is how a blank field reads: accepted.
        {{{"FILLER3", "   null"}}, {}},
    };
    // Messages name each filler by its place in the layout (03, 07 or 15). When all three fillers
    // are set, the messages come in field order. The Z at offset 500 of filler 15 is still found.
    for (const auto& c : cases) {
        Exec("delete from E000_ID");
        EXPECT_TRUE(Run(Header(c.fillers)));
        EXPECT_EQ(ErrorMessages(), c.messages);
        EXPECT_EQ(Count("E000_ID"), 1);
    }
}

TEST_F(HeaderTest, TextContentOfTheBodysField) {
    const std::string alias = "'14. Uso do \xF3rg\xE3o'";
    const struct {
        const char* name;
        std::string uso;
        std::vector<std::string> messages;
        int stored;
    } cases[] = {
        {"blank", "", {}, 1},
        {"accented letters", "SECRETARIA DE SA\xDA""DE", {}, 1},
        {"control character inside",
         "AB\x01" "CD",
         {"Existem caracteres inv\xE1lidos (abaixo de ASCII 32) no conte\xFA""do do campo " + alias, kRecusado,
          Controle(103)},
         0},
        // Trimming removes it from the field: only the driver's scan of the record reports it.
        {"control character at the start", "\x01" "ABC", {Controle(101)}, 1},
        {"control character at the end", std::string(99, 'A') + "\t", {Controle(200)}, 1},
    };
    // A byte below 32 inside the text fails the field check, which refuses the header and then
    // lets the record scan report the byte's column: the field starts at 101, so AB plus the byte
    // puts it at 103. A byte at either end is trimmed away before the field check, so only the
    // scan reports it, at 101 or 200, and the header is stored.
    for (const auto& c : cases) {
        Exec("delete from E000_ID");
        EXPECT_TRUE(Run(Header({{"e000_usoOrgao", c.uso}})));
        EXPECT_EQ(ErrorMessages(), c.messages) << c.name;
        EXPECT_EQ(Count("E000_ID"), c.stored) << c.name;
    }
}

TEST_F(HeaderTest, FiscalYearAndDeclarationTypeRefuseTheHeaderWithoutMessagesOfTheirOwn) {
    const struct {
        testsupport::FieldValues values;
    } cases[] = {
        {{{"e000_exercicio", "2024"}}},
        {{{"e000_exercicio", "20A5"}}},
        {{{"e000_tipoDeclaracao", "102"}}},  // no deliverable document 9901 for the period
    };
    // No case here stores a row, so the table is not emptied between cases and every case still
    // expects a count of 0.
    for (const auto& c : cases) {
        EXPECT_TRUE(Run(Header(c.values)));
        EXPECT_EQ(ErrorMessages(), (std::vector<std::string>{kRecusado}));
        EXPECT_EQ(Count("E000_ID"), 0);
    }
}

TEST_F(HeaderTest, RefusedDeclarationTypeKeepsThePeriodOfTheLastAcceptedOne) {
    // The second header is refused for type 102. It must leave the declaration type and the
    // January 2025 period that the first, accepted header set.
    EXPECT_TRUE(Run(Header({}, 1) + Header({{"e000_tipoDeclaracao", "102"}}, 2)));
    EXPECT_EQ(dm.Tipo_Declaracao, "101");
    EXPECT_EQ(dm.Data_Ini(), "01/01/2025");
    EXPECT_EQ(dm.Data_Fim(), "31/01/2025");
    EXPECT_EQ(dm.Data_Fim_Str(), "31012025");
}

TEST_F(HeaderTest, RectifiedCodeAndBodyCnpjAreNeitherCheckedNorStored) {
    // These two fields are cut from the line but have no check and no column, so any text passes
    // and the header is stored.
    EXPECT_TRUE(Run(Header({{"e000_ReciboRetif", "<qualquer coisa>"}, {"e000_CNPJOrgao", "NAO E NUMERO"}})));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Count("E000_ID"), 1);
}

}  // namespace
}  // namespace exectest
