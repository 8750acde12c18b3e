#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/memory_table.h"
#include "database/memory_tables.h"

namespace database {

// One body of the municipality as the bodies viewer reads it (Aux_Orgao3).
struct OrgaoArvoreRow {
    std::int64_t codorgao = 0;
    std::string descricao;
    std::string gestora;  // "S" managing unit, "N" managed by codgestora, "X" known only by name
    std::int64_t codgestora = 0;
    std::optional<std::chrono::year_month_day> data_ativacao;
};

// One row of AUX_BANCOS: the bank number as three-digit text and its name.
struct BancoRow {
    std::string id;
    std::string nome;
};

// Icons of the tree, as indexes into the viewer's picture list; bank nodes have none.
inline constexpr int kIconeNenhum = -1;
inline constexpr int kIconeGestora = 1;
inline constexpr int kIconeUnidade = 2;
inline constexpr int kIconeOrdenador = 3;
inline constexpr int kIconeContador = 5;

// A node of the bodies tree. Nodes are kept in the order they were added, so a parent
// always comes before its children and siblings keep their order.
struct OrgaoNode {
    static constexpr int kRaiz = -1;
    int parent = kRaiz;
    std::string text;  // Windows-1252
    int icon = kIconeNenhum;
};

// The municipality's bodies as a tree: managing units at the top, the units they manage
// below, and under the bodies their officers and accountants and the banks where the
// analysed body keeps accounts (one node per body and bank). Bodies come in the query's
// order (gestora descending, then code); a unit whose managing unit has no node, and an
// officer whose body has none, are not shown. `hoje` is the date an officer's term must
// end on to read "hoje".
std::vector<OrgaoNode> MontaArvoreOrgaos(const std::vector<OrgaoArvoreRow>& orgaos,
                                          const MemoryTable<OrdCntRow>& ordenadores_contadores,
                                          const MemoryTable<CCBancoRow>& contas, const std::vector<BancoRow>& bancos,
                                          std::chrono::year_month_day hoje);

// "dd/mm/yyyy", or empty for a date that was never given.
std::string DataTexto(const std::optional<std::chrono::year_month_day>& data);

}  // namespace database

namespace database {

class TPrincipalDM;

// The tree of the municipality `codmunicipio` from the data module: its bodies (Aux_Orgao3),
// the officers, accountants and bank accounts of the last analysis set-up (cdOrdCntQRT,
// cdCCBanco) and the bank names (aux_Banco). Both queries are closed again after reading.
std::vector<OrgaoNode> ArvoreDoMunicipio(TPrincipalDM& dm, std::string_view codmunicipio,
                                          std::chrono::year_month_day hoje);

}  // namespace database
