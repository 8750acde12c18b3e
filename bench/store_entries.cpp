// Storage speed of accounting entries: N rows of E100_REL, each stored the way the
// budget-execution analysis stores an entry -- one EXECUTE BLOCK that posts the amount
// through UPD_CONTA and then inserts all 66 columns, values bound as parameters, and a
// retaining commit after every row. Prints rows per second.
//
//   store_entries [rows]     (default 20000)
//
// Runs on a private copy of the installed database, removed at the end.

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "firebird/fb_database.h"
#include "firebird/fb_error.h"
#include "firebird/fb_query.h"
#include "firebird/fb_transaction.h"
#include "objcomuns/bound_statement.h"
#include "objcomuns/sql_value.h"

namespace {

using objcomuns::BoundStatement;
using objcomuns::SqlValue;
using objcomuns::StatementShape;

const char* const kAccounts[] = {"111110100", "111110200", "211110100", "521110100"};
const char* const kUnit = "0001234567";

struct Column {
    std::string name;
    std::string type;  // INTEGER, BIGINT, DATE or VARCHAR
    int length = 0;    // characters of a VARCHAR
};

// The entry table's columns as the installed database declares them, in insert order.
std::vector<Column> EntryColumns(fb::Database& db, fb::Transaction& tr) {
    fb::Query q(db, tr);
    q.SetSQL(
        "select trim(rf.rdb$field_name), f.rdb$field_type, coalesce(f.rdb$character_length, 0) "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = 'E100_REL' order by rf.rdb$field_position");
    q.Open();
    std::vector<Column> columns;
    for (; !q.Eof(); q.Next()) {
        const int type = q.Fields(1).AsInteger();
        Column c{q.Fields(0).AsString(), "VARCHAR", q.Fields(2).AsInteger()};
        if (type == 8) c.type = "INTEGER";
        if (type == 16) c.type = "BIGINT";
        if (type == 12) c.type = "DATE";
        columns.push_back(c);
    }
    return columns;
}

// One entry's field texts: numbers as digit strings, texts filling their whole width
// with accented letters among them, a date of the period.
struct Entry {
    std::string account, operation, value;
};

SqlValue ValueFor(const Column& column, long row, const Entry& entry) {
    if (column.name == "E100_SEQUENCIAL") return SqlValue::Bare(std::to_string(row));
    if (column.name == "E100_TIPODOREGISTRO") return SqlValue::Bare("100");
    if (column.name == "E100_ORGAOUNIDADEGESTORA") return SqlValue::Bare(kUnit);
    if (column.name == "E100_CODIGODACONTA") return SqlValue::Bare(entry.account);
    if (column.name == "E100_OPERACAOCONTABIL") return SqlValue::Quoted(entry.operation);
    if (column.name == "E100_VALOR") return SqlValue::Bare(entry.value);
    if (column.name == "E100_CONTACORRENTE_OPC") return SqlValue::Quoted(std::string(20, '0'));
    if (column.type == "DATE") return SqlValue::Quoted("03/15/2025");
    if (column.type == "INTEGER") return SqlValue::Bare("1");
    if (column.type == "BIGINT") return SqlValue::Bare("0000000001");
    std::string text = "Pagamento de servi\xE7os n\xBA " + std::to_string(row) + " ";
    while (static_cast<int>(text.size()) < column.length) text += text;
    return SqlValue::Quoted(text.substr(0, column.length));
}

// The shape of the block the analysis runs for one entry, each place as wide as its column.
std::shared_ptr<const StatementShape> EntryShape(const std::vector<Column>& columns) {
    StatementShape body;
    body.Append("EXECUTE PROCEDURE UPD_CONTA(").AppendValue(9).Append(",").AppendValue(1).Append(",");
    body.AppendValue(15).Append(",").AppendValue(10).Append("); insert into E100_REL(");
    for (size_t i = 0; i < columns.size(); ++i) body.Append(i ? ",\r\n" : "\r\n").Append(columns[i].name);
    body.Append(") values (");
    for (size_t i = 0; i < columns.size(); ++i) {
        body.Append(i ? ",\r\n" : "\r\n").AppendValue(columns[i].length > 0 ? columns[i].length : 20);
    }
    body.Append(");");
    return std::make_shared<const StatementShape>(StatementShape::ExecuteBlock(body));
}

// The block the analysis runs for one entry.
BoundStatement EntryBlock(const std::shared_ptr<const StatementShape>& shape, const std::vector<Column>& columns,
                          long row) {
    const Entry entry{kAccounts[row % 4], row % 2 ? "D" : "C", std::to_string(1000 + row % 997)};
    std::vector<SqlValue> values = {SqlValue::Quoted(entry.account), SqlValue::Quoted(entry.operation),
                                    SqlValue::Bare(entry.value), SqlValue::Bare(kUnit)};
    for (const Column& column : columns) values.push_back(ValueFor(column, row, entry));
    return BoundStatement(shape, std::move(values));
}

// Stores rows [first, first + count) with `store` and returns rows per second.
double Measure(long first, long count, const std::function<void(long)>& store) {
    const auto start = std::chrono::steady_clock::now();
    for (long row = first; row < first + count; ++row) store(row);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return count / elapsed.count();
}

class PrivateCopy {
  public:
    PrivateCopy() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "analisador-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        path_ = folder_ / "ZELVANI2025.GDB";
        std::filesystem::copy_file(ANALISADOR_INSTALLED_DB, path_);
    }
    ~PrivateCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string Path() const { return path_.string(); }

  private:
    std::filesystem::path folder_, path_;
};

int Run(long rows) {
    PrivateCopy copy;
    fb::Database db;
    db.Attach(copy.Path(), "SYSDBA", "", "NONE");
    fb::Transaction tr(db);
    {
        fb::Query chart(db, tr);
        chart.SetSQL("insert into AUX_PLANOUNICO (CONTA, ANALIT, TAMANHO) values (:CONTA, 'S', 9)");
        for (const char* account : kAccounts) {
            chart.ParamByName("CONTA").SetString(account);
            chart.ExecSQL();
        }
        tr.CommitRetaining();
    }
    const std::vector<Column> columns = EntryColumns(db, tr);
    const std::shared_ptr<const StatementShape> shape = EntryShape(columns);

    // The statement text is set per record (the query keeps its prepared statement while the
    // text stays the same).
    fb::Query per_row(db, tr);
    const double analysis_rate = Measure(1, rows, [&](long row) {
        const BoundStatement block = EntryBlock(shape, columns, row);
        per_row.SetSQL(block.Text());
        per_row.SetParams(block.Values());
        per_row.ExecSQL();
        tr.CommitRetaining();
    });

    // The same rows with the block prepared once, for comparison.
    fb::Query prepared(db, tr);
    const long offset = rows + 1;
    prepared.SetSQL(shape->Text());
    const double prepared_rate = Measure(offset, rows, [&](long row) {
        prepared.SetParams(EntryBlock(shape, columns, row).Values());
        prepared.ExecSQL();
        tr.CommitRetaining();
    });

    fb::Query check(db, tr);
    check.SetSQL(
        "select count(*), (select sum(debito) + sum(credito) from aux_planounico), "
        "sum(e100_valor) from e100_rel");
    check.Open();
    const long stored = static_cast<long>(check.Fields(0).AsInt64());
    const bool balanced = check.Fields(1).AsInt64() == check.Fields(2).AsInt64();
    check.Close();
    tr.Commit();
    db.Detach();

    std::printf("entries stored: %ld (balances %s)\n", stored,
                balanced ? "match the entries" : "DO NOT MATCH the entries");
    std::printf("statement text set per row: %.0f rows/s\n", analysis_rate);
    std::printf("statement prepared once:    %.0f rows/s\n", prepared_rate);
    return stored == 2 * rows && balanced ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 20000;
    if (rows <= 0) {
        std::fprintf(stderr, "usage: %s [rows]\n", argv[0]);
        return 2;
    }
    // The embedded engine's lock files; the default folder may belong to another user.
    setenv("FIREBIRD_LOCK", ANALISADOR_FIREBIRD_LOCK, 0);
    try {
        return Run(rows);
    } catch (const fb::FbError& e) {
        std::fprintf(stderr, "database error %d: %s\n", e.SqlCode(), e.Message().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
