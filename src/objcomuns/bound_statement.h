#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "objcomuns/sql_value.h"

namespace objcomuns {

// A statement built from fixed SQL text and values taken from an input file. It has two
// renderings of one sequence of pieces:
//   Text() + Values(): the statement that is executed, a "?" for every value, and the values
//     to bind to them in order (no input byte ever becomes SQL text);
//   Render(): the same statement with every value written as a literal, for traces and
//     messages.
// Because both come from the same pieces, a trace can never show a statement other than the
// one executed.
class BoundStatement {
public:
    // Fixed SQL text from the program (names, keywords, separators), never input data.
    BoundStatement& Append(std::string_view sql);
    BoundStatement& Append(const SqlValue& value);
    BoundStatement& Append(const BoundStatement& other);
    // The same, taking other's pieces instead of copying them.
    BoundStatement& Append(BoundStatement&& other);

    bool Empty() const { return pieces_.empty(); }

    // Every value equal to from (in both forms) becomes to, in the executed and the literal
    // form alike: a rule about a value's content acts on the value, never on the statement
    // text around it.
    BoundStatement& ReplaceValue(const SqlValue& from, const SqlValue& to);

    std::string Text() const;
    std::vector<std::optional<std::string>> Values() const;
    std::string Render() const;

    // The statement run as one block: "EXECUTE BLOCK as begin " + body + " end" in the
    // literal form. In the executed form the values become input parameters of the block
    // ("EXECUTE BLOCK (P1 VARCHAR(n) = ?, ...) as begin ... :P1 ... end"), since a block
    // body takes no "?" of its own; the server converts each text to the type it is used as.
    static BoundStatement ExecuteBlock(BoundStatement body);

private:
    // A statement is built anew for every record, so a piece keeps one copy of its text
    // where both forms agree: fixed SQL keeps its text only, and a value piece takes its
    // literal from the value it stands for.
    struct Piece {
        std::string text;          // executed form
        std::string literal;       // literal form, when ownLiteral
        int value = -1;            // index of the value this piece stands for, or -1
        bool ownLiteral = false;   // fixed SQL whose literal form differs from its text
    };

    void AppendPiece(std::string text, std::string literal);
    const std::string& Literal(const Piece& piece) const;

    std::vector<Piece> pieces_;
    std::vector<SqlValue> values_;
};

}  // namespace objcomuns
