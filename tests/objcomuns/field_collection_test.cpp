/*
 * Tests a fixed-width record reader. A collection owns its fields in order, each with a length, a
 * name, a text and an optional validator. LoadRecord cuts consecutive slices by length and trims
 * blanks and control characters from both ends. Fields past the end of the record keep their
 * earlier text. FieldByName folds ASCII letters and must follow renames and additions made after
 * the first look-up. ValidateRecord runs every validator and combines their results, but a
 * conversion exception ends it at once.
 */
#include "objcomuns/field_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objcomuns/integer_conversion.h"

namespace objcomuns {
namespace {

// A collection with fields of the given lengths, each holding a known previous text.
void AddFields(TZelvani2003FieldCollection& fields, const std::vector<int>& lengths) {
    for (int length : lengths) {
        TZelvani2003Field& field = fields.Add();
        field.SetFieldLength(length);
        field.FieldData = "previous";
    }
}

// Gathers each field's text in collection order, so that a whole load compares against one vector.
std::vector<std::string> Texts(const TZelvani2003FieldCollection& fields) {
    std::vector<std::string> texts;
    for (const TZelvani2003Field& field : fields) texts.push_back(field.FieldData);
    return texts;
}

struct LoadCase {
    const char* name;
    std::vector<int> lengths;
    std::string record;
    std::vector<std::string> expected;
};

// The record is read from its start, one field after another. The second field asks for 10 bytes
// but takes the 5 that remain. Zero bytes inside a slice are data, and bytes of 128 or more such
// as A0 are not trimmed. A negative length takes nothing and does not shift the later fields.
TEST(FieldCollection, LoadRecordCutsConsecutiveTrimmedSlices) {
    const LoadCase cases[] = {
        {"short record: third keeps its text", {3, 10, 5}, "ABCDEFGH", {"ABC", "DEFGH", "previous"}},
        {"exact fit: nothing after is touched", {3, 5, 0, 2}, "ABCDEFGH", {"ABC", "DEFGH", "previous", "previous"}},
        {"extra bytes ignored", {3, 2}, "ABCDE\r\n", {"ABC", "DE"}},
        {"zero length field gets empty text", {2, 0, 2}, "ABCD", {"AB", "", "CD"}},
        {"blanks trimmed both sides", {5}, "  12 ", {"12"}},
        {"control characters only", {4}, std::string("\x01\t\x1F\0", 4), {""}},
        {"zero bytes are data", {3, 2}, std::string("A\0B", 3) + "CD", {std::string("A\0B", 3), "CD"}},
        {"high bytes are not blanks", {3, 2}, "\xC7" "A\xA0" "\xA0\x80", {"\xC7" "A\xA0", "\xA0\x80"}},
        {"empty record reaches no field", {0, 3}, "", {"", "previous"}},
        {"negative length reads nothing", {-2, 2}, "AB", {"", "AB"}},
    };
    for (const LoadCase& c : cases) {
        TZelvani2003FieldCollection fields;
        AddFields(fields, c.lengths);
        fields.LoadRecord(c.record);
        EXPECT_EQ(Texts(fields), c.expected) << c.name;
    }
}

// SetFieldLength prepares the text as that many blanks, and a short record leaves them in place.
// AsString reads that all-blank text as "null".
TEST(FieldCollection, LoadRecordLeavesUnreachedFieldsAsPreparedBeforeAnyLoad) {
    TZelvani2003FieldCollection fields;
    fields.Add().SetFieldLength(2);
    fields.Add().SetFieldLength(3);
    fields.LoadRecord("AB");
    EXPECT_EQ(fields.Items(1).FieldData, "   ");
    EXPECT_EQ(fields.Items(1).AsString(), "null");
}

// Trimming removes every byte, so both AsString and AsFBDate give "null".
TEST(FieldCollection, ControlOnlyFieldReadsNull) {
    TZelvani2003FieldCollection fields;
    fields.Add().SetFieldLength(3);
    fields.LoadRecord("\r\n\x1A");
    EXPECT_EQ(fields.Items(0).AsString(), "null");
    EXPECT_EQ(fields.Items(0).AsFBDate(), "null");
}

// With duplicate names the earlier field wins. Folding covers only A to Z, so C7 and E7 (the same
// accented letter in two cases) don't match each other.
TEST(FieldCollection, FieldByNameFoldsAsciiLettersOnly) {
    TZelvani2003FieldCollection fields;
    fields.Add().FieldName = "e000_exercicio";
    fields.Add().FieldName = "A\xC7\xC3O";
    fields.Add().FieldName = "E000_EXERCICIO";

    EXPECT_EQ(fields.FieldByName("E000_EXERCICIO"), &fields.Items(0));  // the first match wins
    EXPECT_EQ(fields.FieldByName("e000_Exercicio"), &fields.Items(0));
    EXPECT_EQ(fields.FieldByName("a\xC7\xC3o"), &fields.Items(1));
    EXPECT_EQ(fields.FieldByName("a\xE7\xE3o"), nullptr);  // accented letters are not folded
    EXPECT_EQ(fields.FieldByName("missing"), nullptr);
}

// Names are looked up through an index built at the first look-up: what changes afterwards
// must still be found as a scan would find it.
TEST(FieldCollection, FieldByNameSeesFieldsAddedOrRenamedAfterALookUp) {
    // The index must drop an old name and take a new one after a rename. A new field whose name
    // folds to an earlier one must not hide that earlier field.
    TZelvani2003FieldCollection fields;
    fields.Add().FieldName = "A";
    fields.Add().FieldName = "B";
    ASSERT_EQ(fields.FieldByName("b"), &fields.Items(1));

    fields.Items(1).FieldName = "C";
    EXPECT_EQ(fields.FieldByName("B"), nullptr);
    EXPECT_EQ(fields.FieldByName("c"), &fields.Items(1));

    fields.Items(0).FieldName = "D";
    EXPECT_EQ(fields.FieldByName("A"), nullptr);
    EXPECT_EQ(fields.FieldByName("D"), &fields.Items(0));

    fields.Add().FieldName = "E";
    fields.Add().FieldName = "e";
    EXPECT_EQ(fields.FieldByName("E"), &fields.Items(2));
    EXPECT_EQ(fields.FieldByName(std::string(100, 'x')), nullptr);  // longer than any index key
}

// The owner passes through unchanged. References taken before the collection grows to 102 fields
// stay valid, so storage must never relocate a field. Items range-checks both ends and throws
// out_of_range.
TEST(FieldCollection, ItemsKeepOrderOwnerAndRangeCheck) {
    struct Owner : Persistent {
        std::string ClassName() const override { return "Owner"; }
    } owner;
    TZelvani2003FieldCollection fields(&owner);
    EXPECT_EQ(fields.Owner(), &owner);
    TZelvani2003Field& first = fields.Add();
    TZelvani2003Field& second = fields.Add();
    for (int i = 0; i < 100; ++i) fields.Add();  // growing never moves a field
    EXPECT_EQ(&fields.Items(0), &first);
    EXPECT_EQ(&fields.Items(1), &second);
    EXPECT_EQ(second.Index(), 1);
    EXPECT_EQ(&second.Collection(), &fields);
    EXPECT_THROW(fields.Items(102), std::out_of_range);
    EXPECT_THROW(fields.Items(-1), std::out_of_range);
}

// A validator fails by setting its result to false. ValidateRecord goes on after the failures of
// fields 1 and 2, so each validator runs once. The fifth field has no validator and counts as
// valid.
TEST(FieldCollection, ValidateRecordRunsEveryValidatorOnceAndReportsEveryFailure) {
    TZelvani2003FieldCollection fields;
    std::vector<int> calls(4, 0);
    for (int i = 0; i < 4; ++i) {
        TZelvani2003Field& field = fields.Add();
        field.OnValidate = [&calls, i](TZelvani2003Field&, bool& result) {
            ++calls[static_cast<std::size_t>(i)];
            if (i == 1 || i == 2) result = false;
        };
    }
    fields.Add();  // no validator: valid

    EXPECT_FALSE(fields.ValidateRecord());
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 1}));

    TZelvani2003FieldCollection valid;
    valid.Add().OnValidate = [](TZelvani2003Field&, bool&) {};
    EXPECT_TRUE(valid.ValidateRecord());
}

// An all-blank field makes AsInteger throw ConvertError. The exception leaves ValidateRecord
// before the second validator runs.
TEST(FieldCollection, ConversionErrorInAValidatorLeavesValidateRecordAtOnce) {
    TZelvani2003FieldCollection fields;
    bool laterRan = false;
    TZelvani2003Field& number = fields.Add();
    number.SetFieldLength(4);
    number.OnValidate = [](TZelvani2003Field& sender, bool&) { sender.AsInteger(); };
    fields.Add().OnValidate = [&](TZelvani2003Field&, bool&) { laterRan = true; };

    fields.LoadRecord("    ");
    EXPECT_THROW(fields.ValidateRecord(), ConvertError);
    EXPECT_FALSE(laterRan);
}

}  // namespace
}  // namespace objcomuns
