#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "firebird/fb_database.h"
#include "firebird/fb_transaction.h"

namespace testsupport {

// Small statements tests run on the data module's connection and transaction, to seed rows
// and to look at what an analysis stored. A NULL reads "<null>".
void SqlExec(fb::Database& db, fb::Transaction& tr, const std::string& sql,
             const std::vector<std::optional<std::string>>& values = {});
std::int64_t SqlCount(fb::Database& db, fb::Transaction& tr, const std::string& table);
std::vector<std::vector<std::string>> SqlRows(fb::Database& db, fb::Transaction& tr,
                                              const std::string& sql);
std::vector<std::string> SqlColumn(fb::Database& db, fb::Transaction& tr, const std::string& sql);

}  // namespace testsupport
