#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "objcomuns/currency.h"
#include "database/memory_table.h"
#include "database/memory_tables.h"

namespace database {

// Questions an accounting entry asks of the accounting-event scripts, answered from the
// in-memory tables the analysis set-up filled (never from the database: they run for every
// entry). They walk the rows of one event from the first row found, so they rely on the
// order the set-up loads them in: by event, script ID, operation D before C, then account.
//
// Event codes are compared as the decimal text of the table's integer: the text 1100 is the
// event 1100, the text 01100 is no event. A script account was stored without its empty
// trailing levels, so it is the significant prefix of a ledger code and covers every
// account that begins with it (a synthetic account covers its sub-accounts).

// What ContaParaEvento answers when nothing covers the account.
inline constexpr std::string_view kContaSemRoteiro = "00000000000";

// The script account "X": the event accepts any account.
inline constexpr std::string_view kQualquerConta = "X";

// True when the text names the event: the decimal text of the code.
bool MesmoEvento(std::int32_t evento, std::string_view pEvento);

// The script account that covers pConta for the event and operation ("D", "C", or "X" for
// either): the first covering row in table order, as written in the script. "X" when the
// event's first row is "X"; kContaSemRoteiro when no row covers it or the event has none.
std::string ContaParaEvento(const MemoryTable<EventoRow>& cdEventos, std::string_view pEvento,
                            std::string_view pOp, std::string_view pConta);

// True when pConta is excepted for the event and the operation pOP.
bool ExisteExcessaoEvento(const MemoryTable<ExptEventoRow>& cdExptEventos, std::string_view pEvento,
                          std::string_view pOP, std::string_view pConta);

// The event's nature ("R" revenue, "D" expense), or an empty text for an unknown event.
std::string TipoEvento(const MemoryTable<RegEventoRow>& cdRegEventos, std::string_view pCodigoEvento);

// Adds one entry whose contract check failed to its event's row (created when missing):
// the value to VALORACU, one to QDEACU. The supplier and the contract are not kept.
void AcuErrContratos(MemoryTable<RegErrContratoRow>& cdRegErrContratos, std::int32_t pEvento,
                     std::string_view pFornecedor, std::string_view pContrato, objcomuns::Currency pValor);

}  // namespace database
