/*
 * Pins down TZelvani2003Field as created by TZelvani2003FieldCollection::Add: its defaults, how
 * SetFieldLength pads or cuts FieldData, and how the data is read as text, date, SQL value or
 * integer. Dates are held day, month, year (DDMMYYYY) and rendered month first. ConfereData is a
 * separate check that refuses impossible dates with a ConvertError naming the field. Assign copies
 * only the layout part of another field and refuses any other kind of object. Validate clears the
 * message and then lets OnValidate decide.
 */
#include "objcomuns/field.h"

#include <gtest/gtest.h>

#include <optional>

#include "objcomuns/field_collection.h"
#include "objcomuns/integer_conversion.h"

namespace objcomuns {
namespace {

// One value for FieldData and the text that the method under test must return for it.
struct TextCase {
    const char* data;
    const char* expected;
};

TEST(Field, StartsBlankStoredNumericAndSizedByItsLength) {
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& field = fields.Add();
    EXPECT_EQ(field.FieldLength(), 0);
    EXPECT_EQ(field.FieldType, zlft_NUMERIC);
    EXPECT_TRUE(field.SaveToTable);
    EXPECT_EQ(field.FieldData, "");
    EXPECT_FALSE(field.OnValidate);

    // SetFieldLength pads FieldData with spaces or cuts it to the new length; the length -1 leaves
    // it empty.
    field.SetFieldLength(4);
    EXPECT_EQ(field.FieldData, "    ");
    field.FieldData = "123456";
    field.SetFieldLength(3);
    EXPECT_EQ(field.FieldData, "123");
    field.SetFieldLength(-1);
    EXPECT_EQ(field.FieldData, "");
}

TEST(Field, AsStringReadsBlankAsTheWordNull) {
    // Data that is empty or made only of spaces, tabs or line ends reads as the word null. Any
    // other text is returned unchanged, including its outer spaces and bytes above 127.
    const TextCase cases[] = {
        {"12", "12"},
        {"", "null"},
        {"     ", "null"},
        {"\t\r\n", "null"},
        {" a ", " a "},
        {"\xA0", "\xA0"},
    };
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& field = fields.Add();
    for (const TextCase& c : cases) {
        field.FieldData = c.data;
        EXPECT_EQ(field.AsString(), c.expected) << '"' << c.data << '"';
    }
}

TEST(Field, AsFBDateTurnsDayMonthYearIntoMonthDayYear) {
    // Digits 1-2 are the day, 3-4 the month and 5-8 the year, so 31122025 gives '12/31/2025'. A
    // day of 00 or blanks gives null. Short data keeps whatever pieces exist, so 1503 gives
    // '03/15/'. Characters after the eighth are dropped, and a quote is doubled inside the
    // literal: 15'32025 has the month '3, which becomes '''3/15/2025'.
    const TextCase cases[] = {
        {"31122025", "'12/31/2025'"},
        {"00122025", "null"},        // only the day decides the null
        {"00000000", "null"},
        {"15002025", "'00/15/2025'"},  // a zero month is still a date
        {"  122025", "null"},
        {"        ", "null"},
        {"", "null"},
        {"15", "'/15/'"},
        {"1", "'/1/'"},
        {"1503", "'03/15/'"},
        {"15'32025", "'''3/15/2025'"},
        {"3112202599", "'12/31/2025'"},
    };
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& field = fields.Add();
    for (const TextCase& c : cases) {
        field.FieldData = c.data;
        EXPECT_EQ(field.AsFBDate(), c.expected) << '"' << c.data << '"';
    }
}

TEST(Field, FBDateValueIsTheUnquotedDateOfAsFBDate) {
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& field = fields.Add();
    field.FieldData = "05032025";
    // FBDateValue gives the same date without the quotes, and nullopt wherever AsFBDate gives
    // null.
    EXPECT_EQ(field.FBDateValue(), std::optional<std::string>("03/05/2025"));
    field.FieldData = "00032025";
    EXPECT_EQ(field.FBDateValue(), std::nullopt);
}

// The check is a step of its own, taken after the record's rules: AsInsertValue and AsFBDate
// keep rendering what they are given.
TEST(Field, ConfereDataRefusesADateThatIsNotEightDigitsOfARealDate) {
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& field = fields.Add();
    field.FieldType = zlft_DATE;
    field.FieldName = "F040_DTNASCIMENTO";
    field.FieldAlias = "Data de Nascimento";
    const struct {
        const char* data;
        std::optional<std::string> bound;  // "raise": refused by ConfereData
    } cases[] = {
        {"31122025", "12/31/2025"},
        {"29022024", "02/29/2024"},
        {"00122025", std::nullopt},  // null forms bind null
        {"00AB", std::nullopt},
        {"", std::nullopt},
        {"31022025", "raise"},
        {"29022025", "raise"},
        {"15002025", "raise"},
        {"01132025", "raise"},
        {"01010000", "raise"},
        {"3101202", "raise"},
        {"31 12025", "raise"},
        {"3112202A", "raise"},
        {"31122025 ", "raise"},
    };
    for (const auto& c : cases) {
        field.FieldData = c.data;
        // Accepted cases pass ConfereData and bind either the month-first date or null. Data that
        // reads as null (day 00, 00AB, empty) passes the check as well.
        if (c.bound != "raise") {
            EXPECT_NO_THROW(field.ConfereData()) << '"' << c.data << '"';
            EXPECT_EQ(field.AsInsertValue().Bound(), c.bound) << '"' << c.data << '"';
            continue;
        }
        // Refused data still renders without an exception; only ConfereData raises. It refuses: a
        // day past the month's end (31 February, and 29 February in 2025), month 00 or 13, year
        // 0000, data shorter or longer than eight characters, and any non-digit.
        EXPECT_NO_THROW(field.AsInsertValue()) << '"' << c.data << '"';
        try {
            field.ConfereData();
            ADD_FAILURE() << '"' << c.data << "\" passed";
        } catch (const ConvertError& e) {
            // The message names the field by its FieldAlias, followed by the raw data.
            EXPECT_EQ(std::string(e.what()), std::string("Data inv\xE1lida no campo Data de Nascimento: ") + c.data);
        }
    }
    // An alias made only of a space falls back to FieldName in the message.
    field.FieldAlias = " ";
    field.FieldData = "31022025";
    EXPECT_THROW(
        {
            try {
                field.ConfereData();
            } catch (const ConvertError& e) {
                EXPECT_STREQ(e.what(), "Data inv\xE1lida no campo F040_DTNASCIMENTO: 31022025");
                throw;
            }
        },
        ConvertError);
    // Only dates are checked.
    field.FieldType = zlft_ALPHA;
    EXPECT_NO_THROW(field.ConfereData());
}

TEST(Field, AsIntegerRaisesTheConversionErrorForNonIntegers) {
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& field = fields.Add();
    field.FieldData = "0042";
    EXPECT_EQ(field.AsInteger(), 42);
    // Empty text, a letter, a decimal point and a value one above the largest 32-bit integer all
    // fail, each with InvalidIntegerMessage of its own text.
    for (const char* text : {"", "12a", "4.5", "2147483648"}) {
        field.FieldData = text;
        try {
            field.AsInteger();
            ADD_FAILURE() << '"' << text << "\" converted";
        } catch (const ConvertError& e) {
            EXPECT_EQ(std::string(e.what()), InvalidIntegerMessage(text));
        }
    }
}

TEST(Field, AssignCopiesTheLayoutButNotTheStateAndRefusesOtherKinds) {
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& source = fields.Add();
    source.FieldType = zlft_DATE;
    source.FieldName = "D";
    source.SetFieldLength(8);
    source.FieldAlias = "05. Data";
    source.SaveToTable = false;
    source.FieldData = "01012025";
    source.lastValidationMSG = "from source";
    source.OnValidate = [](TZelvani2003Field&, bool& result) { result = false; };

    TZelvani2003Field& target = fields.Add();
    target.FieldData = "ab";
    target.lastValidationMSG = "kept";
    // Assign copies the type, name, length, alias and SaveToTable. It does not copy FieldData,
    // which is resized to the new length ("ab" becomes "ab" plus six spaces). lastValidationMSG
    // stays the target's, and OnValidate is not copied.
    target.Assign(source);
    EXPECT_EQ(target.FieldType, zlft_DATE);
    EXPECT_EQ(target.FieldName, "D");
    EXPECT_EQ(target.FieldLength(), 8);
    EXPECT_EQ(target.FieldAlias, "05. Data");
    EXPECT_FALSE(target.SaveToTable);
    EXPECT_EQ(target.FieldData, "ab      ");  // resized through the length, not copied
    EXPECT_EQ(target.lastValidationMSG, "kept");
    EXPECT_FALSE(target.OnValidate);

    try {
        // An argument that is not a field raises AssignError, whose text names both class names.
        target.Assign(fields);
        ADD_FAILURE() << "a collection was assigned to a field";
    } catch (const AssignError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TZelvani2003FieldCollection to a TZelvani2003Field");
    }
}

TEST(Field, GetDisplayNameFallsBackToTheIndex) {
    TZelvani2003FieldCollection fields;
    for (int i = 0; i < 5; ++i) fields.Add();
    fields.Items(0).FieldName = "e000_exercicio";
    // A name made only of blanks counts as no name, so the display name becomes Field followed by
    // the item's index, as it does for a field that was never named.
    fields.Items(2).FieldName = " \t";
    EXPECT_EQ(fields.Items(0).GetDisplayName(), "e000_exercicio");
    EXPECT_EQ(fields.Items(2).GetDisplayName(), "Field 2");
    EXPECT_EQ(fields.Items(4).GetDisplayName(), "Field 4");
}

TEST(Field, ValidateClearsTheMessageAndStartsFromATrueVerdict) {
    TZelvani2003FieldCollection fields;
    TZelvani2003Field& field = fields.Add();
    field.lastValidationMSG = "old";
    // With no handler, Validate returns true and still clears the old message.
    EXPECT_TRUE(field.Validate());
    EXPECT_EQ(field.lastValidationMSG, "");

    bool arrived = false;
    // The handler gets the field itself, an already cleared message and a verdict that starts as
    // true. Whatever it leaves in the message and the verdict is what Validate keeps and returns.
    field.OnValidate = [&](TZelvani2003Field& sender, bool& result) {
        arrived = result;
        EXPECT_EQ(&sender, &field);
        EXPECT_EQ(sender.lastValidationMSG, "");
        sender.lastValidationMSG = "refused";
        result = false;
    };
    field.lastValidationMSG = "old";
    EXPECT_FALSE(field.Validate());
    EXPECT_TRUE(arrived);
    EXPECT_EQ(field.lastValidationMSG, "refused");
}

}  // namespace
}  // namespace objcomuns
