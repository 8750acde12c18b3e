/*
 * Sets up a run of the clean budget-execution file. The constructor installs the fixture's tables
 * and wires the root's register-100 start-up to reg100.Init. RunRecords prepares the header, fills
 * the rule tables, empties the work tables and runs the rendered text.
 */
#include "exec_clean_file_run.h"

namespace exectest {

ExecCleanFileRun::ExecCleanFileRun() {
    fixture.InstalarTabelas(dm.mainDB, dm.mainTM);
    root.InitRegistro100 = [this] { reg100.Init(); };
}

bool ExecCleanFileRun::RunRecords(const std::vector<testsupport::ExecRecord>& records) {
    return RunRecords(records, fixture.Regras());
}

bool ExecCleanFileRun::RunRecords(const std::vector<testsupport::ExecRecord>& records,
                                  testsupport::RuleTablesFixture regras) {
    fixture.PrepararArquivo(window.InfArquivo);
    regras.PreencherTabelas(dm);
    // Throws, so no test runs over rows a previous run left behind.
    if (!dm.DeleteAll()) throw std::runtime_error("work tables not emptied");
    return Run(testsupport::ExecText(records));
}

std::vector<std::string> ExecCleanFileRun::Sequenciais(const std::string& tabela, const std::string& coluna) {
    // Casting to integer makes the sort numeric, so 10 comes after 9.
    return Column("select cast(" + coluna + " as integer) from " + tabela + " order by 1");
}

}  // namespace exectest
