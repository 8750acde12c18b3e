/*
 * Writes wire entries into one support table as upserts keyed on the map's leading key columns. On
 * the first Gravar, Prepare reads each mapped column's type and width from the Firebird system
 * tables, builds the insert statement and, unless the table is insert-only or has no non-key
 * columns, the update statement, and loads every stored key into keys_. Each entry's values are
 * then cut to the column widths by Stored and joined into a key by KeyOf. A known key updates its
 * row; an unknown one is inserted and remembered. Both statements run on the data module's main
 * database and transaction, and nothing here commits.
 */
#include "ws_consumer/support_table_writer.h"

#include <stdexcept>

#include "database/principal_dm.h"
#include "database/user_interface.h"
#include "objcomuns/text.h"

namespace ws_consumer {
namespace {

// Firebird's codes of the column types the support tables use.
constexpr int kSmallint = 7, kInteger = 8, kBigint = 16, kChar = 14, kVarchar = 37;

// Used for CHAR values, which come back padded with blanks; only spaces at the end are removed.
std::string RightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Keys are joined with a byte no code or account holds.
constexpr char kKeySeparator = '\x01';

}  // namespace

SupportTableWriter::SupportTableWriter(database::TPrincipalDM& dm, const SupportTable& table)
    : dm_(dm), table_(table) {}

SupportTableWriter::~SupportTableWriter() = default;

void SupportTableWriter::Prepare() {
    // Widths and types come from the database itself, so the DDL stays their one source.
    fb::Query meta(dm_.mainDB, dm_.mainTM);
    // coalesce takes rdb$character_length for text columns and falls back to rdb$field_length
    // where that is null.
    meta.SetSQL(
        "select trim(rf.rdb$field_name) nome, f.rdb$field_type tipo, "
        "coalesce(f.rdb$character_length, f.rdb$field_length) largura "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = ?");
    meta.SetParams({std::string(table_.table)});
    meta.Open();
    // types_ is indexed like table_.columns, not like the rows of this query, so Stored and KeyOf
    // can look a column up by its position in the map.
    types_.assign(table_.columns.size(), {});
    std::vector<bool> found(table_.columns.size(), false);
    for (; !meta.Eof(); meta.Next()) {
        const std::string nome = meta.FieldByName("NOME").AsString();
        for (std::size_t i = 0; i < table_.columns.size(); ++i) {
            // A table column the map does not name is ignored.
            if (table_.columns[i].column != nome) continue;
            const int tipo = meta.FieldByName("TIPO").AsInteger();
            types_[i].text = tipo == kChar || tipo == kVarchar;
            types_[i].fixedWidth = tipo == kChar;
            types_[i].integer = tipo == kSmallint || tipo == kInteger || tipo == kBigint;
            types_[i].width = static_cast<std::size_t>(meta.FieldByName("LARGURA").AsInteger());
            found[i] = true;
        }
    }
    meta.Close();
    // A mapped column the table lacks throws logic_error, naming the table and the column, before
    // any statement is built.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i]) {
            throw std::logic_error(std::string(table_.table) + " has no column " + std::string(table_.columns[i].column));
        }
    }

