#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "firebird/fb_query.h"
#include "objcomuns/currency.h"
#include "receipts/page_sink.h"

namespace receipts {

// How a tag shows a column of the current row of a report query.
enum class Cell {
    Amount,        // integer cents as "###,###,###,##0.00"
    Plain,         // the text unchanged
    Escaped,       // the text through StrTranHTML
    UpperEscaped,  // upper-cased, then through StrTranHTML
    Account,       // a ledger account code through FormataQuebras
    Indented,      // three &nbsp; per level (the row's "tamanho"), then the text escaped
    CodeAndName,   // "code - name" of two columns, escaped
    Bank,          // the bank code in three digits, " - ", the bank name upper-cased and escaped
};

// One tag of a row template: the cell it shows and the column(s) it reads.
struct ColumnTag {
    std::string_view tag;
    Cell cell;
    std::string_view column;
    std::string_view second = {};  // the name of CodeAndName and Bank
};

// Writes the tag's cell for the query's current row; false when the table lacks the tag.
bool WriteColumnTag(const fb::Query& row, std::span<const ColumnTag> table, std::string_view tag, PageSink& out);

// The same, writing "[Tag : name]" for a tag the table lacks.
void WriteRowTag(const fb::Query& row, std::span<const ColumnTag> table, std::string_view tag, PageSink& out);

// The texts the cells are made of, shared with the handlers that fill tags by hand.
std::string Amount(std::int64_t cents);
std::string Amount(objcomuns::Currency value);
std::string BankTitle(std::int64_t code, std::string_view name);

}  // namespace receipts
