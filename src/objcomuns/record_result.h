#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// What routing one record through a register tree gives back. The record handlers of the
// system may return no result at all (an unassigned value): that is std::nullopt wherever
// a handler's result is a std::optional<RecordResult>.
struct RecordResult {
    bool error = false;
    bool processed = false;
    int code = 0;
    std::string message;

    // A module of the tree owns the type but has no record handler.
    static RecordResult AcceptedWithoutHandler(int sequencial, std::string_view tipo);
    // No module of the tree owns the type.
    static RecordResult UnknownType(int sequencial, std::string_view tipo);
    // A handler found no sub-module for the type: what it answers unless one takes the record.
    static RecordResult NoSubModule(int sequencial, std::string_view tipo);

    bool operator==(const RecordResult&) const = default;
};

}  // namespace objcomuns
