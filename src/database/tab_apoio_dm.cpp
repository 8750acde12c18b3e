/*
 * Builds each support-table query on first request from the catalogue's SQL, attaches its
 * calculated columns, and caches it by name so later calls return the same query object.
 */
#include "database/tab_apoio_dm.h"

#include <stdexcept>

#include "database/principal_dm.h"
#include "database/tab_apoio_catalogue.h"

namespace database {

TTabApoioDM* TabApoioDM = nullptr;

fb::Query& TTabApoioDM::Query(std::string_view name) {
    if (const auto found = queries_.find(name); found != queries_.end()) return *found->second;
    const TabelaApoio* tabela = nullptr;
    for (const TabelaApoio& t : CatalogoTabApoio()) {
        // Commands without a query are skipped, and names are compared by content; the loop keeps
        // the last match.
        if (*t.query != '\0' && t.query == name) tabela = &t;
    }
    // An unknown name throws instead of creating an empty query.
    if (tabela == nullptr) throw std::invalid_argument("no support-table query " + std::string(name));

    auto query = std::make_unique<fb::Query>(dm_.mainDB, dm_.mainTM);
    query->SetSQL(tabela->sql);
    for (const CalculoApoio& calculo : CalculosTabApoio()) {
        if (calculo.query != name) continue;
        const std::string source = calculo.source;
        const auto format = calculo.format;
        query->AddCalculatedField(calculo.name, [source, format](const fb::Query::FieldReader& row) {
            return format(row(source).AsString());
        });
    }
    return *queries_.emplace(std::string(name), std::move(query)).first->second;
}

}  // namespace database
