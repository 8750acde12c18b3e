#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firebird/fb_field.h"

namespace Firebird {
class IMessageMetadata;
class IResultSet;
class IStatement;
}  // namespace Firebird

namespace fb {

namespace detail {
class InputMessage;
}

class Database;
class Transaction;

// Value given to one statement parameter. Texts travel as text whatever the
// column's type, so the server converts them and reports its own conversion error.
struct ParamValue {
    enum class Kind { Null, Text, Integer, Real };
    Kind kind = Kind::Null;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
};

class Query;

// Handle on one parameter of a query (every marker with that name).
class Param {
public:
    Param(Query& query, size_t slot) : query_(&query), slot_(slot) {}

    void Clear();                        // NULL
    void SetString(std::string_view text);
    void SetInteger(std::int64_t value);
    void SetDouble(double value);
    // Sent as the text yyyy-mm-dd, which the server reads as a date.
    void SetDate(std::chrono::year_month_day date);
    void SetValue(const std::optional<std::string>& value);  // nullopt is NULL

    bool IsNull() const;
    const ParamValue& Value() const;

private:
    Query* query_;
    size_t slot_;
};

// A statement with its parameters and, for a select, its cursor.
//
// Parameters are written ":NAME" (one value for every place the name appears) or
// "?" (one value each). Open runs a select, a selectable procedure or an EXECUTE
// BLOCK that returns rows, and reads the first row; Next reads on. Fetched rows are
// kept, so RecordCount is the number of rows read so far (1 right after Open when
// any row exists) and First goes back to the first of them. A query run while its
// transaction is not active starts it.
class Query {
public:
    Query(Database& db, Transaction& transaction);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Replaces the statement text; closes the query and forgets its parameters.
    void SetSQL(std::string_view text);
    const std::string& SQL() const { return sql_; }

    size_t ParamCount() const { return slots_.size(); }
    // Case-insensitive; std::invalid_argument for a name the text does not hold.
    Param ParamByName(std::string_view name);
    Param Params(size_t index);  // parameters in order of first appearance
    // One value per parameter in order of first appearance; nullopt is NULL.
    void SetParams(const std::vector<std::optional<std::string>>& values);
    void ClearParams();

    void Open();
    void ExecSQL();
    void Close();
    bool Active() const { return active_; }

    bool Eof() const { return eof_; }
    bool Bof() const { return row_ == 0; }
    void Next();
    void First();
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // A unidirectional query keeps only the current row: memory stays flat however many
    // rows are read, and First, RecordCount and Bof then see that row alone.
    void SetUnidirectional(bool value) { unidirectional_ = value; }
    // Rows inserted, updated or deleted by the last ExecSQL.
    std::uint64_t RowsAffected() const { return rows_affected_; }

    // Columns of the result, then the calculated fields.
    size_t FieldCount() const { return names_.size() + calculated_.size(); }
    // Case-insensitive; std::invalid_argument for a name the result does not hold.
    Field FieldByName(std::string_view name) const;
    Field Fields(size_t index) const;

    // A text field computed from the other fields of each row as the row is read.
    using FieldReader = std::function<Field(std::string_view name)>;
    using Calculation = std::function<std::string(const FieldReader& row)>;
    void AddCalculatedField(std::string name, Calculation calculation);

    Transaction& GetTransaction() const { return transaction_; }

private:
    friend class Param;
    friend class Database;
    friend class Transaction;

    ParamValue& Slot(size_t slot);
    void Prepare();
    void Unprepare();
    void Execute(bool want_rows);
    bool FetchRow();
    void DecodeRow();
    const Value& CurrentValue(size_t index) const;
    const std::string& NameAt(size_t index) const;
    void IndexNames();

    struct CalculatedField {
        std::string name;
        Calculation calculation;
    };

    Database& db_;
    Transaction& transaction_;

    std::string sql_;
    std::vector<std::string> slot_names_;   // "" for a "?" marker
    std::vector<size_t> marker_slots_;      // slot of every marker in text order
    std::vector<ParamValue> slots_;
    std::string translated_;

    // What the statement's metadata says is read once, when it is prepared: asking the
    // engine costs a call with a lock for every property of every column.
    struct Column {
        unsigned type = 0;  // SQL_* without the nullable bit
        unsigned length = 0;
        unsigned offset = 0;
        unsigned null_offset = 0;
        int scale = 0;
    };

    Firebird::IStatement* statement_ = nullptr;
    unsigned flags_ = 0;
    std::unique_ptr<detail::InputMessage> input_;
    std::vector<Column> columns_;
    Firebird::IMessageMetadata* output_meta_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    std::vector<unsigned char> output_buffer_;
    std::vector<std::string> names_;
    std::vector<CalculatedField> calculated_;
    std::vector<std::string> upper_names_;  // of every field, for FieldByName

    bool active_ = false;
    bool unidirectional_ = false;
    bool eof_ = true;
    size_t row_ = 0;
    std::vector<std::vector<fb::Value>> rows_;
    std::uint64_t rows_affected_ = 0;
};

}  // namespace fb
