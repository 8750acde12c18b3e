#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "objcomuns/sql_value.h"

namespace objcomuns {

// The fixed half of a generated statement: the program's SQL around the places where the
// values of a record go. A register module builds its shape once from its layout; each
// record then supplies only the values (BoundStatement).
//
// A shape has two renderings: Text(), the statement that is executed, with a placeholder for
// every value (no input byte ever becomes SQL text), and Render(values), the same statement
// with every value written as a literal, for traces and messages.
class StatementShape {
public:
    // Fixed SQL text from the program (names, keywords, separators), never input data.
    StatementShape& Append(std::string_view sql);
    // The place of one value whose bound text is at most width bytes long (a field's width);
    // 0 when no width is known: a block then declares the place as wide as its value.
    StatementShape& AppendValue(std::size_t width = 0);
    // Another shape's text and places, after this one's. A block cannot go inside another
    // statement (std::logic_error).
    StatementShape& Append(const StatementShape& other);

    // The statement run as one block: "EXECUTE BLOCK as begin " + body + " end" in the
    // literal form. In the executed form the values become input parameters of the block
    // ("EXECUTE BLOCK (P1 VARCHAR(n) = ?, ...) as begin ... :P1 ... end", n the width of the
    // place), since a block body takes no "?" of its own; the server converts each text to
    // the type it is used as.
    static StatementShape ExecuteBlock(const StatementShape& body);

    std::size_t ValueCount() const { return widths_.size(); }
    const std::string& Text() const { return text_; }
    // values holds one value per place, in order.
    std::string Render(std::span<const SqlValue> values) const;

    // True when every value fits the width of its place as the executed text declares it.
    bool Fits(std::span<const SqlValue> values) const;
    // The same shape with every place at least as wide as its value.
    StatementShape Widened(std::span<const SqlValue> values) const;

private:
    void Compose();

    std::vector<std::string> pieces_ = {""};  // the fixed SQL before, between and after the places
    std::vector<std::size_t> widths_;
    bool block_ = false;
    std::string text_;
};

}  // namespace objcomuns
