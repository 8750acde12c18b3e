#pragma once

#include <cstdint>
#include <string>

#include "firebird/fb_database.h"
#include "firebird/fb_transaction.h"

namespace testsupport {

// The four choices of the main window a generated file is valid for, as its look-ups show
// them (Windows-1252, as the database holds them).
struct MainWindowChoices {
    std::string municipio;
    std::string competencia;
    std::string documento;
    std::string orgao;

    bool operator==(const MainWindowChoices&) const = default;
};

// The lines the file generators print for a newcomer, in UTF-8.
std::string ChoicesText(const MainWindowChoices& choices);

// What the look-ups show for these codes, read from a database synchronised from the court's
// service; a code the database lacks reads "<none>".
MainWindowChoices ChoicesInDatabase(fb::Database& db, fb::Transaction& tr, std::int64_t municipio,
                                    std::int64_t competencia, std::int64_t documento, std::int64_t orgao);

}  // namespace testsupport
