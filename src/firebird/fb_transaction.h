#pragma once

namespace Firebird {
class ITransaction;
}

namespace fb {

class Database;

// The one long-lived transaction of a connection: READ COMMITTED, record version,
// wait on lock conflicts. The retaining forms keep the transaction and its open
// cursors; the hard forms end it and close the cursors of its queries.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Starts the transaction; raises std::logic_error when it is already active.
    void Start();
    bool Active() const { return handle_ != nullptr; }

    // Each raises std::logic_error when the transaction is not active.
    void Commit();
    void Rollback();
    void CommitRetaining();
    void RollbackRetaining();

    Database& DefaultDatabase() const { return db_; }
    Firebird::ITransaction* Handle() const;  // throws when not active

private:
    void CloseCursors();
    void RequireActive(const char* operation) const;

    Database& db_;
    Firebird::ITransaction* handle_ = nullptr;
};

}  // namespace fb
