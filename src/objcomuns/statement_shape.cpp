/*
 * Holds a statement as fixed SQL pieces with one value place between each pair and recomposes the
 * executed text after every change. pieces_ always has one more entry than widths_. It starts as
 * one empty piece, and each AppendValue adds a width and a new piece, so text appended later lands
 * after the newest place. Render writes the literal form from the same pieces. Fits and Widened
 * let a caller grow a block's declared parameter widths to the values it binds.
 */
#include "objcomuns/statement_shape.h"

#include <algorithm>
#include <stdexcept>

namespace objcomuns {
namespace {

constexpr std::string_view kBlockLiteralHead = "EXECUTE BLOCK as begin ";
constexpr std::string_view kBlockEnd = " end";

// Numbered from one: place 0 is P1.
std::string BlockParameterName(std::size_t index) { return "P" + std::to_string(index + 1); }

}  // namespace

StatementShape& StatementShape::Append(std::string_view sql) {
    pieces_.back().append(sql);
    Compose();
    return *this;
}

StatementShape& StatementShape::AppendValue(std::size_t width) {
    widths_.push_back(width);
    pieces_.emplace_back();
    Compose();
    return *this;
}

StatementShape& StatementShape::Append(const StatementShape& other) {
    if (other.block_ || block_) throw std::logic_error("A block cannot be part of another statement");
    // The other shape's first piece joins this one's last piece, which keeps one more piece than
    // places.
    pieces_.back().append(other.pieces_.front());
    pieces_.insert(pieces_.end(), other.pieces_.begin() + 1, other.pieces_.end());
    widths_.insert(widths_.end(), other.widths_.begin(), other.widths_.end());
    Compose();
    return *this;
}

StatementShape StatementShape::ExecuteBlock(const StatementShape& body) {
    if (body.block_) throw std::logic_error("A block cannot be part of another statement");
    StatementShape block = body;
    block.block_ = true;
    block.Compose();
    return block;
}

void StatementShape::Compose() {
    text_.clear();
    // Widths {5, 0} and pieces "a", "b", "c" give "EXECUTE BLOCK (P1 VARCHAR(5) = ?, P2 VARCHAR(1)
    // = ?) as begin a:P1b:P2c end"; with no places the list is left out.
    if (block_) {
        text_ = "EXECUTE BLOCK ";
        for (std::size_t i = 0; i < widths_.size(); ++i) {
            text_ += i == 0 ? "(" : ", ";
            // VARCHAR(0) is no type: an empty place is declared one byte wide.
            text_ += BlockParameterName(i) + " VARCHAR(" + std::to_string(std::max<std::size_t>(1, widths_[i])) + ") = ?";
        }
        if (!widths_.empty()) text_ += ") ";
        text_ += "as begin ";
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        text_ += pieces_[i];
        // The last piece has no place after it.
        if (i < widths_.size()) text_ += block_ ? ":" + BlockParameterName(i) : "?";
    }
    if (block_) text_ += kBlockEnd;
}

std::string StatementShape::Render(std::span<const SqlValue> values) const {
    if (values.size() != widths_.size()) throw std::logic_error("A statement needs one value per place");
    // The literal block has no parameter list; each value is written where its parameter would be
    // read.
    std::string literal(block_ ? kBlockLiteralHead : "");
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        literal += pieces_[i];
        if (i < values.size()) literal += values[i].Literal();
    }
    if (block_) literal += kBlockEnd;
    return literal;
}

bool StatementShape::Fits(std::span<const SqlValue> values) const {
    // Only a block declares widths; the places of a plain statement take any length.
    if (!block_) return true;
    for (std::size_t i = 0; i < values.size() && i < widths_.size(); ++i) {
        const std::optional<std::string_view> bound = values[i].Bound();
        // A null value binds no text and so always fits.
        if (bound && bound->size() > std::max<std::size_t>(1, widths_[i])) return false;
    }
    return true;
}

StatementShape StatementShape::Widened(std::span<const SqlValue> values) const {
    StatementShape wider = *this;
    for (std::size_t i = 0; i < values.size() && i < wider.widths_.size(); ++i) {
        if (const std::optional<std::string_view> bound = values[i].Bound()) {
            // Widths only grow, and a null value leaves its place as it was.
            wider.widths_[i] = std::max(wider.widths_[i], bound->size());
        }
    }
    wider.Compose();
    return wider;
}

}  // namespace objcomuns
