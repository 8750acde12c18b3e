#include "objcomuns/sql_value.h"

#include "objcomuns/text.h"

namespace objcomuns {

SqlValue SqlValue::Bare(std::string text) {
    if (UpperCase(Trim(text)) == "NULL") return SqlValue(std::nullopt, std::move(text));
    std::string literal = text;
    return SqlValue(std::move(text), std::move(literal));
}

SqlValue SqlValue::Quoted(std::string text) {
    std::string literal = QuotedStr(text);
    return SqlValue(std::move(text), std::move(literal));
}

}  // namespace objcomuns
