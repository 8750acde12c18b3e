/*
 * Supports the consumer tests with a session object and a fixture reader. The session's
 * constructor points the global PrincipalDM at its own data module and builds a consumer aimed at
 * the standIn endpoint, and its destructor undoes both. SupportTables takes a snapshot of the
 * tables in kSupportTables, each sorted, so two snapshots compare equal whatever order the rows
 * come back in. FixtureRows parses a CSV fixture with ReadRecord and keys each cell by its
 * header's column name.
 */
#include "stand_in_session.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace wstest {

// SupportTables reads only these tables, so a table the start-up writes but that is missing here
// drops out of every before-and-after comparison.
const std::vector<std::string> kSupportTables = {
    "AUX_CONFIGURACAO", "AUX_MUNIC",     "AUX_COMPETENCIA",     "AUX_DOCUMENTO_PREST", "AUX_PLANOUNICO",
    "AUX_FUNCAO",       "AUX_SUBFUNCAO", "AUX_IDUSO",           "AUX_FNTGRUPO",        "AUX_FNTESPEC",
    "AUX_TABEVENTOS",   "AUX_TABROTEIROS", "AUX_TABROTEIROSPERM", "AUX_HISTORICOPADRAO", "AUX_TPALTORC",
    "AUX_TPDOCFIS",     "AUX_CST",       "AUX_RECEITAS",        "AUX_DESPESAS",        "AUX_ORGAO",
};

// The members are built in their declared order: open first, then standIn. That order lets the
// consumer be given the standIn's endpoint and lets PrincipalDM point at an existing data module
// before the consumer is made.
StandInSession::StandInSession(std::vector<std::string> standInOptions) : standIn(std::move(standInOptions)) {
    database::PrincipalDM = &open.dm;
    webservice::ServiceSettings settings;
    settings.endpointUrl = standIn.EndpointUrl();
    consumidor = std::make_unique<ws_consumer::TConsumidorWSAnalisador>(settings);
}

// The consumer goes first, while PrincipalDM still points at this session's module. The global
// service is then reset so the next session does not inherit it.
StandInSession::~StandInSession() {
    consumidor.reset();
    ws_consumer::servico.reset();
    database::PrincipalDM = nullptr;
}

std::map<std::string, std::vector<std::vector<std::string>>> StandInSession::SupportTables() {
    std::map<std::string, std::vector<std::vector<std::string>>> tables;
    for (const std::string& table : kSupportTables) {
        auto rows = Rows("select * from " + table);
        // The rows are sorted so the comparison ignores select order: two snapshots are equal when
        // they hold the same rows.
        std::sort(rows.begin(), rows.end());
        tables[table] = rows;
    }
    return tables;
}

namespace {

// One record of a CSV text (quotes double inner quotes and may hold line breaks).
bool ReadRecord(std::istream& in, std::vector<std::string>& cells) {
    // Returns false only when not one character could be read, which means the end of the stream;
    // a blank line still gives one empty cell.
    cells.clear();
    std::string cell;
    bool quoted = false, any = false;
    for (char c; in.get(c);) {
        any = true;
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one literal quote: the record a,"b""c"
                // reads as the cells a and b"c.
                if (in.peek() == '"') {
                    cell += static_cast<char>(in.get());
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.push_back(cell);
            cell.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            cell += c;
        }
    }
    if (!any) return false;
    // The last cell is always pushed, so a trailing comma gives a final empty cell.
    cells.push_back(cell);
    return true;
}

}  // namespace

// If the file cannot be opened, the header read fails and the result is empty.
std::vector<std::map<std::string, std::string>> FixtureRows(const std::string& entity) {
    std::ifstream in(std::string(ANALISADOR_SOURCE_DIR) + "/tools/court_service/fixtures/" + entity + ".csv");
    std::vector<std::string> header, cells;
    ReadRecord(in, header);
    std::vector<std::map<std::string, std::string>> rows;
    while (ReadRecord(in, cells)) {
        std::map<std::string, std::string> row;
        // Cells beyond the header are ignored. A record with fewer cells leaves those keys out, so
        // reading them with at() throws.
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

}  // namespace wstest
