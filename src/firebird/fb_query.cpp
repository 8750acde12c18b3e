/*
 * Runs one SQL statement with parameter values and, for statements that return rows, reads and
 * keeps their rows. SetSQL passes the text through TranslateParams and maps each marker to a value
 * slot, which Param handles then fill. Execute prepares the statement on first use (Prepare reads
 * the column layout once), copies the slots into the input message, and either opens a cursor or
 * runs the statement directly. FetchRow and DecodeRow turn the output buffer into rows of Value,
 * adding the calculated fields. Each Query sits in its database's query list from construction to
 * destruction, so a Transaction can close the cursors of its queries before it ends.
 */
#include "firebird/fb_query.h"

#include <ibase.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "firebird/fb_api.h"
#include "firebird/fb_database.h"
#include "firebird/fb_input_message.h"
#include "firebird/fb_sql_params.h"
#include "firebird/fb_transaction.h"

namespace fb {
namespace {

using namespace std::chrono;

// Day zero of the server's date numbers.
constexpr sys_days kServerEpoch = sys_days{year{1858} / November / 17};

// Upper-cases byte by byte; the cast to unsigned char keeps bytes above 127 from reaching toupper
// as negative values, for which it is undefined.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Copies instead of casting the pointer, because metadata offsets into the byte buffer need not be
// aligned for T.
template <class T>
T Read(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Releases a reference-counted interface at scope end.
template <class I>
struct Releaser {
    I* ptr;
    ~Releaser() {
        if (ptr) ptr->release();
    }
};

// Reads a whole blob into a string through the same transaction that fetched its id, in calls of
// at most 32768 bytes each: a 70000-byte blob takes 32768, 32768 and 4464. An exception from any
// blob call releases the handle before it propagates.
std::string ReadBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, ISC_QUAD id) {
    detail::Status st;
    std::string out;
    Firebird::IBlob* blob = att->openBlob(st.get(), tra, &id, 0, nullptr);
    try {
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int rc = blob->getSegment(st.get(), sizeof chunk, chunk, &got);
            // Only RESULT_NO_DATA ends the loop; a full or partial segment both append the got
            // bytes.
            if (rc == Firebird::IStatus::RESULT_NO_DATA) break;
            out.append(chunk, got);
        }
        blob->close(st.get());
    } catch (...) {
        blob->release();
        throw;
    }
    return out;
}

}  // namespace

// --- Param ---

ParamValue& Query::Slot(size_t slot) { return slots_.at(slot); }

// Values are written in place: a slot keeps its text's storage from one record to the next.
void Param::Clear() { query_->Slot(slot_).kind = ParamValue::Kind::Null; }

// assign reuses the capacity the slot's text already has, so a statement run once per record does
// not reallocate for texts of similar length.
void Param::SetString(std::string_view text) {
    ParamValue& v = query_->Slot(slot_);
    v.kind = ParamValue::Kind::Text;
    v.text.assign(text);
}

void Param::SetInteger(std::int64_t value) {
    ParamValue& v = query_->Slot(slot_);
    v.kind = ParamValue::Kind::Integer;
    v.integer = value;
}

void Param::SetDouble(double value) {
    ParamValue& v = query_->Slot(slot_);
    v.kind = ParamValue::Kind::Real;
    v.real = value;
}

// The year is padded to four digits and month and day to two, so the 16-byte buffer holds the ten
// characters and the terminator.
void Param::SetDate(year_month_day date) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    SetString(buf);
}

void Param::SetValue(const std::optional<std::string>& value) {
    if (value) {
        SetString(*value);
    } else {
        Clear();
    }
}

bool Param::IsNull() const { return Value().kind == ParamValue::Kind::Null; }

const ParamValue& Param::Value() const { return query_->Slot(slot_); }

// --- Query ---

Query::Query(Database& db, Transaction& transaction) : db_(db), transaction_(transaction) {
    // Transaction::CloseCursors walks this list to find the queries bound to it.
    db_.queries_.push_back(this);
}

