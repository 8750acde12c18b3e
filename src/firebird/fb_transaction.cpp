/*
 * Wraps one server transaction of a database. Start opens it as a read-committed, waiting write
 * transaction. Commit and Rollback first close the cursors of every query bound to this
 * transaction and then end the handle, while the retaining variants keep the handle and the
 * cursors. Each transaction sits in its database's list from construction to destruction, and a
 * transaction still active at destruction is rolled back.
 */
#include "firebird/fb_transaction.h"

#include <ibase.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "firebird/fb_api.h"
#include "firebird/fb_database.h"
#include "firebird/fb_query.h"

namespace fb {

Transaction::Transaction(Database& db) : db_(db) { db_.transactions_.push_back(this); }

Transaction::~Transaction() {
    // A query's cursor belongs to this transaction, so it is closed before the rollback ends the
    // transaction.
    CloseCursors();
    if (Active()) {
        try {
            Rollback();
        } catch (const std::exception&) {
            // The attachment may already be gone; nothing is left to undo then.
        }
    }
    auto& list = db_.transactions_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Transaction::Start() {
    if (Active()) throw std::logic_error("Transaction is already active");
    static const unsigned char kParams[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_wait};
    Firebird::IAttachment* att = db_.Handle();
    detail::Call([&] {
        detail::Status st;
        handle_ = att->startTransaction(st.get(), sizeof kParams, kParams);
    });
}

void Transaction::Commit() {
    RequireActive("Commit");
    CloseCursors();
    detail::Call([&] {
        detail::Status st;
        handle_->commit(st.get());
    });
    // The handle is cleared only after a successful commit; if the commit throws, the transaction
    // stays active.
    handle_ = nullptr;
}

void Transaction::Rollback() {
    RequireActive("Rollback");
    CloseCursors();
    detail::Call([&] {
        detail::Status st;
        handle_->rollback(st.get());
    });
    handle_ = nullptr;
}

void Transaction::CommitRetaining() {
    RequireActive("CommitRetaining");
    detail::Call([&] {
        detail::Status st;
        handle_->commitRetaining(st.get());
    });
}

void Transaction::RollbackRetaining() {
    RequireActive("RollbackRetaining");
    detail::Call([&] {
        detail::Status st;
        handle_->rollbackRetaining(st.get());
    });
}

Firebird::ITransaction* Transaction::Handle() const {
    RequireActive("use");
    return handle_;
}

// Walks every query of the database and closes only those bound to this transaction.
void Transaction::CloseCursors() {
    for (Query* q : db_.queries_) {
        if (&q->GetTransaction() == this) q->Close();
    }
}

void Transaction::RequireActive(const char* operation) const {
    if (!Active()) throw std::logic_error(std::string(operation) + ": transaction is not active");
}

}  // namespace fb
