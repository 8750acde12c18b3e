#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ws_consumer/wire_record.h"

namespace ws_consumer {

// A reply that lacks a value the table cannot do without (a document's delivery
// deadline): the synchronisation stops as for any other bad reply.
class RespostaIncompleta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value one column takes from an entry: empty for SQL NULL, or, in a column marked
// to keep its value, for "leave the stored value alone".
using ColumnValue = std::optional<std::string> (*)(const WireRecord& entry, std::string_view field);

// One column a writer fills.
struct SupportColumn {
    std::string_view column;
    std::string_view field;  // the wire field the value comes from
    ColumnValue value;
    // An update leaves the stored value when the entry gives none (an insert stores NULL).
    bool keepWhenEmpty = false;
};

// How one support table is written from the entries of one kind of reply: the entries
// are looked up by the first `keyColumns` columns; a row found is updated (the other
// columns), a missing one inserted. Texts are cut to the column's width.
struct SupportTable {
    std::string_view table;
    std::span<const SupportColumn> columns;
    std::size_t keyColumns;
    bool insertOnly = false;  // rows found are left as they are
};

// The column maps of every support table the consumer writes (support_tables.cpp).
extern const SupportTable kMunicipios;
extern const SupportTable kOrgaos;      // managing units: "S" or "N"
extern const SupportTable kOrgaosLOA;   // the general list: missing units only, "X"
extern const SupportTable kCompetencias;
extern const SupportTable kDocumentosPrestacao;
extern const SupportTable kPlanoContas;
extern const SupportTable kFuncoes;
extern const SupportTable kSubFuncoes;
extern const SupportTable kIdusos;
extern const SupportTable kGruposFonteRecurso;
extern const SupportTable kFontesRecurso;
extern const SupportTable kEventos;
extern const SupportTable kEventosPermutacao;
extern const SupportTable kEventosRoteiro;
extern const SupportTable kHistoricosPadrao;
extern const SupportTable kTiposAlteracaoOrcamentaria;
extern const SupportTable kContasReceita;
extern const SupportTable kContasDespesa;
extern const SupportTable kTiposComprovanteFiscal;
extern const SupportTable kMercadorias;

}  // namespace ws_consumer
