/*
 * Specifies how a register module writes the insert for its current record, in two forms.
 * GerarInsertSQL returns the text with literal values, and GerarInsertStatement returns a
 * BoundStatement with ? placeholders plus the values to bind, whose Render gives the text form
 * back. The columns are every CamposFK key, then the CamposRegistro fields with SaveToTable set,
 * each on its own line after CR LF. Each field's type decides both its literal and its bound
 * value. An override can wrap the insert, as PostingModule does, and the statement's shape is
 * reused until the layout or the table changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objcomuns/field_layout.h"
#include "objcomuns/register_module.h"
#include "support/record_builder.h"

namespace objcomuns {
namespace {

using testsupport::BuildRecord;
using Values = std::vector<std::optional<std::string>>;

class TableModule : public TAnalisadorRegistroPC2003 {
public:
    static const FieldLayout<TableModule> kKeys[];
    static const FieldLayout<TableModule> kFields[];

    TableModule();
};

const FieldLayout<TableModule> TableModule::kKeys[] = {
    {"K", "Chave", 5, zlft_NUMERIC, false},  // keys go in whatever SaveToTable says
};
const FieldLayout<TableModule> TableModule::kFields[] = {
    {"X", "Tipo", 3, zlft_NUMERIC, false},
    {"A", "Nome", 20, zlft_ALPHA},
    {"D", "Data", 8, zlft_DATE},
};

TableModule::TableModule() {
    NomeTabela = "T";
    DeclareFields(CamposFK, *this, kKeys);
    DeclareFields(CamposRegistro, *this, kFields);
}

// Result of GerarInsertSQL plus both out-parameters. The message starts as "given" so a test can
// see whether the call writes it.
struct Generated {
    std::string text;
    bool error;
    std::string message;
};

Generated Generate(TAnalisadorRegistroPC2003& module) {
    Generated result{"", false, "given"};
    result.text = module.GerarInsertSQL(result.error, result.message);
    return result;
}

TEST(InsertStatement, WritesKeysThenStoredFieldsOneLinePerValue) {
    TableModule module;
    module.FKByName("K")->FieldData = "7";
    module.CarregarRegistro(BuildRecord(module.CamposRegistro, {{"X", "100"}, {"A", "CAIXA D'AGUA"}, {"D", "05032025"}}));

    // X has SaveToTable false, so only the key K and the stored fields A and D appear.
    const Generated sql = Generate(module);
    EXPECT_FALSE(sql.error);
    EXPECT_EQ(sql.message, "given");
    // The numeric key 7 is written bare, the text is quoted with its apostrophe doubled, and the
    // date 05032025 (day first) is written month first.
    EXPECT_EQ(sql.text,
              "insert into T(\r\nK,\r\nA,\r\nD) values (\r\n7,\r\n'CAIXA D''AGUA',\r\n'03/05/2025')");
}

TEST(InsertStatement, WritesEachTypeAsTheFieldReads) {
    const struct {
        TZelvani2003FieldType type;
        const char* data;
        const char* literal;
        // Value expected in the bound list; nullopt means SQL null.
        std::optional<std::string> bound;
    } cases[] = {
        {zlft_NUMERIC, "0012", "0012", "0012"},
        {zlft_NUMERIC, "", "null", std::nullopt},
        {zlft_NUMERIC, "12a", "12a", "12a"},  // the database refuses it, not the generator
        {zlft_NUMERIC, "1); delete from T", "1); delete from T", "1); delete from T"},
        {zlft_ALPHA, "Null", "Null", std::nullopt},
        {zlft_ALPHA, "NULL", "NULL", std::nullopt},
        {zlft_ALPHA, "", "null", std::nullopt},
        {zlft_ALPHA, "Nulls", "'Nulls'", "Nulls"},
        {zlft_ALPHA, "A\xC7\xC3O", "'A\xC7\xC3O'", "A\xC7\xC3O"},
        {zlft_DATE, "31122025", "'12/31/2025'", "12/31/2025"},
        {zlft_DATE, "00122025", "null", std::nullopt},
        {zlft_DATE, "", "null", std::nullopt},
    };
    // Each case uses a fresh base module with the single field C. Numeric data is written
    // verbatim, and only empty data reads as null. Alpha data that reads as null (empty, or the
    // word in the cases Null and NULL) is written unquoted and binds null, while Nulls is quoted.
    for (const auto& c : cases) {
        TAnalisadorRegistroPC2003 module;
        module.NomeTabela = "T";
        TZelvani2003Field& field = module.CamposRegistro.Add();
        field.FieldName = "C";
        field.FieldType = c.type;
        field.FieldData = c.data;

        const Generated sql = Generate(module);
        EXPECT_EQ(sql.text, std::string("insert into T(\r\nC) values (\r\n") + c.literal + ")") << c.data;
        bool error = true;
        std::string message;
        // The bound text has one ? per column whatever the value, null included.
        const BoundStatement bound = module.GerarInsertStatement(error, message);
        EXPECT_EQ(bound.Text(), "insert into T(\r\nC) values (\r\n?)");
        EXPECT_EQ(bound.Values(), Values{c.bound}) << c.data;
    }
}

TEST(InsertStatement, BoundFormIsTheTextFormWithPlaceholders) {
    TableModule module;
    module.FKByName("K")->FieldData = "7";
    module.CarregarRegistro(BuildRecord(module.CamposRegistro, {{"A", "CAIXA D'AGUA"}, {"D", "05032025"}}));

    bool error = true;
    std::string message;
    const BoundStatement statement = module.GerarInsertStatement(error, message);
    EXPECT_FALSE(error);
    EXPECT_EQ(statement.Text(), "insert into T(\r\nK,\r\nA,\r\nD) values (\r\n?,\r\n?,\r\n?)");
    EXPECT_EQ(statement.Values(), (Values{"7", "CAIXA D'AGUA", "03/05/2025"}));
    // Rendering the bound form gives exactly the text that GerarInsertSQL returns.
    EXPECT_EQ(statement.Render(), Generate(module).text);
}

TEST(InsertStatement, ModuleWithNothingStoredGivesEmptyLists) {
    TAnalisadorRegistroPC2003 module;
    module.NomeTabela = "T";
    // No column is stored, so both lists are empty and no line breaks are written.
    module.CamposRegistro.Add().SaveToTable = false;
    EXPECT_EQ(Generate(module).text, "insert into T() values ()");
}

TEST(InsertStatement, ModuleWithoutTableReportsAnErrorAndNoStatement) {
    // An empty or blank table name sets the error flag and gives empty text, and ResMessage keeps
    // what the caller put in it.
    for (const char* table : {"", "   "}) {
        TableModule module;
        module.NomeTabela = table;
        const Generated sql = Generate(module);
        EXPECT_TRUE(sql.error);
        EXPECT_EQ(sql.text, "");
        EXPECT_EQ(sql.message, "given") << "the message is left as the caller gave it";
    }
}

TEST(InsertStatement, TableNameIsWrittenAsDeclared) {
    TAnalisadorRegistroPC2003 module;
    module.NomeTabela = " T ";
    // A non-blank name is written with its spaces, untrimmed.
    EXPECT_EQ(Generate(module).text, "insert into  T () values ()");
}

// A module whose storage runs a procedure before the insert, in one block.
class PostingModule : public TableModule {
public:
    // The vector starts with A's value for the procedure call. InsertValues then adds the row's
    // own values after it and returns the insert's shape, and a null shape is reported through
    // ResError with an empty statement.
    BoundStatement GerarInsertStatement(bool& ResError, std::string& /*ResMessage*/) override {
        std::vector<SqlValue> values{FieldByName("A")->AsInsertValue()};
        const std::shared_ptr<const StatementShape> insert = InsertValues(values);
        ResError = insert == nullptr;
        return ResError ? BoundStatement() : block_.Wrap(insert, std::move(values));
    }

