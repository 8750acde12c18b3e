#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "firebird/fb_database.h"
#include "firebird/fb_transaction.h"
#include "support/test_database.h"

namespace testsupport {

// A connection to a private copy of the installed database, as the program makes it:
// embedded, user SYSDBA, character set NONE, one transaction. Small helpers run
// statements with values bound in order (nullopt binds NULL) and read single values.
class InstalledDbSession {
  public:
    using Values = std::vector<std::optional<std::string>>;

    InstalledDbSession();
    ~InstalledDbSession();

    fb::Database& Db() { return db_; }
    fb::Transaction& Tr() { return tr_; }
    const TestDatabase& Copy() const { return copy_; }

    void Exec(std::string_view sql, const Values& values = {});
    // The first column of the first row as text; nullopt for NULL or no row.
    std::optional<std::string> Text(std::string_view sql, const Values& values = {});
    // The first column of the first row as an integer (NULL and no row read 0).
    std::int64_t Int(std::string_view sql, const Values& values = {});
    // Every row, every column as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> Rows(std::string_view sql, const Values& values = {});

    void CommitRetaining() { tr_.CommitRetaining(); }
    void RollbackRetaining() { tr_.RollbackRetaining(); }

  private:
    TestDatabase copy_;
    fb::Database db_;
    fb::Transaction tr_{db_};
};

}  // namespace testsupport
