#include "database/remembered_lookups.h"

#include <cstdint>
#include <utility>

namespace database {
namespace {

// Each part with its length in front, so that no two lists of values make the same key
// whatever bytes the values hold.
void AppendPart(std::string& key, std::string_view part) {
    const std::uint32_t size = static_cast<std::uint32_t>(part.size());
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(part);
}

}  // namespace

const RememberedLookups::Answer* RememberedLookups::Find(std::string_view query, Params params) {
    key_.clear();
    AppendPart(key_, query);
    for (const auto& [name, value] : params) {
        AppendPart(key_, name);
        AppendPart(key_, value);
    }
    const auto found = answers_.find(std::string_view(key_));
    return found == answers_.end() ? nullptr : &found->second;
}

const RememberedLookups::Answer& RememberedLookups::Keep(Answer answer) {
    return answers_.emplace(key_, std::move(answer)).first->second;
}

}  // namespace database
