/*
 * Reads what each of the main window's four look-ups would show for the given codes, using one
 * query per look-up, and formats such choices for a person to read. The codes are written into the
 * SQL as decimal numbers rather than bound.
 */
#include "support/main_window_choices.h"

#include <vector>

#include "database/principal_dm.h"
#include "objcomuns/cp1252.h"
#include "support/sql_helpers.h"

namespace testsupport {
namespace {

std::string Unica(fb::Database& db, fb::Transaction& tr, const std::string& sql) {
    const std::vector<std::string> linhas = SqlColumn(db, tr, sql);
    return linhas.size() == 1 ? linhas.front() : "<none>";
}

}  // namespace

std::string ChoicesText(const MainWindowChoices& choices) {
    // The database text is Windows-1252, so each value is converted to UTF-8 before it is joined
    // to the UTF-8 labels.
    return "choices in the main window:\n"
           "  Município    " + objcomuns::cp1252::ToUtf8(choices.municipio) + "\n"
           "  Competência  " + objcomuns::cp1252::ToUtf8(choices.competencia) + "\n"
           "  Documento    " + objcomuns::cp1252::ToUtf8(choices.documento) + "\n"
           "  Órgão        " + objcomuns::cp1252::ToUtf8(choices.orgao) + "\n";
}

MainWindowChoices ChoicesInDatabase(fb::Database& db, fb::Transaction& tr, std::int64_t municipio,
                                    std::int64_t competencia, std::int64_t documento, std::int64_t orgao) {
    using database::TPrincipalDM;
    const std::string m = std::to_string(municipio), c = std::to_string(competencia);
    // The municipality and body descriptions go through calcDESCRICAO together with their codes,
    // while the competência and document descriptions are used as stored.
    return {
        TPrincipalDM::calcDESCRICAO(Unica(db, tr, "select DESCRICAO from AUX_MUNIC where CODMUNICIPIO = " + m), municipio),
        Unica(db, tr, "select DESCRICAO from AUX_COMPETENCIA where CODIGO = " + c),
        Unica(db, tr, "select DESCRICAO from AUX_DOCUMENTO_PREST where CODIGO_DOCUMENTO = " + std::to_string(documento) +
                          " and CODIGO_COMPETENCIA = " + c),
        // The body look-up lists the municipality's managing bodies only.
        TPrincipalDM::calcDESCRICAO(Unica(db, tr, "select DESCRICAO from AUX_ORGAO where CODMUNICIPIO = " + m +
                                                      " and CODORGAO = " + std::to_string(orgao) + " and GESTORA = 'S'"),
                                    orgao),
    };
}

}  // namespace testsupport
