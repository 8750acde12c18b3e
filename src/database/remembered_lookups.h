#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace database {

// Answers of the field checks' look-ups in the support tables, remembered for one analysis.
// No step of an analysis writes those tables (the start-up synchronisation and the fetch of a
// municipality's bodies do, between analyses; the balance procedures of a run move only the
// running amounts of the chart, never its codes), so a code asked again gets the answer the
// database gave the first time. Forget them before each analysis.
class RememberedLookups {
public:
    using Params = std::initializer_list<std::pair<std::string_view, std::string_view>>;
    // The answer of one look-up: no row, or the text of the column asked for in the first row.
    using Answer = std::optional<std::string>;

    // The answer remembered for this query and these values, or what ask gives, remembered.
    // A look-up that fails is not remembered. (A template, not a std::function: the entry's
    // checks ask a few times per entry, and wrapping the asking lambda cost an allocation.)
    template <class Ask>
    const Answer& Get(std::string_view query, Params params, Ask&& ask) {
        if (const Answer* known = Find(query, params)) return *known;
        return Keep(ask());
    }

    void Forget() { answers_.clear(); }

private:
    // The answer remembered for the key of this query and these values, or null; the key
    // stays in key_ for Keep.
    const Answer* Find(std::string_view query, Params params);
    // Remembers the answer under the key the last Find built.
    const Answer& Keep(Answer answer);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::unordered_map<std::string, Answer, Hash, std::equal_to<>> answers_;
    std::string key_;  // kept to spare an allocation per look-up
};

}  // namespace database
