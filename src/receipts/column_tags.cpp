/*
 * Turns the current row of a report query into page text. A ColumnTag table maps each template tag
 * to a column and a Cell style. WriteColumnTag finds the entry for a tag, and CellText formats
 * that entry's field by its style. WriteRowTag adds the unknown-tag fallback. Amount and BankTitle
 * are the shared formatters, used both by the cells and by handlers that fill tags by hand.
 */
#include "receipts/column_tags.h"

#include "objcomuns/account_masks.h"
#include "objcomuns/html_escape.h"
#include "objcomuns/number_format.h"
#include "objcomuns/str_zero.h"
#include "receipts/template_renderer.h"

namespace receipts {
namespace {

// Upper case of every Windows-1252 letter: the page shows "COMISSÃO", where an ASCII-only
// upper case would leave "COMISSãO" (the database's own upper() is ASCII-only too).
std::string UpperCase1252(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII letters and the Windows-1252 range 0xE0–0xFE lie 0x20 above their capitals, so ã
        // (0xE3) becomes Ã (0xC3); 0xF7 is the division sign and is left alone.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
            c = static_cast<char>(byte - 0x20);
        } else if (byte == 0x9A || byte == 0x9C || byte == 0x9E) {  // š œ ž
            c = static_cast<char>(byte - 0x10);
        } else if (byte == 0xFF) {  // ÿ
            c = static_cast<char>(0x9F);
        }
    }
    return out;
}

std::string Indented(std::int64_t levels, std::string_view text) {
    std::string out;
    // A level of 0 or less adds no padding; level 2 adds six &nbsp; before the escaped text.
    for (std::int64_t i = 0; i < levels; ++i) out += "&nbsp;&nbsp;&nbsp;";
    return out + objcomuns::StrTranHTML(text);
}

std::string CellText(const fb::Query& row, const ColumnTag& entry) {
    const fb::Field field = row.FieldByName(entry.column);
    switch (entry.cell) {
        case Cell::Amount: return Amount(field.AsInt64());
        case Cell::Plain: return field.AsString();
        case Cell::Escaped: return objcomuns::StrTranHTML(field.AsString());
        case Cell::UpperEscaped: return objcomuns::StrTranHTML(UpperCase1252(field.AsString()));
        case Cell::Account: return objcomuns::FormataQuebras(field.AsString());
        // The level comes from the row's "tamanho" column, not from entry.column.
        case Cell::Indented: return Indented(row.FieldByName("tamanho").AsInt64(), field.AsString());
        case Cell::CodeAndName:
            return objcomuns::StrTranHTML(field.AsString() + " - " + row.FieldByName(entry.second).AsString());
        case Cell::Bank: return BankTitle(field.AsInt64(), row.FieldByName(entry.second).AsString());
    }
    // Reached only for a Cell value outside the enumerators, and then writes nothing.
    return {};
}

}  // namespace

bool WriteColumnTag(const fb::Query& row, std::span<const ColumnTag> table, std::string_view tag, PageSink& out) {
    for (const ColumnTag& entry : table) {
        // The first entry with a matching tag wins; a later entry with the same tag is never used.
        if (!SameTag(entry.tag, tag)) continue;
        out.Write(CellText(row, entry));
        return true;
    }
    return false;
}

void WriteRowTag(const fb::Query& row, std::span<const ColumnTag> table, std::string_view tag, PageSink& out) {
    if (!WriteColumnTag(row, table, tag, out)) out.Write(UnknownTag(tag));
}

std::string Amount(std::int64_t cents) { return objcomuns::FormatCents(cents); }

std::string Amount(objcomuns::Currency value) { return objcomuns::FormatMoney(value.TenThousandths()); }

std::string BankTitle(std::int64_t code, std::string_view name) {
    // fnLib1 keeps a longer code whole: 7 gives "007", while 1234 stays "1234".
    return objcomuns::fnLib1::StrZero(code, 3) + " - " + objcomuns::StrTranHTML(UpperCase1252(name));
}

}  // namespace receipts
