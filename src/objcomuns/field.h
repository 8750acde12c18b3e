#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "objcomuns/persistent.h"
#include "objcomuns/sql_value.h"

namespace objcomuns {

class TZelvani2003FieldCollection;

// The kind of a field; it decides how the field is written into an INSERT statement.
enum TZelvani2003FieldType {
    zlft_NUMERIC,  // its text unchanged
    zlft_ALPHA,    // its text quoted, unless it reads as null
    zlft_DATE,     // AsFBDate
};

// One fixed-width field of a record line. A field is created only as an item of a
// TZelvani2003FieldCollection (TZelvani2003FieldCollection::Add), which owns it.
//
// Members other than the length are plain data: setting them stores the value and does
// nothing else. The length goes through SetFieldLength, which keeps FieldData as long as
// the field until the first line is loaded.
class TZelvani2003Field : public Persistent {
public:
    // A validator receives the field and a verdict that arrives true; it sets the verdict
    // to false to refuse the field. Validators write their own messages to the analysis log.
    using tZelvani2003OnValidateEvent = std::function<void(TZelvani2003Field& Sender, bool& Result)>;

    TZelvani2003Field(const TZelvani2003Field&) = delete;
    TZelvani2003Field& operator=(const TZelvani2003Field&) = delete;

    int FieldLength() const { return fieldLength_; }
    void SetFieldLength(int value);

    std::string FieldName;
    TZelvani2003FieldType FieldType = zlft_NUMERIC;
    // The trimmed slice of the last line loaded, or a key value a parent register copied in.
    std::string FieldData;
    // The field is a column of the INSERT statement.
    bool SaveToTable = true;
    // Readable label of the field in messages.
    std::string FieldAlias;
    tZelvani2003OnValidateEvent OnValidate;
    // A message a validator may leave for the record's failure report; cleared by Validate.
    std::string lastValidationMSG;

    // Resizes FieldData to exactly FieldLength bytes, keeping its beginning and padding
    // with blanks.
    void PrepareField();

    // Copies type, name, length (resizing FieldData), alias and SaveToTable from another
    // field; anything else raises AssignError.
    void Assign(const Persistent& Source);

    // FieldName, or "Field <index>" when the name is blank.
    std::string GetDisplayName() const;

    // FieldData, or the word null (unquoted) when it is blank.
    std::string AsString() const;
    // The same without a copy: valid until the field's text changes.
    std::string_view AsStringView() const;
    // The longest text AsString gives: the field's length, or the word null.
    std::size_t AsStringWidth() const;

    // FieldData as a decimal integer; raises ConvertError when it is not one (blank included).
    std::int32_t AsInteger() const;

    // FieldData read as DDMMYYYY and written as the SQL literal 'MM/DD/YYYY', or null.
    std::string AsFBDate() const;

    // The date text AsFBDate quotes ("MM/DD/YYYY"), or nothing where AsFBDate gives null.
    std::optional<std::string> FBDateValue() const;

    // The field as a value of the INSERT statement: numeric as its text, alpha quoted unless
    // it reads as the word null in any letter case, date as AsFBDate, unchecked (see
    // ConfereData). Numbers and texts refer to FieldData: the value is good until the
    // field's text changes.
    SqlValue AsInsertValue() const;
    // A date field that is not null and not eight digits of a real date raises ConvertError
    // "Data inválida no campo <alias>: <text>" (the name when the alias is blank); any other
    // field passes.
    void ConfereData() const;
    // The longest text AsInsertValue binds: the field's length, "MM/DD/YYYY" for a date.
    std::size_t InsertValueWidth() const;

    // Runs the validator, if any, on a fresh verdict and a cleared lastValidationMSG.
    bool Validate();

    // Position of the field in its collection.
    int Index() const;
    TZelvani2003FieldCollection& Collection() const { return *collection_; }

    std::string ClassName() const override { return "TZelvani2003Field"; }

private:
    friend class TZelvani2003FieldCollection;
    explicit TZelvani2003Field(TZelvani2003FieldCollection& collection);
    SqlValue FBDateSqlValue() const;
    // Whether FBDateValue gives a text, decided without building it: ConfereData asks too.
    bool HoldsFBDate() const;

    TZelvani2003FieldCollection* collection_;
    int fieldLength_ = 0;
};

}  // namespace objcomuns
