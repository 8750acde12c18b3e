/*
 * Parses the type table by plain text search. Every "#" starts an entry whose length is read at a
 * fixed offset, so the constructor can take the maximum in one pass.
 */
#include "analysis/record_type_table.h"

#include <algorithm>

#include "objcomuns/integer_conversion.h"

namespace analysis {
namespace {

// "#", three characters of type and "@" come before the length.
constexpr std::size_t kLengthOffset = 5;

}  // namespace

RecordTypeTable::RecordTypeTable(std::string table, int lengthDigits)
    : table_(std::move(table)), lengthDigits_(lengthDigits) {
    for (std::size_t entry = table_.find('#'); entry != std::string::npos; entry = table_.find('#', entry + 1)) {
        maxLength_ = std::max(maxLength_, LengthAt(entry));
    }
}

int RecordTypeTable::LengthAt(std::size_t entry) const {
    return objcomuns::StrToInt(std::string_view(table_).substr(entry + kLengthOffset,
                                                               static_cast<std::size_t>(lengthDigits_)));
}

std::optional<int> RecordTypeTable::Length(std::string_view tipo) const {
    // The first occurrence wins. Searching for "#" plus a shorter tipo such as "08" finds the
    // "080" entry in "#000@1200#080@1200" and returns 1200.
    const std::size_t entry = table_.find("#" + std::string(tipo));
    if (entry == std::string::npos) return std::nullopt;
    return LengthAt(entry);
}

}  // namespace analysis
