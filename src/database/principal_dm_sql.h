#pragma once

#include <span>
#include <string_view>

namespace database {

// One named query of the data module and its SQL text. The text is empty for the
// queries that are filled at run time, and for those whose text the code that uses
// them has not added yet.
struct NamedSql {
    std::string_view name;
    std::string_view text;
};

// Every named query of the data module: the one place where its SQL texts live.
// Lines of a text are joined with "\n", as the query's line list would join them.
std::span<const NamedSql> PrincipalDmQueries();

}  // namespace database
