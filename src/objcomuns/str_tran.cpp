#include "objcomuns/str_tran.h"

#include <cstddef>

namespace objcomuns {
namespace {

// One left-to-right pass; used when the replacement contains the searched text, where
// starting over would never end.
std::string ReplaceOnce(std::string_view text, std::string_view oldStr, std::string_view newStr) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t pos = text.find(oldStr); pos != std::string_view::npos;
         pos = text.find(oldStr, from)) {
        result.append(text.substr(from, pos - from)).append(newStr);
        from = pos + oldStr.size();
    }
    return result.append(text.substr(from));
}

}  // namespace

std::string StrTran(std::string_view pPrimitive, std::string_view pOldStr, std::string_view pNewStr) {
    std::string text(pPrimitive);
    if (pOldStr.empty() || pOldStr == pNewStr) return text;
    if (pNewStr.find(pOldStr) != std::string_view::npos) {
        return ReplaceOnce(pPrimitive, pOldStr, pNewStr);
    }
    // Starting over from the beginning after each replacement finds the same text as
    // resuming just before the replacement: nothing earlier has changed, and a new
    // occurrence must overlap the inserted text.
    std::size_t pos = text.find(pOldStr);
    while (pos != std::string::npos) {
        text.replace(pos, pOldStr.size(), pNewStr);
        const std::size_t resume = pos + 1 > pOldStr.size() ? pos + 1 - pOldStr.size() : 0;
        pos = text.find(pOldStr, resume);
    }
    return text;
}

}  // namespace objcomuns
