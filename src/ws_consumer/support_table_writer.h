#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "firebird/fb_query.h"
#include "ws_consumer/support_table.h"

namespace database {
class TPrincipalDM;
}

namespace ws_consumer {

// Writes the entries of one reply into one support table through the data module's
// transaction: an entry whose key is in the table updates that row, any other is
// inserted (and found by the entries after it, so the last of equal keys wins). Rows
// the entries do not name stay. Every value is bound; the two statements are prepared
// once for the table and the stored keys read once, on the first entry.
class SupportTableWriter {
public:
    SupportTableWriter(database::TPrincipalDM& dm, const SupportTable& table);
    ~SupportTableWriter();

    void Gravar(const WireRecord& entry);

private:
    struct ColumnType {
        bool text = false;
        bool fixedWidth = false;  // CHAR: the database compares without the blanks that pad it
        bool integer = false;
        std::size_t width = 0;
    };

    void Prepare();
    std::optional<std::string> Stored(std::size_t column, std::optional<std::string> value) const;
    std::string KeyOf(const std::vector<std::optional<std::string>>& values) const;

    database::TPrincipalDM& dm_;
    const SupportTable& table_;
    bool prepared_ = false;
    std::vector<ColumnType> types_;
    std::unordered_set<std::string> keys_;
    std::unique_ptr<fb::Query> insert_;
    std::unique_ptr<fb::Query> update_;
};

}  // namespace ws_consumer
