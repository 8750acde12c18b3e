#pragma once

#include <functional>
#include <optional>
#include <string>

#include "objcomuns/bound_statement.h"
#include "objcomuns/register_module.h"

namespace database {
class TPrincipalDM;
class TErroDM;
}  // namespace database

namespace analysis {

// How a driver logs a message about the record being stored (the driver knows which
// module the entry names).
using RecordLog = std::function<void(const std::string& Mensagem, int tipoMensagem)>;

// The storage step both drivers share: one record's statement in a transaction of its own.
//
// Starts the data module's transaction when none is active, traces "SQL -- <statement>"
// (level 2) when traceSql says the log writes that level, executes the statement with its
// values bound, commits keeping the transaction open and traces "OK . Registro Gravado ."
// (level 3). When storing fails it rolls back, keeping the transaction open, logs the failure
// at level 0 -- a database error as ErroDM translates it for ObjRegistro's record type, any
// other error as "#ERRO :" + its text -- and then, when erroSqlLevel is given, the statement
// itself at that level. The statement is shown in its literal form, rendered from the values
// bound -- and rendered only when it is shown: most records are stored and never shown.
//
// A failed record does not stop the run: only a failure to start the transaction, to roll
// back or of the translation's own look-up leaves this function.
void GravarRegistroNoBanco(database::TPrincipalDM& dm, database::TErroDM& erroDM, const objcomuns::BoundStatement& statement,
                           const objcomuns::TAnalisadorRegistroPC2003& ObjRegistro, const RecordLog& log,
                           bool traceSql, std::optional<int> erroSqlLevel);

// A record that is not stored: every message a validator left in a field, then
// "Registro Não Válido - Abortando", all at level 0.
void LogRegistroRecusado(const objcomuns::TAnalisadorRegistroPC2003& ObjRegistro, const RecordLog& log);

}  // namespace analysis
