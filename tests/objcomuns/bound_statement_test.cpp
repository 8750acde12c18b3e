/*
 * Tests the statement builder. A StatementShape is SQL text with value places, each with a
 * declared width. A BoundStatement pairs a shared shape with exactly one SqlValue per place. It
 * gives a placeholder text with the values bound separately, and a rendered text with the values
 * written in as SQL literals. ExecuteBlock wraps a body so that each place becomes a block
 * parameter typed by its width. SqlValue has three forms: Bare, Quoted and Null.
 */
#include "objcomuns/bound_statement.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace objcomuns {
namespace {

using Values = std::vector<std::optional<std::string>>;

// A Bare text that reads "null" in any case, with blanks or control characters around it, binds
// nothing but still renders as written. Any other Bare text binds and renders verbatim, unquoted.
// Quoted text always binds as is and renders with its quotes doubled.
TEST(SqlValue, BindsWhatItsLiteralMeans) {
    const std::string field = " NuLL ";
    const struct {
        SqlValue value;
        std::optional<std::string> bound;
        std::string literal;
    } cases[] = {
        {SqlValue::Bare("12"), "12", "12"},
        {SqlValue::Bare("1); delete from T"), "1); delete from T", "1); delete from T"},
        {SqlValue::Bare("null"), std::nullopt, "null"},
        {SqlValue::Bare("Null"), std::nullopt, "Null"},
        {SqlValue::BareView(field), std::nullopt, " NuLL "},
        {SqlValue::Bare("nulls"), "nulls", "nulls"},
        {SqlValue::Bare("\tnULL\r\n"), std::nullopt, "\tnULL\r\n"},
        {SqlValue::Bare("Xnull"), "Xnull", "Xnull"},
        {SqlValue::Null(), std::nullopt, "null"},
        {SqlValue::Quoted("D'AGUA"), "D'AGUA", "'D''AGUA'"},
        {SqlValue::QuotedView(field), " NuLL ", "' NuLL '"},
        {SqlValue::Quoted("null"), "null", "'null'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Bound(), c.bound) << c.literal;
        EXPECT_EQ(c.value.Literal(), c.literal);
        // A copy must bind the same as its source. This includes BareView and QuotedView, which
        // are built from the local field text.
        const SqlValue copy = c.value;
        EXPECT_EQ(copy, c.value) << c.literal;
        EXPECT_EQ(copy.Bound(), c.bound) << "a copy binds the same: " << c.literal;
    }
    // A value is its form and its text: the same text viewed or owned is the same value.
    EXPECT_EQ(SqlValue::QuotedView(field), SqlValue::Quoted(field));
    // The form is part of equality. Quoted and Bare "//" differ, and Bare "NULL" differs from
    // Null() although both bind nothing.
    EXPECT_NE(SqlValue::Quoted("//"), SqlValue::Bare("//"));
    EXPECT_NE(SqlValue::Bare("NULL"), SqlValue::Null());
}

// Appending tail carries its place with it, so the shape has three places in order, and the values
// bind to them positionally.
TEST(BoundStatement, TextHasPlaceholdersWhereRenderHasLiterals) {
    StatementShape head;
    head.Append("update T set A = ").AppendValue(3).Append(", B = ").AppendValue(1);
    StatementShape tail;
    tail.Append(" where C = ").AppendValue(1);
    const auto shape = std::make_shared<const StatementShape>(head.Append(tail));

    const BoundStatement statement(shape, {SqlValue::Quoted("x'?"), SqlValue::Null(), SqlValue::Bare("7")});
    EXPECT_EQ(statement.Text(), "update T set A = ?, B = ? where C = ?");
    EXPECT_EQ(statement.Values(), (Values{"x'?", std::nullopt, "7"}));
    EXPECT_EQ(statement.Render(), "update T set A = 'x''?', B = null where C = 7");
    EXPECT_EQ(statement.Shape(), shape) << "a plain statement takes values of any length";

    EXPECT_TRUE(BoundStatement().Empty());
    EXPECT_EQ(BoundStatement().Text(), "");
    EXPECT_EQ(BoundStatement().Render(), "");
    // The number of values must equal the number of places. With one value for three places, the
    // constructor throws.
    EXPECT_THROW(BoundStatement(shape, {SqlValue::Null()}), std::logic_error);
}

// Each place N becomes "PN VARCHAR(width) = ?" in the parameter list, and ":PN" in the body.
// Render leaves out the parameter list and writes the literals in directly.
TEST(BoundStatement, ExecuteBlockBindsTheBodysValuesAsParametersOfTheirWidth) {
    StatementShape body;
    body.Append("EXECUTE PROCEDURE UPD_CONTA(").AppendValue(9).Append(",").AppendValue(4);
    body.Append("); insert into T(A) values (").AppendValue(15).Append(");");
    const auto block = std::make_shared<const StatementShape>(StatementShape::ExecuteBlock(body));

    const BoundStatement statement(block, {SqlValue::Quoted("111"), SqlValue::Null(), SqlValue::Bare("12345")});
    EXPECT_EQ(statement.Render(),
              "EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_CONTA('111',null); insert into T(A) values (12345); end");
    EXPECT_EQ(statement.Text(),
              "EXECUTE BLOCK (P1 VARCHAR(9) = ?, P2 VARCHAR(4) = ?, P3 VARCHAR(15) = ?) as begin "
              "EXECUTE PROCEDURE UPD_CONTA(:P1,:P2); insert into T(A) values (:P3); end");
    EXPECT_EQ(statement.Values(), (Values{"111", std::nullopt, "12345"}));
    EXPECT_EQ(statement.Shape(), block);

    // A value wider than its place gets a text of its own, never a truncated value.
    const BoundStatement wider(block, {SqlValue::Quoted("1234567890"), SqlValue::Null(), SqlValue::Bare("1")});
    EXPECT_EQ(wider.Text().substr(0, 40), "EXECUTE BLOCK (P1 VARCHAR(10) = ?, P2 VA");
    EXPECT_EQ(block->Text().substr(0, 33), "EXECUTE BLOCK (P1 VARCHAR(9) = ?,") << "the module's shape stays";

    StatementShape plain;
    plain.Append("insert into T() values ();");
    EXPECT_EQ(StatementShape::ExecuteBlock(plain).Text(), "EXECUTE BLOCK as begin insert into T() values (); end");
    // A block can't be wrapped again or appended into another shape.
    EXPECT_THROW(StatementShape::ExecuteBlock(*block), std::logic_error);
    EXPECT_THROW(StatementShape().Append(*block), std::logic_error);
}

// Only values equal in both form and text are replaced. Quoted "//" becomes Null, while Quoted
// "A'//'B" (which contains "//") and Bare "//" stay. After the replacement, the block's Text still
// equals its shape's text.
TEST(BoundStatement, ReplaceValueActsOnWholeValuesOnly) {
    StatementShape body;
    body.Append("insert into T(A, B, C) values (").AppendValue(2).Append(", ").AppendValue(6).Append(", ");
    body.AppendValue(2).Append(")");
    const std::vector<SqlValue> values = {SqlValue::Quoted("//"), SqlValue::Quoted("A'//'B"), SqlValue::Bare("//")};

    BoundStatement plain(std::make_shared<const StatementShape>(body), values);
    plain.ReplaceValue(SqlValue::Quoted("//"), SqlValue::Null());
    EXPECT_EQ(plain.Render(), "insert into T(A, B, C) values (null, 'A''//''B', //)");
    EXPECT_EQ(plain.Values(), (Values{std::nullopt, "A'//'B", "//"}));

    const auto blockShape = std::make_shared<const StatementShape>(StatementShape::ExecuteBlock(body));
    BoundStatement block(blockShape, values);
    block.ReplaceValue(SqlValue::Quoted("//"), SqlValue::Null());
    EXPECT_EQ(block.Render(), "EXECUTE BLOCK as begin insert into T(A, B, C) values (null, 'A''//''B', //) end");
    EXPECT_EQ(block.Text(), blockShape->Text());
    EXPECT_EQ(block.Values(), (Values{std::nullopt, "A'//'B", "//"}));
}

}  // namespace
}  // namespace objcomuns
