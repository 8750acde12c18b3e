/*
 * The constructor attaches to the TestDatabase copy and the destructor detaches. Each helper
 * builds a query on the shared database and its single transaction, binds the values in order, and
 * then either executes the query or opens it and reads from it. Changes stay in that transaction
 * until CommitRetaining or RollbackRetaining is called.
 */
#include "support/installed_db_session.h"

#include "firebird/fb_query.h"

namespace testsupport {

InstalledDbSession::InstalledDbSession() {
    db_.Attach(copy_.Path().string(), "SYSDBA", "", "NONE");
}

InstalledDbSession::~InstalledDbSession() {
    // Detach may throw, and an exception leaving a destructor would end the program, so any
    // failure is swallowed here.
    try {
        db_.Detach();
    } catch (...) {
        // The copy is removed with the folder anyway.
    }
}

void InstalledDbSession::Exec(std::string_view sql, const Values& values) {
    fb::Query q(db_, tr_);
    q.SetSQL(sql);
    q.SetParams(values);
    q.ExecSQL();
}

std::optional<std::string> InstalledDbSession::Text(std::string_view sql, const Values& values) {
    fb::Query q(db_, tr_);
    q.SetSQL(sql);
    q.SetParams(values);
    q.Open();
    if (q.Eof() || q.Fields(0).IsNull()) return std::nullopt;
    return q.Fields(0).AsString();
}

std::int64_t InstalledDbSession::Int(std::string_view sql, const Values& values) {
    fb::Query q(db_, tr_);
    q.SetSQL(sql);
    q.SetParams(values);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInt64();
}

std::vector<std::vector<std::string>> InstalledDbSession::Rows(std::string_view sql,
                                                               const Values& values) {
    fb::Query q(db_, tr_);
    q.SetSQL(sql);
    q.SetParams(values);
    q.Open();
    std::vector<std::vector<std::string>> rows;
    for (; !q.Eof(); q.Next()) {
        std::vector<std::string> row;
        for (size_t i = 0; i < q.FieldCount(); ++i) {
            const fb::Field field = q.Fields(i);
            // NULL becomes the literal text "<null>", so a column that really holds that text
            // reads the same as a NULL.
            row.push_back(field.IsNull() ? "<null>" : field.AsString());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace testsupport
