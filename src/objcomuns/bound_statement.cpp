#include "objcomuns/bound_statement.h"

#include <algorithm>

namespace objcomuns {
namespace {

std::string BlockParameterName(std::size_t index) { return "P" + std::to_string(index + 1); }

// One width for every parameter, wide enough for any field of a record line: the block's
// text then stays the same from record to record, so the server's prepared statement can be
// reused instead of compiled again for every record.
constexpr std::size_t kBlockParameterWidth = 1200;

std::string BlockParameterType() { return "VARCHAR(" + std::to_string(kBlockParameterWidth) + ")"; }

}  // namespace

void BoundStatement::AppendPiece(std::string text, std::string literal) {
    pieces_.push_back(Piece{std::move(text), std::move(literal)});
}

BoundStatement& BoundStatement::Append(std::string_view sql) {
    AppendPiece(std::string(sql), std::string(sql));
    return *this;
}

BoundStatement& BoundStatement::Append(const SqlValue& value) {
    pieces_.push_back(Piece{"?", value.Literal(), static_cast<int>(values_.size())});
    values_.push_back(value);
    return *this;
}

BoundStatement& BoundStatement::Append(const BoundStatement& other) {
    const int offset = static_cast<int>(values_.size());
    for (Piece piece : other.pieces_) {
        if (piece.value >= 0) piece.value += offset;
        pieces_.push_back(std::move(piece));
    }
    values_.insert(values_.end(), other.values_.begin(), other.values_.end());
    return *this;
}

BoundStatement& BoundStatement::ReplaceValue(const SqlValue& from, const SqlValue& to) {
    for (Piece& piece : pieces_) {
        if (piece.value >= 0 && values_[static_cast<std::size_t>(piece.value)] == from) piece.literal = to.Literal();
    }
    for (SqlValue& value : values_) {
        if (value == from) value = to;
    }
    return *this;
}

std::string BoundStatement::Text() const {
    std::string text;
    for (const Piece& piece : pieces_) text += piece.text;
    return text;
}

std::vector<std::optional<std::string>> BoundStatement::Values() const {
    std::vector<std::optional<std::string>> values;
    values.reserve(values_.size());
    for (const SqlValue& value : values_) values.push_back(value.Bound());
    return values;
}

std::string BoundStatement::Render() const {
    std::string literal;
    for (const Piece& piece : pieces_) literal += piece.literal;
    return literal;
}

BoundStatement BoundStatement::ExecuteBlock(const BoundStatement& body) {
    std::string header = "EXECUTE BLOCK ";
    for (std::size_t i = 0; i < body.values_.size(); ++i) {
        header += i == 0 ? "(" : ", ";
        header += BlockParameterName(i) + " " + BlockParameterType() + " = ?";
    }
    if (!body.values_.empty()) header += ") ";
    header += "as begin ";

    BoundStatement block;
    block.AppendPiece(std::move(header), "EXECUTE BLOCK as begin ");
    for (const Piece& piece : body.pieces_) {
        if (piece.value >= 0) {
            // The value is bound to the block's parameter; the body only names it.
            block.pieces_.push_back(
                Piece{":" + BlockParameterName(static_cast<std::size_t>(piece.value)), piece.literal, piece.value});
        } else {
            block.AppendPiece(piece.text, piece.literal);
        }
    }
    block.Append(" end");
    block.values_ = body.values_;
    return block;
}

}  // namespace objcomuns
