#include "objcomuns/bound_statement.h"

#include <gtest/gtest.h>

namespace objcomuns {
namespace {

using Values = std::vector<std::optional<std::string>>;

TEST(SqlValue, BindsWhatItsLiteralMeans) {
    const struct {
        SqlValue value;
        std::optional<std::string> bound;
        std::string literal;
    } cases[] = {
        {SqlValue::Bare("12"), "12", "12"},
        {SqlValue::Bare("1); delete from T"), "1); delete from T", "1); delete from T"},
        {SqlValue::Bare("null"), std::nullopt, "null"},
        {SqlValue::Bare("Null"), std::nullopt, "Null"},
        {SqlValue::Null(), std::nullopt, "null"},
        {SqlValue::Quoted("D'AGUA"), "D'AGUA", "'D''AGUA'"},
        {SqlValue::Quoted("null"), "null", "'null'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Bound(), c.bound) << c.literal;
        EXPECT_EQ(c.value.Literal(), c.literal);
    }
}

TEST(BoundStatement, TextHasPlaceholdersWhereRenderHasLiterals) {
    BoundStatement statement;
    statement.Append("update T set A = ").Append(SqlValue::Quoted("x'?")).Append(", B = ").Append(SqlValue::Null());
    statement.Append(" where C = ").Append(SqlValue::Bare("7"));
    EXPECT_EQ(statement.Text(), "update T set A = ?, B = ? where C = ?");
    EXPECT_EQ(statement.Values(), (Values{"x'?", std::nullopt, "7"}));
    EXPECT_EQ(statement.Render(), "update T set A = 'x''?', B = null where C = 7");
}

TEST(BoundStatement, AppendingAStatementKeepsValueOrder) {
    BoundStatement head;
    head.Append("(").Append(SqlValue::Bare("1"));
    BoundStatement tail;
    tail.Append(",").Append(SqlValue::Bare("2")).Append(")");
    head.Append(tail);
    EXPECT_EQ(head.Text(), "(?,?)");
    EXPECT_EQ(head.Values(), (Values{"1", "2"}));
    EXPECT_EQ(head.Render(), "(1,2)");
    EXPECT_TRUE(BoundStatement().Empty());
    EXPECT_EQ(BoundStatement().Render(), "");

    // Taking the pieces of a statement, or appending a statement to itself, gives the same.
    BoundStatement moved;
    moved.Append(SqlValue::Quoted("a")).Append(std::move(tail));
    EXPECT_EQ(moved.Text(), "?,?)");
    EXPECT_EQ(moved.Values(), (Values{"a", "2"}));
    EXPECT_EQ(moved.Render(), "'a',2)");
    moved.Append(moved);
    EXPECT_EQ(moved.Render(), "'a',2)'a',2)");
    EXPECT_EQ(moved.Values(), (Values{"a", "2", "a", "2"}));
}

TEST(BoundStatement, ExecuteBlockBindsTheBodysValuesAsBlockParameters) {
    BoundStatement body;
    body.Append("EXECUTE PROCEDURE UPD_CONTA(").Append(SqlValue::Quoted("111"));
    body.Append(",").Append(SqlValue::Null()).Append("); insert into T(A) values (").Append(SqlValue::Bare("12345"));
    body.Append(");");

    const BoundStatement block = BoundStatement::ExecuteBlock(body);
    EXPECT_EQ(block.Render(),
              "EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_CONTA('111',null); insert into T(A) values (12345); end");
    EXPECT_EQ(block.Text(),
              "EXECUTE BLOCK (P1 VARCHAR(1200) = ?, P2 VARCHAR(1200) = ?, P3 VARCHAR(1200) = ?) as begin "
              "EXECUTE PROCEDURE UPD_CONTA(:P1,:P2); insert into T(A) values (:P3); end");
    EXPECT_EQ(block.Values(), (Values{"111", std::nullopt, "12345"}));

    BoundStatement plain;
    plain.Append("insert into T() values ();");
    EXPECT_EQ(BoundStatement::ExecuteBlock(plain).Text(), "EXECUTE BLOCK as begin insert into T() values (); end");
}

TEST(BoundStatement, ReplaceValueActsOnWholeValuesOnly) {
    BoundStatement body;
    body.Append("insert into T(A, B, C) values (").Append(SqlValue::Quoted("//")).Append(", ");
    body.Append(SqlValue::Quoted("A'//'B")).Append(", ").Append(SqlValue::Bare("//")).Append(")");
    const BoundStatement block = BoundStatement::ExecuteBlock(body);

    BoundStatement plain = body;
    plain.ReplaceValue(SqlValue::Quoted("//"), SqlValue::Null());
    EXPECT_EQ(plain.Render(), "insert into T(A, B, C) values (null, 'A''//''B', //)");
    EXPECT_EQ(plain.Values(), (Values{std::nullopt, "A'//'B", "//"}));

    BoundStatement blockCopy = block;
    blockCopy.ReplaceValue(SqlValue::Quoted("//"), SqlValue::Null());
    EXPECT_EQ(blockCopy.Render(), "EXECUTE BLOCK as begin insert into T(A, B, C) values (null, 'A''//''B', //) end");
    EXPECT_EQ(blockCopy.Text(), block.Text());
    EXPECT_EQ(blockCopy.Values(), (Values{std::nullopt, "A'//'B", "//"}));
}

}  // namespace
}  // namespace objcomuns
