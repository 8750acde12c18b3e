#pragma once

#include <string>
#include <vector>

#include "exec_run.h"
#include "mod_exec/exec_reg080.h"
#include "mod_exec/exec_reg090.h"
#include "mod_exec/exec_reg100.h"
#include "mod_exec/exec_reg999.h"
#include "support/exec_file_generator.h"
#include "support/exec_fixture.h"

namespace exectest {

// A run of the whole budget-execution tree -- the header with the balance, batch header,
// entry and trailer registers under it, in that order -- on a database holding the
// clean-file fixture's support rows.
class ExecCleanFileRun : public ExecRun {
protected:
    ExecCleanFileRun();

    // Runs the records as the analysis command does: the header data of the chosen file
    // and the state before a run set, the rule tables filled (the fixture's, unless a test
    // gives its own), the work tables emptied.
    bool RunRecords(const std::vector<testsupport::ExecRecord>& records);
    bool RunRecords(const std::vector<testsupport::ExecRecord>& records, testsupport::RuleTablesFixture regras);

    // The sequentials stored in a work table, in order.
    std::vector<std::string> Sequenciais(const std::string& tabela, const std::string& coluna);

    database::TInfArquivo& Arquivo() { return window.InfArquivo; }

    testsupport::ExecFixture fixture;
    mod_exec::TEXEC_REG080 reg080{root};
    mod_exec::TEXEC_REG090 reg090{root};
    mod_exec::Texec_reg100 reg100{root};
    mod_exec::TEXEC_REG999 reg999{root};
};

}  // namespace exectest
