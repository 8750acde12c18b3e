#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objcomuns/sql_value.h"
#include "objcomuns/statement_shape.h"

namespace objcomuns {

// A generated statement: a shape, built once by its module, and the values of one record.
// Because the executed text and the literal text come from the same shape and values, a
// trace can never show a statement other than the one executed.
class BoundStatement {
public:
    // No statement.
    BoundStatement() = default;
    // One value per place of the shape (std::logic_error otherwise). A value wider than the
    // width its place declares gets a shape of its own, widened to fit it.
    BoundStatement(std::shared_ptr<const StatementShape> shape, std::vector<SqlValue> values);

    bool Empty() const { return shape_ == nullptr; }
    // The same shape object for every record of a module: prepared once, executed many times.
    const std::shared_ptr<const StatementShape>& Shape() const { return shape_; }

    // Every value equal to from (in both forms) becomes to, in the executed and the literal
    // form alike: a rule about a value's content acts on the value, never on the statement
    // text around it.
    BoundStatement& ReplaceValue(const SqlValue& from, const SqlValue& to);

    // The executed form, a placeholder for every value ("" for no statement).
    const std::string& Text() const;
    const std::vector<SqlValue>& SqlValues() const { return values_; }
    // The values to bind, in order; nullopt is SQL NULL.
    std::vector<std::optional<std::string>> Values() const;
    // The literal form, every value written in.
    std::string Render() const;

private:
    void Fit();

    std::shared_ptr<const StatementShape> shape_;
    std::vector<SqlValue> values_;
};

}  // namespace objcomuns
