/*
 * Checks that an entry of record type 100 becomes one bound statement: a block that first calls
 * the UPD_CONTA procedure with the entry's account, operation, value and unit, and then runs the
 * plain insert into E100_REL. The fixture loads a record built from field values into a
 * Texec_reg100 owned by the run's root and asks it for the statement. Insert() renders the
 * base-class insert of the same loaded record, so Statement must run first. The tests cover the
 * rendered text, the binding of every value, quoting and blanks in the procedure arguments, and
 * the module's layout settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exec_run.h"
#include "mod_exec/exec_reg100.h"

namespace exectest {
namespace {

using testsupport::FieldValues;
using testsupport::Zeros;

class Reg100Statement : public ExecRun {
protected:
    // Loads an entry and generates its statement.
    objcomuns::BoundStatement Statement(const FieldValues& values) {
        // The record text is built from the module's own Layout(), so every field lands at the
        // position the module reads it from.
        reg100.CarregarRegistro(testsupport::BuildRecord(mod_exec::Texec_reg100::Layout(), values));
        // The flag starts true, so the check below passes only if GerarInsertStatement actually
        // cleared it.
        bool erro = true;
        std::string mensagem;
        // The message is ignored here; only the flag is checked.
        objcomuns::BoundStatement statement = reg100.GerarInsertStatement(erro, mensagem);
        EXPECT_FALSE(erro);
        return statement;
    }

    // The plain insert of the entry loaded last.
    std::string Insert() {
        // Same true start as in Statement; Insert does not check the flag and only renders the
        // statement.
        bool erro = true;
        std::string mensagem;
        // The qualified call runs the base TAnalisadorRegistroPC2003 version and bypasses
        // Texec_reg100's own GerarInsertStatement. It yields the bare insert without the procedure
        // call, for the record loaded by the last Statement call.
        return reg100.TAnalisadorRegistroPC2003::GerarInsertStatement(erro, mensagem).Render();
    }

    // The module is built with the run's root, and the layout test expects Parent() to return it.
    mod_exec::Texec_reg100 reg100{root};
};

// One valid debit entry. The rendered block shows Zeros(15000) as 000000000015000 and Zeros(1234)
// as 0000001234, each filled to its field's width. The apostrophe in the history text tests quote
// doubling.
const FieldValues kLancamento = {
    {"E100_TIPODOREGISTRO", "100"},
    {"E100_SEQUENCIAL", Zeros(7)},
    {"E100_ORGAOUNIDADEGESTORA", Zeros(1234)},
    {"E100_SEQUENCIALCONTABIL", Zeros(42)},
    {"E100_DATADOLANCAMENTO", "15012025"},
    {"E100_CODIGODOEVENTO", "3001"},
    {"E100_CODIGODACONTA", "331110100"},
    {"E100_OPERACAOCONTABIL", "D"},
    {"E100_COMPLEMDOHISTORICOPADRAO", "CAIXA D'AGUA"},
    {"E100_VALOR", Zeros(15000)},
    {"FILLER4", "X"},
    {"E100_MARCADEFIMDEREGISTRO", "*"},
};

// The block is the procedure call, then "; ", then exactly the text Insert() gives, then "; end".
// Render() shows values inlined, so the comparison covers their formatting too.
TEST_F(Reg100Statement, PostsThroughUpdContaThenInsertsInOneBlock) {
    const objcomuns::BoundStatement statement = Statement(kLancamento);
    EXPECT_EQ(statement.Render(), "EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_CONTA('331110100','D',000000000015000,"
                                  "0000001234); " + Insert() + "; end");
    // Generating the statement also records the entry's accounting sequence number on the data
    // module, with the width of its field.
    EXPECT_EQ(dm.UltimoSeqContabil, "0000000042");

    // The insert: the 66 stored fields in file order, the record type first, no filler and
    // no end mark.
    const std::string insert = Insert();
    EXPECT_TRUE(insert.starts_with("insert into E100_REL(\r\nE100_TIPODOREGISTRO,\r\nE100_SEQUENCIAL,"));
    EXPECT_NE(insert.find("E100_PODERORGAO) values (\r\n100,\r\n0000000007,"), std::string::npos);
    // Each stored column name and each value is followed by one CR LF, so 66 fields give 132 line
    // breaks.
    EXPECT_EQ(std::count(insert.begin(), insert.end(), '\n'), 2 * 66);
    EXPECT_EQ(insert.find("FILLER"), std::string::npos);
    EXPECT_EQ(insert.find("MARCA"), std::string::npos);
    // When rendered inline, the single apostrophe of the history text comes out doubled inside the
    // quotes.
    EXPECT_NE(insert.find("'CAIXA D''AGUA'"), std::string::npos);
    // The day-month-year input field is written as a quoted month/day/year date.
    EXPECT_NE(insert.find("'01/15/2025'"), std::string::npos);
}

// Text() is the SQL with placeholders and Values() the bound values in order. The first four
// values are the procedure arguments :P1 to :P4, and the other 66 are the insert's values.
TEST_F(Reg100Statement, EveryValueIsBoundIncludingTheProcedureArguments) {
    const objcomuns::BoundStatement statement = Statement(kLancamento);
    const std::string text = statement.Text();
    EXPECT_TRUE(text.starts_with("EXECUTE BLOCK (P1 "));
    EXPECT_NE(text.find(") as begin EXECUTE PROCEDURE UPD_CONTA(:P1,:P2,:P3,:P4); insert into E100_REL("),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("); end"));
    // None of the entry's data may appear literally in the SQL text; each one must travel as a
    // bound value.
    for (const char* input : {"331110100", "000000000015000", "0000001234", "CAIXA", "01/15/2025", "3001"}) {
        EXPECT_EQ(text.find(input), std::string::npos) << input << " reached the SQL text";
    }
    const auto values = statement.Values();
    ASSERT_GE(values.size(), 4u);
    EXPECT_EQ(values[0], "331110100");
    EXPECT_EQ(values[1], "D");
    EXPECT_EQ(values[2], "000000000015000");
    EXPECT_EQ(values[3], "0000001234");
    EXPECT_EQ(values.size(), 4u + 66u);
    std::size_t parametros = 0;
    // Each declared block parameter takes its value from one " = ?" placeholder. Counting them
    // must therefore give one placeholder per bound value.
    for (std::size_t at = 0; (at = text.find(" = ?", at)) != std::string::npos; ++at) ++parametros;
    EXPECT_EQ(parametros, values.size()) << "one block parameter per value";
}

// The call text is searched right after the block opening, so it also proves that the procedure
// call comes first. Only as many leading bound values as a case lists are compared.
TEST_F(Reg100Statement, BlankAndQuotedProcedureArguments) {
    const struct {
        const char* name;
        FieldValues overrides;
        std::string call;
        std::vector<std::optional<std::string>> bound;
    } cases[] = {
        {"blank account and operation are the quoted word null, blank value and unit SQL null",
         {{"E100_CODIGODACONTA", ""}, {"E100_OPERACAOCONTABIL", ""}, {"E100_VALOR", ""}, {"E100_ORGAOUNIDADEGESTORA", ""}},
         "UPD_CONTA('null','null',null,null)",
         {"null", "null", std::nullopt, std::nullopt}},
        {"a quote inside is doubled", {{"E100_OPERACAOCONTABIL", "'"}}, "UPD_CONTA('331110100','''',", {"331110100", "'"}},
        {"another operation is passed unchanged", {{"E100_OPERACAOCONTABIL", "c"}}, "UPD_CONTA('331110100','c',",
         {"331110100", "c"}},
    };
    for (const auto& c : cases) {
        FieldValues values = kLancamento;
        // insert_or_assign replaces just the overridden fields and keeps the rest of kLancamento
        // valid.
        for (const auto& [name, value] : c.overrides) values.insert_or_assign(name, value);
        const objcomuns::BoundStatement statement = Statement(values);
        // The rendered text shows the quote doubled (''''), while the bound value checked below
        // stays the bare apostrophe.
        EXPECT_NE(statement.Render().find("EXECUTE BLOCK as begin EXECUTE PROCEDURE " + c.call), std::string::npos)
            << c.name << ": " << statement.Render().substr(0, 90);
        const auto bound = statement.Values();
        for (std::size_t i = 0; i < c.bound.size(); ++i) EXPECT_EQ(bound[i], c.bound[i]) << c.name << " value " << i;
    }
}

// The record is 1200 columns long, has no foreign-key fields and has 71 fields laid end to end.
TEST_F(Reg100Statement, ModuleSettingsAndLayout) {
    EXPECT_EQ(reg100.TipoRegistro, "100");
    EXPECT_EQ(reg100.TamanhoRegistro, 1200);
    EXPECT_EQ(reg100.NomeTabela, "E100_REL");
    EXPECT_EQ(reg100.CamposFK.Count(), 0);
    EXPECT_EQ(reg100.Parent(), &root);
    ASSERT_EQ(reg100.CamposRegistro.Count(), 71);
    int coluna = 1;
    // The count starts at column 1 and adds each field's length. Fields covering 1200 columns with
    // no gaps leave it at 1201, the first column after the record.
    for (const objcomuns::TZelvani2003Field& campo : reg100.CamposRegistro) coluna += campo.FieldLength();
    EXPECT_EQ(coluna, 1201) << "the fields cover columns 1 to 1200";
}

}  // namespace
}  // namespace exectest
