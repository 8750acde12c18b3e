#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ws_consumer {

// One entry of a service reply as the table writers read it: each wire field by its
// name, as text (Windows-1252; integers in decimal; dates yyyy-mm-dd; booleans "true" or
// "false"), empty when the reply left the field out. The writers are driven by column
// maps naming wire fields, so they need no knowledge of the typed reply classes.
class WireRecord {
public:
    WireRecord& Set(std::string_view field, std::optional<std::string> value) {
        fields_.emplace_back(field, std::move(value));
        return *this;
    }

    // Empty for a field left out or never set.
    const std::optional<std::string>& Get(std::string_view field) const {
        for (const auto& [name, value] : fields_) {
            if (name == field) return value;
        }
        static const std::optional<std::string> absent;
        return absent;
    }

private:
    std::vector<std::pair<std::string_view, std::optional<std::string>>> fields_;
};

}  // namespace ws_consumer
