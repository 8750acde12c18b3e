#include "firebird/fb_statement_cache.h"

#include <algorithm>

namespace fb {

StatementCache::StatementCache(Database& db, Transaction& transaction, size_t capacity)
    : db_(db), transaction_(transaction), capacity_(std::max<size_t>(1, capacity)) {}

Query& StatementCache::Get(std::string_view text) {
    // A handful of texts, the one just used most often asked again: a scan beats hashing a
    // text of several kilobytes.
    auto found = std::find_if(queries_.begin(), queries_.end(), [&](const auto& q) { return q->SQL() == text; });
    if (found == queries_.end()) {
        if (queries_.size() == capacity_) queries_.pop_back();
        auto query = std::make_unique<Query>(db_, transaction_);
        query->SetSQL(text);
        queries_.push_back(std::move(query));
        found = queries_.end() - 1;
    }
    std::rotate(queries_.begin(), found, found + 1);
    Query& query = *queries_.front();
    query.Close();
    query.ClearParams();
    return query;
}

}  // namespace fb