private:
    // AppendValue(20) takes the next value and declares it as a 20-character parameter. The
    // insert's values follow as P2 onwards, sized from their fields (K 5, A 20) and 10 for the
    // date in its month-first form.
    WrappedInsert block_{[](const StatementShape& insert) {
        StatementShape body;
        body.Append("EXECUTE PROCEDURE UPD_X(").AppendValue(20).Append("); ").Append(insert).Append(";");
        return StatementShape::ExecuteBlock(body);
    }};
};

TEST(InsertStatement, AnOverrideChangesBothForms) {
    PostingModule module;
    module.FKByName("K")->FieldData = "7";
    module.CarregarRegistro(BuildRecord(module.CamposRegistro, {{"A", "B"}}));

    // In the text form the block has no parameters and carries literals. In the bound form each
    // value becomes a block parameter P1..P4, referred to in the body as :P1..:P4, with D binding
    // null because it was left blank.
    EXPECT_EQ(Generate(module).text,
              "EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_X('B'); insert into T(\r\nK,\r\nA,\r\nD) values "
              "(\r\n7,\r\n'B',\r\nnull); end");
    bool error = true;
    std::string message;
    const BoundStatement statement = module.GerarInsertStatement(error, message);
    EXPECT_EQ(statement.Text(),
              "EXECUTE BLOCK (P1 VARCHAR(20) = ?, P2 VARCHAR(5) = ?, P3 VARCHAR(20) = ?, P4 VARCHAR(10) = ?) as begin "
              "EXECUTE PROCEDURE UPD_X(:P1); insert into T(\r\nK,\r\nA,\r\nD) values (\r\n:P2,\r\n:P3,\r\n:P4); end");
    EXPECT_EQ(statement.Values(), (Values{"B", "7", "B", std::nullopt}));
}

// Record after record only the values change: the text is the same object, built once, until
// the layout itself changes.
TEST(InsertStatement, TheTextIsBuiltOncePerLayout) {
    // Runs for the plain module and for the wrapping one. Two records with the same layout share
    // one Shape object even though their values differ.
    for (const bool posting : {false, true}) {
        std::unique_ptr<TableModule> module = posting ? std::make_unique<PostingModule>() : std::make_unique<TableModule>();
        bool error = true;
        std::string message;
        module->CarregarRegistro(BuildRecord(module->CamposRegistro, {{"A", "UM"}}));
        const BoundStatement first = module->GerarInsertStatement(error, message);
        module->CarregarRegistro(BuildRecord(module->CamposRegistro, {{"A", "DOIS"}, {"D", "05032025"}}));
        const BoundStatement second = module->GerarInsertStatement(error, message);
        EXPECT_EQ(first.Shape(), second.Shape()) << posting;
        EXPECT_EQ(second.Values().back(), "03/05/2025") << posting;

        // Storing X changes the layout, so the next statement has a new shape that includes X.
        module->FieldByName("X")->SaveToTable = true;
        const BoundStatement third = module->GerarInsertStatement(error, message);
        EXPECT_NE(third.Shape(), second.Shape()) << posting;
        EXPECT_NE(third.Text().find("\r\nX,"), std::string::npos) << third.Text();
        // A new table name is picked up by the next statement too.
        module->NomeTabela = "U";
        EXPECT_NE(module->GerarInsertSQL(error, message).find("insert into U("), std::string::npos) << posting;
    }
}

}  // namespace
}  // namespace objcomuns
