#pragma once

#include <string>
#include <vector>

namespace Firebird {
class IAttachment;
class IProvider;
}  // namespace Firebird

namespace fb {

class Query;
class Transaction;

// Credentials and character set of a connection. The password is passed to the
// engine and nowhere else: it is never logged nor part of an error text.
struct ConnectionParams {
    std::string user = "SYSDBA";
    std::string password;
    std::string charset = "NONE";
};

// One connection to a database file through the embedded engine.
//
// Transactions and queries built on this database register themselves here, so
// that Detach can close their cursors and end their work before the attachment goes.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A plain file path attaches through the embedded engine; no server is involved.
    void Attach(const std::string& path, const ConnectionParams& params);
    void Attach(const std::string& path, const std::string& user, const std::string& password,
                const std::string& charset);

    // Closes every open query, commits an active transaction, then detaches.
    // Does nothing when not connected.
    void Detach();

    bool Connected() const { return attachment_ != nullptr; }
    const std::string& DatabaseName() const { return name_; }

    // Creates an empty dialect-3 database file with the given default character set
    // (used by tests and tools; the program itself never creates a database).
    static void CreateDatabase(const std::string& path, const ConnectionParams& params,
                               const std::string& default_charset = "NONE");

    Firebird::IAttachment* Handle() const;  // throws when not connected

private:
    friend class Transaction;
    friend class Query;

    Firebird::IProvider* provider_;
    Firebird::IAttachment* attachment_ = nullptr;
    std::string name_;
    std::vector<Transaction*> transactions_;
    std::vector<Query*> queries_;
};

}  // namespace fb
