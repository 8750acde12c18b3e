/*
 * Binds one record's values to a shared statement shape and gives the executed text, bind values
 * and literal text from that one pair. When a value outgrows its place, the statement swaps in a
 * widened copy of the shape.
 */
#include "objcomuns/bound_statement.h"

#include <stdexcept>

namespace objcomuns {

BoundStatement::BoundStatement(std::shared_ptr<const StatementShape> shape, std::vector<SqlValue> values)
    : shape_(std::move(shape)), values_(std::move(values)) {
    if (shape_ == nullptr || shape_->ValueCount() != values_.size()) {
        throw std::logic_error("A statement needs one value per place");
    }
    Fit();
}

void BoundStatement::Fit() {
    // The shared shape is never altered. Only this statement takes the widened copy, so other
    // records keep the prepared shape.
    if (!shape_->Fits(values_)) shape_ = std::make_shared<const StatementShape>(shape_->Widened(values_));
}

BoundStatement& BoundStatement::ReplaceValue(const SqlValue& from, const SqlValue& to) {
    bool replaced = false;
    for (SqlValue& value : values_) {
        if (value == from) {
            value = to;
            replaced = true;
        }
    }
    // A default-constructed statement has no shape, so a replacement there skips fitting.
    if (replaced && shape_ != nullptr) Fit();
    return *this;
}

const std::string& BoundStatement::Text() const {
    static const std::string kNone;
    return shape_ == nullptr ? kNone : shape_->Text();
}

std::vector<std::optional<std::string>> BoundStatement::Values() const {
    std::vector<std::optional<std::string>> values;
    values.reserve(values_.size());
    for (const SqlValue& value : values_) {
        const std::optional<std::string_view> bound = value.Bound();
        values.push_back(bound ? std::optional<std::string>(std::string(*bound)) : std::nullopt);
    }
    return values;
}

std::string BoundStatement::Render() const { return shape_ == nullptr ? std::string() : shape_->Render(values_); }

}  // namespace objcomuns
