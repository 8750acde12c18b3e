/*
 * Builds the fixture for one payroll analysis run. The constructor points the data-module and
 * error globals at this test's own objects, inserts the fixture rows through Exec, commits them,
 * fills the file-information record and pins the log clock, and the destructor puts the earlier
 * globals back. Run writes the input file and calls the root register's driver, while Exec, Count
 * and Rows use the same connection and transaction as the run.
 */
#include "fp_clean_file_run.h"

#include <fstream>

#include "firebird/fb_query.h"
#include "mod_fp/fp_modules.h"
#include "support/sql_helpers.h"

namespace fptest {

FpTree::FpTree() {
    mod_fp::CriarFP_REG000();
    mod_fp::CriarSubRegistrosFP();
}

FpTree::~FpTree() { mod_fp::LiberarModulosFP(); }

FpCleanFileRun::FpCleanFileRun()
    : previousDm_(database::PrincipalDM), previousErro_(database::ErroDM) {
    database::ArquivoDB = copy.Path().filename().string();
    dm.AbrirBanco(copy.Folder().string());
    database::PrincipalDM = &dm;
    database::ErroDM = &erro;
    testsupport::InsertFpFixtureRows(
        [this](const std::string& sql, const std::vector<std::optional<std::string>>& v) {
            Exec(sql, v);
        });
    dm.Commit();
    testsupport::SetFpInfArquivo(window.InfArquivo);

    input = copy.Folder() / "FOLHA.TXT";
    log = copy.Folder() / "ZELVANI2025_ERROS.htm";
    // A fixed clock keeps the log's time stamps the same from run to run.
    tree.Root().Relogio = [] { return analysis::LocalDateTime{2025, 2, 10, 9, 30, 0}; };
}

FpCleanFileRun::~FpCleanFileRun() {
    database::PrincipalDM = previousDm_;
    database::ErroDM = previousErro_;
}

bool FpCleanFileRun::Run(const std::string& content) {
    // Binary mode writes CR, LF and blank bytes exactly as given.
    std::ofstream(input, std::ios::binary) << content;
    return tree.Root().ProcessarArquivo(
        input.string(), log.string(), analysis::ProgressGauge::Screen(), analysis::StatusPanel(0),
        analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false, false, false);
}

void FpCleanFileRun::Exec(const std::string& sql,
                          const std::vector<std::optional<std::string>>& values) {
    testsupport::SqlExec(dm.mainDB, dm.mainTM, sql, values);
}

std::int64_t FpCleanFileRun::Count(const std::string& table) {
    return testsupport::SqlCount(dm.mainDB, dm.mainTM, table);
}

std::vector<std::vector<std::string>> FpCleanFileRun::Rows(const std::string& sql) {
    return testsupport::SqlRows(dm.mainDB, dm.mainTM, sql);
}

}  // namespace fptest
