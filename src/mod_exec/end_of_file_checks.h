#pragma once

#include <functional>
#include <string>

namespace database {
class TPrincipalDM;
class UserInterface;
struct TInfArquivo;
}  // namespace database

namespace mod_exec {

// Writes one message to the run's logs at the given level (0 error, 1 alert, ...),
// with the driver as the record module, and counts it as the driver counts its own.
using EndOfFileLog = std::function<void(int level, const std::string& message)>;

// The number of errors logged so far in this run. Read when the no-movement question
// is considered, so errors logged by the earlier checks of this same call count too.
using ErrorCount = std::function<int()>;

// The checks that need the whole budget-execution file, run by the driver once after
// the last record of a run that ended normally: previous period's balances, opening
// balances, closing balances, debits against credits (with the one question whether
// a file without movement is declared as such), batch totals against the entries
// and, for the budget law, revenue against expense. Each failure is logged as an
// error and the next check runs; a database error raised by a check reaches the
// caller. May set DeclaradoComoSemMovimento of the file-information record.
void RunEndOfFileChecks(const EndOfFileLog& log, const ErrorCount& qdeErro,
                        database::TInfArquivo& infArquivo, database::TPrincipalDM& dm,
                        database::UserInterface& ui);

}  // namespace mod_exec
