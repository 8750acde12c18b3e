#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "webservice/wire_schema.h"

namespace ws_consumer {

// One entry of a service reply as the table writers read it: each wire field by its
// name, as text (Windows-1252; integers in decimal; dates yyyy-mm-dd; booleans "true" or
// "false"), empty when the reply left the field out. The writers are driven by column
// maps naming wire fields, so one writer serves every entity class.
//
// Either bound to an entity of a reply (read through its class's field table) or made of
// values set one by one.
class WireRecord {
public:
    WireRecord() = default;
    template <class Entity>
    static WireRecord Of(const Entity& entity) {
        WireRecord record;
        record.class_ = &Entity::kWire;
        record.object_ = &entity;
        return record;
    }

    WireRecord& Set(std::string_view field, std::optional<std::string> value) {
        fields_.emplace_back(field, std::move(value));
        return *this;
    }

    // Empty for a field left out, or one the entity does not have.
    std::optional<std::string> Get(std::string_view field) const;

private:
    const webservice::WireClass* class_ = nullptr;
    const void* object_ = nullptr;
    std::vector<std::pair<std::string_view, std::optional<std::string>>> fields_;
};

}  // namespace ws_consumer
