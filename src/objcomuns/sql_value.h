#pragma once

#include <optional>
#include <string>

namespace objcomuns {

// One value of a generated statement in its two forms: what the executed statement binds to
// its placeholder, and how the statement's literal text (the SQL trace) writes it. Both come
// from the same factory, so the trace always shows what was bound.
class SqlValue {
public:
    // The text written as it is (a number). A text reading as the word null, in any letter
    // case, is written as it is and binds SQL NULL: that is what the literal means.
    static SqlValue Bare(std::string text);
    // The text between single quotes with inner quotes doubled; binds the text itself.
    static SqlValue Quoted(std::string text);
    // SQL NULL, written as null.
    static SqlValue Null() { return Bare("null"); }

    // Empty for SQL NULL.
    const std::optional<std::string>& Bound() const { return bound_; }
    const std::string& Literal() const { return literal_; }

    bool operator==(const SqlValue&) const = default;

private:
    SqlValue(std::optional<std::string> bound, std::string literal)
        : bound_(std::move(bound)), literal_(std::move(literal)) {}

    std::optional<std::string> bound_;
    std::string literal_;
};

}  // namespace objcomuns
