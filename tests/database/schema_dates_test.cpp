// Dates of the input files reach the date columns as the field layer writes them:
// DDMMYYYY becomes the text MM/DD/YYYY, which the database reads as a date; a blank date
// or a day "00" becomes null; a text that is no date never reaches the database: the field
// layer refuses it before binding (it would be read as another date, or refused in the
// database's own words).

#include <gtest/gtest.h>

#include <string>

#include "firebird/fb_error.h"
#include "objcomuns/field.h"
#include "objcomuns/field_collection.h"
#include "objcomuns/integer_conversion.h"
#include "support/installed_db_session.h"

namespace {

struct DateCase {
    const char* file_text;  // the field's text as loaded from the line (trimmed)
    const char* stored;     // the column read back (dd/mm/yyyy), "<null>", or "refused"
};

// Refused by the field layer, before the statement is executed.
constexpr const char* kRefused = "refused";

const DateCase kCases[] = {
    {"31122025", "31/12/2025"},
    {"01012025", "01/01/2025"},
    {"", "<null>"},          // blank field
    {"00032025", "<null>"},  // day 00: null whatever the month and year
    {"00000000", "<null>"},
    {"15002025", kRefused},  // month 00 is not null, and no date either
    {"29022025", kRefused},  // no such day
    {"3101202", kRefused},   // a missing digit: the database would take year 202
    {"31 12025", kRefused},  // a blank inside: the database would take year 980
};

class SchemaDatesTest : public ::testing::Test {
  protected:
    testsupport::InstalledDbSession session;
};

TEST_F(SchemaDatesTest, FileDatesAreStoredAsDatesOrNull) {
    objcomuns::TZelvani2003FieldCollection fields;
    objcomuns::TZelvani2003Field& date = fields.Add();
    date.FieldName = "E100_DATADOLANCAMENTO";
    date.FieldType = objcomuns::zlft_DATE;
    date.SetFieldLength(8);

    int seq = 0;
    for (const DateCase& c : kCases) {
        SCOPED_TRACE(c.file_text);
        date.FieldData = c.file_text;
        ++seq;
        std::string stored;
        try {
            date.ConfereData();
            const objcomuns::SqlValue value = date.AsInsertValue();
            const std::optional<std::string_view> bound = value.Bound();
            session.Exec(
                "insert into E100_REL (E100_SEQUENCIAL, E100_OPERACAOCONTABIL, "
                "E100_DATADOLANCAMENTO) values (?, 'D', ?)",
                {std::to_string(seq), bound ? std::optional<std::string>(*bound) : std::nullopt});
            session.CommitRetaining();
            stored =
                session.Rows("select e100_datadolancamento from e100_rel where e100_sequencial = ?",
                             {std::to_string(seq)})[0][0];
        } catch (const objcomuns::ConvertError&) {
            stored = kRefused;
        } catch (const fb::FbError& e) {
            session.RollbackRetaining();
            stored = std::string("database refused: ") + e.what();
        }
        EXPECT_EQ(stored, c.stored);
    }
}

}  // namespace
