#include "objcomuns/bound_statement.h"

#include <algorithm>
#include <iterator>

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
    pieces_.push_back(Piece{std::move(text), std::move(literal), -1, true});
}

const std::string& BoundStatement::Literal(const Piece& piece) const {
    if (piece.value >= 0) return values_[static_cast<std::size_t>(piece.value)].Literal();
    return piece.ownLiteral ? piece.literal : piece.text;
}

BoundStatement& BoundStatement::Append(std::string_view sql) {
    pieces_.push_back(Piece{std::string(sql), {}, -1, false});
    return *this;
}

BoundStatement& BoundStatement::Append(const SqlValue& value) {
    pieces_.push_back(Piece{"?", {}, static_cast<int>(values_.size()), false});
    values_.push_back(value);
    return *this;
}

BoundStatement& BoundStatement::Append(const BoundStatement& other) {
    return Append(BoundStatement(other));
}

BoundStatement& BoundStatement::Append(BoundStatement&& other) {
    if (&other == this) return Append(BoundStatement(other));
    const int offset = static_cast<int>(values_.size());
    pieces_.reserve(pieces_.size() + other.pieces_.size());
    for (Piece& piece : other.pieces_) {
        if (piece.value >= 0) piece.value += offset;
        pieces_.push_back(std::move(piece));
    }
    values_.reserve(values_.size() + other.values_.size());
    std::move(other.values_.begin(), other.values_.end(), std::back_inserter(values_));
    other.pieces_.clear();
    other.values_.clear();
    return *this;
}

BoundStatement& BoundStatement::ReplaceValue(const SqlValue& from, const SqlValue& to) {
    // Value pieces read their literal from the value, so both forms change together.
    for (SqlValue& value : values_) {
        if (value == from) value = to;
    }
    return *this;
}

std::string BoundStatement::Text() const {
    std::size_t size = 0;
    for (const Piece& piece : pieces_) size += piece.text.size();
    std::string text;
    text.reserve(size);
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
    std::size_t size = 0;
    for (const Piece& piece : pieces_) size += Literal(piece).size();
    std::string literal;
    literal.reserve(size);
    for (const Piece& piece : pieces_) literal += Literal(piece);
    return literal;
}

BoundStatement BoundStatement::ExecuteBlock(BoundStatement body) {
    const std::string type = BlockParameterType();
    std::string header = "EXECUTE BLOCK ";
    header.reserve(header.size() + body.values_.size() * (type.size() + 12) + 16);
    for (std::size_t i = 0; i < body.values_.size(); ++i) {
        header += i == 0 ? "(" : ", ";
        header += BlockParameterName(i);
        header += ' ';
        header += type;
        header += " = ?";
    }
    if (!body.values_.empty()) header += ") ";
    header += "as begin ";

    BoundStatement block;
    block.pieces_.reserve(body.pieces_.size() + 2);
    block.AppendPiece(std::move(header), "EXECUTE BLOCK as begin ");
    for (Piece& piece : body.pieces_) {
        // A value is bound to the block's parameter; the body only names it.
        if (piece.value >= 0) piece.text = ":" + BlockParameterName(static_cast<std::size_t>(piece.value));
        block.pieces_.push_back(std::move(piece));
    }
    block.Append(" end");
    block.values_ = std::move(body.values_);
    return block;
}

}  // namespace objcomuns
