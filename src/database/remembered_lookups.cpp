#include "database/remembered_lookups.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace database {
namespace {

// Each part with its length in front, so that no two lists of values make the same key
// whatever bytes the values hold.
using Tamanho = std::uint32_t;

std::size_t PartSize(std::string_view part) { return sizeof(Tamanho) + part.size(); }

char* WritePart(char* out, std::string_view part) {
    const Tamanho size = static_cast<Tamanho>(part.size());
    std::memcpy(out, &size, sizeof size);
    std::copy(part.begin(), part.end(), out + sizeof size);
    return out + sizeof size + part.size();
}

}  // namespace

const RememberedLookups::Answer* RememberedLookups::Find(std::string_view query, Params params) {
    // Sized first and then written: a few look-ups per entry made appending part by part
    // a measurable cost.
    std::size_t size = PartSize(query);
    for (const auto& [name, value] : params) size += PartSize(name) + PartSize(value);
    key_.resize(size);
    char* out = WritePart(key_.data(), query);
    for (const auto& [name, value] : params) out = WritePart(WritePart(out, name), value);
    const auto found = answers_.find(std::string_view(key_));
    return found == answers_.end() ? nullptr : &found->second;
}

const RememberedLookups::Answer& RememberedLookups::Keep(Answer answer) {
    return answers_.emplace(key_, std::move(answer)).first->second;
}

}  // namespace database