    // For two keys and columns A, B, C with C marked keepWhenEmpty, this builds columns "A, B, C",
    // markers "?, ?, ?", keys "A, B" and sets "C = coalesce(?, C)".
    std::string columns, markers, keys, sets;
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
        const std::string name(table_.columns[i].column);
        columns += (i ? ", " : "") + name;
        markers += i ? ", ?" : "?";
        if (i < table_.keyColumns) {
            keys += (i ? ", " : "") + name;
        } else if (table_.columns[i].keepWhenEmpty) {
            sets += (sets.empty() ? "" : ", ") + name + " = coalesce(?, " + name + ")";
        } else {
            sets += (sets.empty() ? "" : ", ") + name + " = ?";
        }
    }

    fb::Query stored(dm_.mainDB, dm_.mainTM);
    // Stored keys pass through KeyOf after types_ is filled, so CHAR padding and integer form are
    // handled the same way as for the entries.
    stored.SetSQL("select " + keys + " from " + std::string(table_.table));
    stored.Open();
    for (; !stored.Eof(); stored.Next()) {
        std::vector<std::optional<std::string>> values;
        // Fields are read by position, which follows the order of the key columns in the select
        // list.
        for (std::size_t i = 0; i < table_.keyColumns; ++i) values.push_back(stored.Fields(i).AsString());
        keys_.insert(KeyOf(values));
    }
    stored.Close();

    insert_ = std::make_unique<fb::Query>(dm_.mainDB, dm_.mainTM);
    insert_->SetSQL("insert into " + std::string(table_.table) + " (" + columns + ") values (" + markers + ")");
    // With no non-key columns there is nothing to set, so update_ stays null and a row that is
    // found is left alone, as with insertOnly.
    if (!table_.insertOnly && !sets.empty()) {
        std::string where;
        for (std::size_t i = 0; i < table_.keyColumns; ++i) {
            where += (i ? " and " : "") + std::string(table_.columns[i].column) + " = ?";
        }
        update_ = std::make_unique<fb::Query>(dm_.mainDB, dm_.mainTM);
        update_->SetSQL("update " + std::string(table_.table) + " set " + sets + " where " + where);
    }
    // Only reached when every step above succeeded; after a throw the next Gravar runs Prepare
    // again.
    prepared_ = true;
}

// The value as the column holds it: texts cut to the column's width in bytes, integers
// in plain decimal, so that an entry's key compares with the stored one.
std::optional<std::string> SupportTableWriter::Stored(std::size_t column, std::optional<std::string> value) const {
    // An empty value stays empty, so the column receives NULL, or keeps its stored value under
    // coalesce.
    if (!value) return value;
    const ColumnType& type = types_[column];
    // The cut is by size(), so with width 4 "ABCDEF" becomes "ABCD"; values of columns that are
    // not text are never cut.
    if (type.text && value->size() > type.width) value->resize(type.width);
    if (type.fixedWidth) value = RightTrimmed(std::move(*value));
    return value;
}

std::string SupportTableWriter::KeyOf(const std::vector<std::optional<std::string>>& values) const {
    std::string key;
    for (std::size_t i = 0; i < table_.keyColumns; ++i) {
        // A NULL key part counts as empty text.
        std::string part = values[i].value_or("");
        if (types_[i].fixedWidth) part = RightTrimmed(std::move(part));
        if (types_[i].integer) {
            try {
                // Integer keys are normalised, so "007" and "7" both give "7" and match the stored
                // value.
                part = std::to_string(std::stoll(part));
            } catch (const std::exception&) {
                // Not a number: the database refuses it when the row is written.
            }
        }
        key += part;
        // The separator follows every part, so the key parts ("1", "23") and ("12", "3") give
        // different keys.
        key += kKeySeparator;
    }
    return key;
}

void SupportTableWriter::Gravar(const WireRecord& entry) {
    if (!prepared_) Prepare();
    std::vector<std::optional<std::string>> values;
    values.reserve(table_.columns.size());
    for (std::size_t i = 0; i < table_.columns.size(); ++i) {
        const SupportColumn& c = table_.columns[i];
        values.push_back(Stored(i, c.value(entry, c.field)));
    }

    const std::string key = KeyOf(values);
    if (keys_.contains(key)) {
        if (update_) {
            // Parameters follow the update text: first the non-key values in set order, then the
            // key values for the where clause.
            std::vector<std::optional<std::string>> params(values.begin() + table_.keyColumns, values.end());
            params.insert(params.end(), values.begin(), values.begin() + table_.keyColumns);
            update_->SetParams(params);
            update_->ExecSQL();
        }
    } else {
        insert_->SetParams(values);
        insert_->ExecSQL();
        // Remembering the key makes a later entry with the same key update this row instead of
        // inserting it again.
        keys_.insert(key);
    }
    // Lets the user interface handle pending events between rows.
    database::Ui().ProcessMessages();
}

}  // namespace ws_consumer
