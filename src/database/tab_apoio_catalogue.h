#pragma once

#include <span>
#include <string>
#include <string_view>

namespace database {

// One column the support-table viewer shows: the field as the query names it, its title
// (null: the field name) and its width in characters (0: as wide as its contents).
struct ColunaApoio {
    const char* field;
    const char* title = nullptr;
    int width = 0;
};

// One command of the support-table viewer: the table it shows and how. Texts are
// Windows-1252. A command without a query does nothing.
struct TabelaApoio {
    const char* action;   // the command's name, "actMunicipio"
    const char* caption;  // the grid's title while the table is shown
    bool listed;          // offered in the list of tables
    const char* query;    // the data module's query, "" for none
    const char* sql;
    std::span<const ColunaApoio> columns;  // in order; empty: every column of the query
    const char* list_caption = nullptr;    // the text in the list of tables; null: the caption

    const char* ListCaption() const { return list_caption != nullptr ? list_caption : caption; }
};

// A column computed for every row from another column of the same query.
struct CalculoApoio {
    const char* query;
    const char* name;
    const char* source;
    std::string (*format)(std::string_view source_text);
};

// Every command of the viewer, in the order of its list of tables.
std::span<const TabelaApoio> CatalogoTabApoio();
// The calculated columns of the viewer's queries.
std::span<const CalculoApoio> CalculosTabApoio();
// The command of that name; null when there is none.
const TabelaApoio* TabelaDaAcao(std::string_view action);

}  // namespace database
