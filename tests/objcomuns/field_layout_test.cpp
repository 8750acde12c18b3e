/*
 * Checks that a FieldLayout table, handed to DeclareFields in a module's constructor, becomes one
 * field per row in the chosen collection, with its name, alias, length, type, stored flag and
 * validator. It also checks that a bound validator runs on the module instance that declared the
 * field. TinyModule follows the modules' pattern: static tables defined after the class, then a
 * constructor that sets the record type, length and table name and declares both collections. The
 * last tests pin down testsupport::BuildRecord, which lays named values into a record's columns
 * and throws std::invalid_argument when a value does not fit or a name is not in the layout.
 */
#include "objcomuns/field_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objcomuns/register_module.h"
#include "support/record_builder.h"

namespace objcomuns {
namespace {

using testsupport::BuildRecord;
using testsupport::LineEnd;
using testsupport::Zeros;

// A register module written the way the system's modules are: settings in the constructor,
// fields and keys as tables, validators as member functions bound by the tables.
class TinyModule : public TAnalisadorRegistroPC2003 {
public:
    static const FieldLayout<TinyModule> kCampos[];
    static const FieldLayout<TinyModule> kChaves[];

    TinyModule();

    // Names of the fields whose validator ran, in call order, kept per instance so a test can tell
    // which module each validator ran on.
    std::vector<std::string> checked;

private:
    void ValidaFiller(TZelvani2003Field& Sender, bool&) { checked.push_back(Sender.FieldName); }
    void ValidaValor(TZelvani2003Field& Sender, bool& Result) {
        checked.push_back(Sender.FieldName);
        // A value of zero or below refuses the record, so Zeros(0) makes E080_VALOR fail while
        // Zeros(15) passes.
        if (Sender.AsInteger() <= 0) Result = false;
    }
};

// Rows that omit the trailing arguments get the defaults the first test checks: numeric, stored
// and no validator. The lengths add up to 3+10+1+5+10+1 = 30, which is the TamanhoRegistro set in
// the constructor.
const FieldLayout<TinyModule> TinyModule::kCampos[] = {
    {"E080_TIPO", "01. Tipo do Registro", 3, zlft_NUMERIC, false},
    {"E080_SEQUENCIAL", "02. Sequencial", 10},
    {"FILLER1", "03. FILLER", 1, zlft_ALPHA, false, &TinyModule::ValidaFiller},
    {"E080_VALOR", "04. Valor", 5, zlft_NUMERIC, true, &TinyModule::ValidaValor},
    {"FILLER2", "05. FILLER", 10, zlft_ALPHA, false, &TinyModule::ValidaFiller},
    {"E080_MARCA", "06. Marca de fim de registro", 1, zlft_ALPHA, false},
};
const FieldLayout<TinyModule> TinyModule::kChaves[] = {
    {"F010_CODUG", "C\xF3" "d. da U.G.", 5},
};

// After the tables, where their sizes are known.
TinyModule::TinyModule() {
    TipoRegistro = "080";
    TamanhoRegistro = 30;
    NomeTabela = "E080_TINY";
    DeclareFields(CamposRegistro, *this, kCampos);
    DeclareFields(CamposFK, *this, kChaves);
}

TEST(FieldLayout, DeclaresTheFieldsOfTheTable) {
    TinyModule module;
    ASSERT_EQ(module.CamposRegistro.Count(), 6);
    const TZelvani2003Field& filler = module.CamposRegistro.Items(2);
    EXPECT_EQ(filler.FieldName, "FILLER1");
    EXPECT_EQ(filler.FieldAlias, "03. FILLER");
    EXPECT_EQ(filler.FieldLength(), 1);
    // A declared field starts as blanks of its length, here a single space.
    EXPECT_EQ(filler.FieldData, " ");
    EXPECT_EQ(filler.FieldType, zlft_ALPHA);
    EXPECT_FALSE(filler.SaveToTable);
    EXPECT_TRUE(filler.OnValidate);

    const TZelvani2003Field& sequencial = module.CamposRegistro.Items(1);  // defaults: numeric, stored
    EXPECT_EQ(sequencial.FieldType, zlft_NUMERIC);
    EXPECT_TRUE(sequencial.SaveToTable);
    EXPECT_FALSE(sequencial.OnValidate);

    ASSERT_EQ(module.CamposFK.Count(), 1);
    // The lower-case name still finds the key declared as F010_CODUG.
    EXPECT_EQ(module.FKByName("f010_codug")->FieldAlias, "C\xF3" "d. da U.G.");
}

TEST(FieldLayout, ValidatorsRunOnTheModuleThatOwnsTheField) {
    TinyModule first;
    TinyModule second;
    first.CarregarRegistro(BuildRecord(TinyModule::kCampos, {{"E080_TIPO", "080"}, {"E080_VALOR", Zeros(0)}}));
    // The record fails because E080_VALOR reads 0, yet FILLER2 is still checked after it, so every
    // validator runs in declaration order even after a refusal.
    EXPECT_FALSE(first.CamposRegistro.ValidateRecord());
    EXPECT_EQ(first.checked, (std::vector<std::string>{"FILLER1", "E080_VALOR", "FILLER2"}));
    EXPECT_TRUE(second.checked.empty());

    // Building from the declared collection gives the same columns as building from the table, and
    // the CR LF after the 30 columns does not stop the record from validating.
    second.CarregarRegistro(BuildRecord(second.CamposRegistro, {{"E080_VALOR", Zeros(15)}}, LineEnd::CrLf));
    EXPECT_TRUE(second.CamposRegistro.ValidateRecord());
}

TEST(RecordBuilder, LaysValuesOutInTheirColumns) {
    const std::string record =
        BuildRecord(TinyModule::kCampos,
                    {{"e080_tipo", "080"}, {"E080_SEQUENCIAL", Zeros(12)}, {"E080_VALOR", "12"}, {"E080_MARCA", "*"}},
                    LineEnd::CrLf);
    // Zeros(12) fills the 10-column field as 0000000012, while plain text such as 12 is
    // left-aligned and padded with spaces. The lower-case name e080_tipo matches E080_TIPO.
    EXPECT_EQ(record, std::string("080") + "0000000012" + " " + "12   " + std::string(10, ' ') + "*" + "\r\n");
    // With no values every column is blank, giving 30 spaces, and no line end is added unless one
    // is asked for.
    EXPECT_EQ(BuildRecord(TinyModule::kCampos, {}), std::string(30, ' '));
}

TEST(RecordBuilder, RefusesValuesThatDoNotFit) {
    EXPECT_THROW(BuildRecord(TinyModule::kCampos, {{"E080_TIPO", "0800"}}), std::invalid_argument);
    // 123456 needs six digits, but E080_VALOR has five columns.
    EXPECT_THROW(BuildRecord(TinyModule::kCampos, {{"E080_VALOR", Zeros(123456)}}), std::invalid_argument);
    EXPECT_THROW(BuildRecord(TinyModule::kCampos, {{"NO_SUCH_FIELD", "1"}}), std::invalid_argument);
}

}  // namespace
}  // namespace objcomuns