// Unprepare may throw from a destructor's context, so errors are swallowed here. The query then
// leaves the database's list whatever happened.
Query::~Query() {
    try {
        Unprepare();
    } catch (const std::exception&) {
        // A statement of a lost attachment has nothing left to free.
    }
    auto& list = db_.queries_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Query::SetSQL(std::string_view text) {
    // The comparison is made against the untranslated text, and only when a statement is already
    // prepared; otherwise the text is parsed anew.
    if (statement_ && text == sql_) {
        // The same statement again (one per stored record): keep it prepared, start its
        // parameters afresh.
        Close();
        ClearParams();
        return;
    }
    Unprepare();
    sql_.assign(text);
    ParsedSql parsed = TranslateParams(sql_);
    translated_ = std::move(parsed.text);
    slot_names_.clear();
    marker_slots_.clear();
    // A named marker shares the slot of the first marker with the same name, while each "?" (empty
    // name) gets a slot of its own. For "A = :X OR B = ? OR C = :X" the markers are X, "", X,
    // which gives the slot names X and "" and the marker slots 0, 1, 0.
    for (const std::string& name : parsed.markers) {
        auto found = name.empty() ? slot_names_.end()
                                  : std::find(slot_names_.begin(), slot_names_.end(), name);
        if (found == slot_names_.end()) {
            slot_names_.push_back(name);
            marker_slots_.push_back(slot_names_.size() - 1);
        } else {
            marker_slots_.push_back(static_cast<size_t>(found - slot_names_.begin()));
        }
    }
    // Every slot starts as NULL, one for each distinct name plus one for each "?".
    slots_.assign(slot_names_.size(), ParamValue{});
}

Param Query::ParamByName(std::string_view name) {
    // The markers are stored in upper case, so upper-casing the key makes the lookup
    // case-insensitive. The empty check keeps an empty name from matching a "?" slot.
    const std::string key = Upper(name);
    for (size_t i = 0; i < slot_names_.size(); ++i) {
        if (!key.empty() && slot_names_[i] == key) return Param(*this, i);
    }
    throw std::invalid_argument("Parameter '" + std::string(name) + "' not found");
}

Param Query::Params(size_t index) {
    if (index >= slots_.size()) throw std::out_of_range("Parameter index out of range");
    return Param(*this, index);
}

void Query::SetParams(const std::vector<std::optional<std::string>>& values) {
    // The count must match slots, not markers: ":X = :X" takes one value.
    if (values.size() != slots_.size()) {
        throw std::invalid_argument("Statement has " + std::to_string(slots_.size()) +
                                    " parameters, " + std::to_string(values.size()) + " given");
    }
    for (size_t i = 0; i < values.size(); ++i) Param(*this, i).SetValue(values[i]);
}

void Query::ClearParams() {
    for (ParamValue& v : slots_) v.kind = ParamValue::Kind::Null;
}

void Query::Prepare() {
    // A prepared statement is kept as it is; only SetSQL with a new text or Unprepare drops it.
    if (statement_) return;
    // Both handles are fetched before the call; Transaction::Handle throws when the transaction is
    // not active, so Execute starts the transaction first.
    Firebird::IAttachment* att = db_.Handle();
    Firebird::ITransaction* tra = transaction_.Handle();
    detail::Call([&] {
        detail::Status st;
        statement_ = att->prepare(st.get(), tra, 0, translated_.c_str(), SQL_DIALECT_V6,
                                  Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        flags_ = statement_->getFlags(st.get());
        input_ = std::make_unique<detail::InputMessage>(st, statement_);
        output_meta_ = statement_->getOutputMetadata(st.get());
        // The buffer is sized once from the message length and then reused by every execute and
        // fetch.
        output_buffer_.assign(output_meta_->getMessageLength(st.get()), 0);
        names_.clear();
        columns_.clear();
        const unsigned count = output_meta_->getCount(st.get());
        for (unsigned i = 0; i < count; ++i) {
            names_.push_back(output_meta_->getAlias(st.get(), i));
            // The low bit of the type only marks a nullable column; masking it lets DecodeRow
            // switch on one value per type.
            columns_.push_back({output_meta_->getType(st.get(), i) & ~1u, output_meta_->getLength(st.get(), i),
                                output_meta_->getOffset(st.get(), i), output_meta_->getNullOffset(st.get(), i),
                                output_meta_->getScale(st.get(), i)});
        }
        IndexNames();
    });
}

// The cursor belongs to the statement, so it is closed before the statement is freed. If free
// fails, release still drops this side's reference.
void Query::Unprepare() {
    Close();
    input_.reset();
    if (output_meta_) {
        output_meta_->release();
        output_meta_ = nullptr;
    }
    if (statement_) {
        try {
            detail::Status st;
            statement_->free(st.get());
        } catch (const Firebird::FbException&) {
            statement_->release();
        }
        statement_ = nullptr;
    }
    names_.clear();
    upper_names_.clear();
}

void Query::Execute(bool want_rows) {
    // Each marker takes the value of its slot, so a name that appears twice is sent twice.
    if (!transaction_.Active()) transaction_.Start();
    Prepare();
    Firebird::IAttachment* att = db_.Handle();
    Firebird::ITransaction* tra = transaction_.Handle();
    detail::Call([&] {
        detail::Status st;
        input_->Fill(st, att, tra, marker_slots_, slots_);
        const bool has_output = !names_.empty();
        // A statement with a cursor is opened even when no rows are wanted and is then closed at
        // once. Its affected count is left at zero.
        if (flags_ & Firebird::IStatement::FLAG_HAS_CURSOR) {
            Firebird::IResultSet* rs = statement_->openCursor(st.get(), tra, input_->Meta(),
                                                              input_->Buffer(), output_meta_, 0);
            if (want_rows) {
                cursor_ = rs;
            } else {
                rs->close(st.get());
            }
            rows_affected_ = 0;
        } else {
            // An output message is passed only when the statement has output columns, such as a
            // single-row result; that row is decoded only when rows are wanted.
            statement_->execute(st.get(), tra, input_->Meta(), input_->Buffer(),
                                has_output ? output_meta_ : nullptr,
                                has_output ? output_buffer_.data() : nullptr);
            rows_affected_ = statement_->getAffectedRecords(st.get());
            if (want_rows && has_output) DecodeRow();
        }
    });
}

// Converts the current output buffer into one row. A NULL column keeps its default-constructed
// Value.
void Query::DecodeRow() {
    const unsigned char* buf = output_buffer_.data();
    std::vector<fb::Value> row(names_.size());
    for (unsigned i = 0; i < row.size(); ++i) {
        fb::Value& v = row[i];
        const Column& column = columns_[i];
        // A nonzero null indicator marks a NULL column.
        if (Read<ISC_SHORT>(buf + column.null_offset) != 0) continue;
        const unsigned char* data = buf + column.offset;
        const int scale = column.scale;
        switch (column.type) {
            case SQL_TEXT:
                v.kind = fb::Value::Kind::Text;
                // A fixed-length text column keeps its full declared length, padding included.
                v.text.assign(reinterpret_cast<const char*>(data), column.length);
                break;
            case SQL_VARYING:
                v.kind = fb::Value::Kind::Text;
                // A varying column starts with a two-byte length, followed by that many bytes.
                v.text.assign(reinterpret_cast<const char*>(data + sizeof(ISC_USHORT)),
                              Read<ISC_USHORT>(data));
                break;
            case SQL_SHORT:
                v.kind = fb::Value::Kind::Integer;
                v.integer = Read<ISC_SHORT>(data);
                // The scale travels with the raw integer: with scale -2, the stored 12345 is the
                // server's 123.45.
                v.scale = scale;
                break;
            case SQL_LONG:
                v.kind = fb::Value::Kind::Integer;
                v.integer = Read<ISC_LONG>(data);
                v.scale = scale;
                break;
            case SQL_INT64:
                v.kind = fb::Value::Kind::Integer;
                v.integer = Read<ISC_INT64>(data);
                v.scale = scale;
                break;
            case SQL_FLOAT:
                v.kind = fb::Value::Kind::Real;
                v.real = Read<float>(data);
                break;
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                v.kind = fb::Value::Kind::Real;
                v.real = Read<double>(data);
                break;
            case SQL_TYPE_DATE:
                v.kind = fb::Value::Kind::Date;
                // Dates count days from kServerEpoch: 0 is that day and 1 the next.
                v.day = kServerEpoch + days{Read<ISC_DATE>(data)};
                break;
            case SQL_TYPE_TIME:
                v.kind = fb::Value::Kind::Time;
                // Times come in ten-thousandths of a second, so 10000 becomes 1000000
                // microseconds, one second.
                v.time = microseconds{static_cast<std::int64_t>(Read<ISC_TIME>(data)) * 100};
                break;
            case SQL_TIMESTAMP:
                v.kind = fb::Value::Kind::Timestamp;
                // A timestamp holds the date first and the time right after it.
                v.day = kServerEpoch + days{Read<ISC_DATE>(data)};
                v.time = microseconds{
                    static_cast<std::int64_t>(Read<ISC_TIME>(data + sizeof(ISC_DATE))) * 100};
                break;
            case SQL_BOOLEAN:
                v.kind = fb::Value::Kind::Boolean;
                v.integer = data[0] ? 1 : 0;
                break;
            case SQL_BLOB:
                v.kind = fb::Value::Kind::Text;
                // The column holds only the blob id; the content is read in a separate call,
                // always as text.
                v.text = ReadBlob(db_.Handle(), transaction_.Handle(), Read<ISC_QUAD>(data));
                break;
            case SQL_NULL: break;
            default:
                // An unknown type abandons the whole row, and nothing is added to rows_.
                throw std::logic_error("Column " + names_[i] + " has a type this layer cannot read");
        }
    }
    if (!calculated_.empty()) {
        // The reader looks up only the row's database columns, case-insensitively, and returns
        // Fields that point into row.
        const FieldReader reader = [&](std::string_view name) {
            const std::string key = Upper(name);
            for (size_t k = 0; k < names_.size(); ++k) {
                if (Upper(names_[k]) == key) return Field(names_[k], &row[k]);
            }
            throw std::invalid_argument("Field '" + std::string(name) + "' not found");
        };
        std::vector<fb::Value> computed;
        for (const CalculatedField& field : calculated_) {
            fb::Value v;
            v.kind = fb::Value::Kind::Text;
            v.text = field.calculation(reader);
            computed.push_back(std::move(v));
        }
        // Computed values are appended only after every calculation has run. Growing row earlier
        // could reallocate it and leave a Field given to a later calculation pointing at freed
        // memory; it also means a calculation cannot see another calculated field.
        for (fb::Value& v : computed) row.push_back(std::move(v));
    }
    // In unidirectional mode rows_ never holds more than one row, so row_ stays 0.
    if (unidirectional_) rows_.clear();
    rows_.push_back(std::move(row));
}

bool Query::FetchRow() {
    if (!cursor_) return false;
    return detail::Call([&] {
        detail::Status st;
        if (cursor_->fetchNext(st.get(), output_buffer_.data()) == Firebird::IStatus::RESULT_OK) {
            DecodeRow();
            return true;
        }
        // When the fetch returns anything but RESULT_OK, the cursor is closed and forgotten, so
        // later calls return false without asking the server.
        cursor_->close(st.get());
        cursor_ = nullptr;
        return false;
    });
}

void Query::Open() {
    if (active_) return;
    rows_.clear();
    row_ = 0;
    Execute(true);
    active_ = true;
    // For a statement without a cursor, Execute has already decoded its single output row and
    // FetchRow returns false, so that row stands as the result.
    FetchRow();
    eof_ = rows_.empty();
}

void Query::ExecSQL() {
    // Closing first drops any open cursor and kept rows; Execute(false) closes any new cursor at
    // once.
    Close();
    Execute(false);
}

// Keeps the prepared statement and the parameter values. If closing the cursor fails, release
// still drops the reference.
void Query::Close() {
    if (cursor_) {
        try {
            detail::Status st;
            cursor_->close(st.get());
        } catch (const Firebird::FbException&) {
            cursor_->release();
        }
        cursor_ = nullptr;
    }
    active_ = false;
    eof_ = true;
    row_ = 0;
    rows_.clear();
}

void Query::Next() {
    if (!active_ || eof_) return;
    if (unidirectional_) {
        // The row read replaces the current one.
        if (!FetchRow()) eof_ = true;
    } else if (row_ + 1 < rows_.size() || FetchRow()) {
        ++row_;
    } else {
        eof_ = true;
    }
}

// Only rewinds within the kept rows; the statement is not run again.
void Query::First() {
    row_ = 0;
    eof_ = rows_.empty();
}

const fb::Value& Query::CurrentValue(size_t index) const {
    static const fb::Value kNull;
    // A closed or empty query answers with one shared NULL value. index itself is checked by the
    // callers.
    if (!active_ || rows_.empty()) return kNull;
    return rows_[row_][index];
}

// Runs after Prepare and after each calculated field, so FieldByName compares against names
// upper-cased once.
void Query::IndexNames() {
    upper_names_.clear();
    for (size_t i = 0; i < FieldCount(); ++i) upper_names_.push_back(Upper(NameAt(i)));
}

const std::string& Query::NameAt(size_t index) const {
    // Indices past the columns select calculated fields: with 3 columns, index 4 is
    // calculated_[1].
    return index < names_.size() ? names_[index] : calculated_[index - names_.size()].name;
}

Field Query::FieldByName(std::string_view name) const {
    const std::string key = Upper(name);
    for (size_t i = 0; i < upper_names_.size(); ++i) {
        // With duplicate names the first match wins; before Prepare, the list is empty and every
        // name throws.
        if (upper_names_[i] == key) return Field(NameAt(i), &CurrentValue(i));
    }
    throw std::invalid_argument("Field '" + std::string(name) + "' not found");
}

Field Query::Fields(size_t index) const {
    if (index >= FieldCount()) throw std::out_of_range("Field index out of range");
    return Field(NameAt(index), &CurrentValue(index));
}

void Query::AddCalculatedField(std::string name, Calculation calculation) {
    // Kept rows lack the new field, so they are dropped. Without a prepared statement, Prepare
    // builds the index later.
    Close();
    calculated_.push_back({std::move(name), std::move(calculation)});
    if (statement_) IndexNames();
}

}  // namespace fb
