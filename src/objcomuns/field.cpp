#include "objcomuns/field.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "objcomuns/analyzer_dates.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/field_collection.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace objcomuns {
namespace {

constexpr const char kNull[] = "null";

}  // namespace

TZelvani2003Field::TZelvani2003Field(TZelvani2003FieldCollection& collection)
    : collection_(&collection) {
    PrepareField();
}

void TZelvani2003Field::SetFieldLength(int value) {
    fieldLength_ = value;
    PrepareField();
}

void TZelvani2003Field::PrepareField() {
    FieldData.resize(static_cast<std::size_t>(std::max(fieldLength_, 0)), ' ');
}

void TZelvani2003Field::Assign(const Persistent& Source) {
    const auto* source = dynamic_cast<const TZelvani2003Field*>(&Source);
    if (source == nullptr) throw AssignError(Source, ClassName());
    FieldType = source->FieldType;
    FieldName = source->FieldName;
    SetFieldLength(source->FieldLength());
    FieldAlias = source->FieldAlias;
    SaveToTable = source->SaveToTable;
}

std::string TZelvani2003Field::GetDisplayName() const {
    if (Trim(FieldName).empty()) return "Field " + std::to_string(Index());
    return FieldName;
}

std::string TZelvani2003Field::AsString() const { return std::string(AsStringView()); }

std::string_view TZelvani2003Field::AsStringView() const {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    // A loaded field's text is trimmed, so its first byte settles it; the scan covers a text
    // set otherwise.
    if (!FieldData.empty() && !isBlank(FieldData.front())) return FieldData;
    return std::all_of(FieldData.begin(), FieldData.end(), isBlank) ? std::string_view(kNull) : std::string_view(FieldData);
}

std::size_t TZelvani2003Field::AsStringWidth() const {
    return std::max(static_cast<std::size_t>(std::max(fieldLength_, 0)), std::string_view(kNull).size());
}

std::int32_t TZelvani2003Field::AsInteger() const { return StrToInt(FieldData); }

bool TZelvani2003Field::HoldsFBDate() const {
    const std::string_view day = Copy(FieldData, 1, 2);
    // Only the day decides: a "00" month or year still makes a date literal.
    return day != "00" && day != "  " && !TrimView(FieldData).empty();
}

std::optional<std::string> TZelvani2003Field::FBDateValue() const {
    if (!HoldsFBDate()) return std::nullopt;
    const std::string_view text = FieldData;
    const std::string_view day = Copy(text, 1, 2);
    std::string value(Copy(text, 3, 2));
    value += '/';
    value += day;
    value += '/';
    value += Copy(text, 5, 4);
    return value;
}

SqlValue TZelvani2003Field::FBDateSqlValue() const {
    if (auto value = FBDateValue()) return SqlValue::Quoted(std::move(*value));
    return SqlValue::Null();
}

std::string TZelvani2003Field::AsFBDate() const { return FBDateSqlValue().Literal(); }

SqlValue TZelvani2003Field::AsInsertValue() const {
    switch (FieldType) {
        case zlft_NUMERIC:
            // Not checked: letters go in as they are and the database refuses the statement.
            return SqlValue::BareView(AsStringView());
        case zlft_ALPHA: {
            const std::string_view text = AsStringView();
            // A blank field and one holding the word null both mean SQL null.
            if (ReadsAsNull(text)) return SqlValue::BareView(text);
            return SqlValue::QuotedView(text);
        }
        case zlft_DATE:
            return FBDateSqlValue();
    }
    throw std::logic_error("unknown field type " + std::to_string(static_cast<int>(FieldType)));
}

void TZelvani2003Field::ConfereData() const {
    // A date with a blank or a missing digit would be read by the database as another date,
    // and an impossible one refused in its own words, naming neither the field nor the text.
    if (FieldType != zlft_DATE || !HoldsFBDate() || DataEstrita(FieldData)) return;
    const std::string& rotulo = Trim(FieldAlias).empty() ? FieldName : FieldAlias;
    throw ConvertError("Data inválida no campo "_cp + rotulo + ": " + FieldData);
}

std::size_t TZelvani2003Field::InsertValueWidth() const {
    constexpr std::size_t kDateWidth = 10;  // MM/DD/YYYY
    const std::size_t length = static_cast<std::size_t>(std::max(fieldLength_, 0));
    return FieldType == zlft_DATE ? kDateWidth : length;
}

bool TZelvani2003Field::Validate() {
    lastValidationMSG.clear();
    bool result = true;
    if (OnValidate) OnValidate(*this, result);
    return result;
}

int TZelvani2003Field::Index() const { return collection_->IndexOf(*this); }

}  // namespace objcomuns
