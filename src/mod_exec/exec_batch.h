#pragma once

#include <string_view>

#include "objcomuns/currency.h"
#include "database/inf_arquivo.h"
#include "objcomuns/register_module.h"

namespace mod_exec {

// The batch state of a budget-execution run, kept in the file-information record: the
// open batch (Lote_Id, Lote_Unidade, Lote_Data, Lote_Valor and the sums of its entries
// Lote_AcumD, Lote_AcumC) and the sums of the closed batches (Lote_TotAcumD,
// Lote_TotAcumC) that the end-of-file checks compare with the entries. A batch header 090
// closes the open batch and opens its own; the trailer 999 closes the last one. The
// entries 100 add to the open batch's sums.

// What the analysis command sets before every run: still in the balance section, no
// trailer read, no batch opened, no closed batch.
void IniciaLotes(database::TInfArquivo& arquivo);

// Closes the open batch, if one was opened in this run: compares its declared sum with the
// sums of its entries, logs a difference as an error about the record in hand (the module
// modulo: the 090 that opens the next batch, or the trailer), and adds the sums to the
// closed-batch totals whatever the outcome. The batch's fields are left as they are.
void FechaLote(database::TInfArquivo& arquivo, objcomuns::TAnalisadorRegistroPC2003& modulo);

// Opens a batch: its identifier, unit and date as their texts (cut to the record's 10, 10
// and 8 characters), its declared sum, and no entries yet.
void AbreLote(database::TInfArquivo& arquivo, std::string_view id, std::string_view unidade, std::string_view data,
              objcomuns::Currency valor);

// Whether an entry's amount can join the open batch's sum of its operation (the credits for
// "C", the debits for anything else) and the file's total of that operation without either
// overflowing.
bool CabeNasSomas(const database::TInfArquivo& arquivo, std::string_view operacao, objcomuns::Currency valor);

// Adds an entry's amount to the open batch's sum of its operation; the caller has made sure
// with CabeNasSomas that it fits.
void AcumulaNoLote(database::TInfArquivo& arquivo, std::string_view operacao, objcomuns::Currency valor);

}  // namespace mod_exec
