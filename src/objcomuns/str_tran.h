#pragma once

#include <string>
#include <string_view>

namespace objcomuns {

// pPrimitive with every occurrence of pOldStr replaced by pNewStr. After each replacement
// the search starts over, so occurrences that a replacement brings together are replaced
// too ("aab" with "ab" -> "b" gives "b"). An empty pOldStr never matches.
std::string StrTran(std::string_view pPrimitive, std::string_view pOldStr, std::string_view pNewStr);

}  // namespace objcomuns
