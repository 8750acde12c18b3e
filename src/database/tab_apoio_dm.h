#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "firebird/fb_query.h"

namespace database {

class TPrincipalDM;

// The support-table viewer's data module: one query per table of its catalogue, run on
// the database module's connection and transaction, with the calculated columns. It only
// reads; the viewer opens its queries.
class TTabApoioDM {
public:
    explicit TTabApoioDM(TPrincipalDM& dm) : dm_(dm) {}

    // The query of that name (sqlAux_munic, ...), made with its text and calculated
    // columns the first time; std::invalid_argument for a name the catalogue lacks.
    fb::Query& Query(std::string_view name);

private:
    TPrincipalDM& dm_;
    std::map<std::string, std::unique_ptr<fb::Query>, std::less<>> queries_;
};

// Created at start-up, after the receipts; null before.
extern TTabApoioDM* TabApoioDM;

}  // namespace database
