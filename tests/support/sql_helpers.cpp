/*
 * Each helper builds one fb::Query on the caller's database and transaction and uses it only for
 * that call. SqlExec binds the values and executes. SqlCount and SqlRows open a result set and
 * read it. SqlColumn reduces what SqlRows returns to its first column.
 */
#include "support/sql_helpers.h"

#include "firebird/fb_query.h"

namespace testsupport {

void SqlExec(fb::Database& db, fb::Transaction& tr, const std::string& sql,
             const std::vector<std::optional<std::string>>& values) {
    fb::Query q(db, tr);
    q.SetSQL(sql);
    q.SetParams(values);
    q.ExecSQL();
}

std::int64_t SqlCount(fb::Database& db, fb::Transaction& tr, const std::string& table) {
    fb::Query q(db, tr);
    // The table name is pasted into the SQL text rather than bound, so it must be a bare table
    // name. FieldByName reads the alias N.
    q.SetSQL("select count(*) as N from " + table);
    q.Open();
    return q.FieldByName("N").AsInteger();
}

std::vector<std::vector<std::string>> SqlRows(fb::Database& db, fb::Transaction& tr,
                                              const std::string& sql) {
    fb::Query q(db, tr);
    q.SetSQL(sql);
    q.Open();
    std::vector<std::vector<std::string>> rows;
    // Rows are read until Eof and cells by position. A NULL cell becomes "<null>", so it stays
    // distinct from an empty string.
    for (; !q.Eof(); q.Next()) {
        std::vector<std::string> row;
        for (std::size_t c = 0; c < q.FieldCount(); ++c) {
            const fb::Field field = q.Fields(c);
            row.push_back(field.IsNull() ? "<null>" : field.AsString());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> SqlColumn(fb::Database& db, fb::Transaction& tr, const std::string& sql) {
    std::vector<std::string> values;
    // at(0) throws std::out_of_range for a row with no columns. A query that returns no rows gives
    // an empty vector.
    for (const std::vector<std::string>& row : SqlRows(db, tr, sql)) values.push_back(row.at(0));
    return values;
}

}  // namespace testsupport
