#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/court_stand_in.h"
#include "support/open_data_module.h"
#include "support/sql_helpers.h"
#include "ws_consumer/consumidor_ws.h"

namespace wstest {

// A data module on a fresh copy of the installed database, the court's stand-in, and a
// consumer bound to it, as the program has them after its start.
class StandInSession {
public:
    explicit StandInSession(std::vector<std::string> standInOptions = {});
    ~StandInSession();

    ws_consumer::TConsumidorWSAnalisador& Consumidor() { return *consumidor; }
    database::TPrincipalDM& Dm() { return open.dm; }
    testsupport::UiRecorder& Ui() { return open.ui; }

    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        return testsupport::SqlRows(open.dm.mainDB, open.dm.mainTM, sql);
    }
    // Every row of every support table the synchronisation writes, sorted, by table.
    std::map<std::string, std::vector<std::vector<std::string>>> SupportTables();

    testsupport::OpenDataModule open;
    testsupport::CourtStandIn standIn;
    std::unique_ptr<ws_consumer::TConsumidorWSAnalisador> consumidor;
};

// The support tables the start-up writes.
extern const std::vector<std::string> kSupportTables;

// The rows of one of the stand-in's fixture files, by column (UTF-8 texts).
std::vector<std::map<std::string, std::string>> FixtureRows(const std::string& entity);

}  // namespace wstest
