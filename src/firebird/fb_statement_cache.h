#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "firebird/fb_query.h"

namespace fb {

// Prepared statements kept by their text, so that a statement run record after record is
// compiled once however the statements of different records alternate. Holds at most
// `capacity` statements; beyond that the one used least recently is freed.
class StatementCache {
public:
    StatementCache(Database& db, Transaction& transaction, size_t capacity);
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The query holding this text, with its parameters cleared; prepared on its first
    // execution, and kept prepared afterwards.
    Query& Get(std::string_view text);

    size_t Size() const { return queries_.size(); }

private:
    Database& db_;
    Transaction& transaction_;
    size_t capacity_;
    std::vector<std::unique_ptr<Query>> queries_;  // the most recently used first
};

}  // namespace fb
