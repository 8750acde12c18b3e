/*
 * Defines each support table's column map: for every column, the wire field it reads and the
 * function that turns an entry into the text stored there. A value function returns an empty value
 * for NULL, and in a keepWhenEmpty column that keeps the stored value on update. kOrgaos and
 * kOrgaosLOA both write AUX_ORGAO on the same two keys; the LOA map is insert-only and puts "X" in
 * GESTORA, so it adds units without touching those already stored. kCodigoDescricao serves
 * AUX_IDUSO, AUX_FNTGRUPO and AUX_FNTESPEC.
 */
#include "ws_consumer/support_table.h"

#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace ws_consumer {
namespace {

using Value = std::optional<std::string>;

// Passes the field through unchanged; an absent field stays absent.
Value Texto(const WireRecord& e, std::string_view f) { return e.Get(f); }

Value Aparado(const WireRecord& e, std::string_view f) {
    const Value v = e.Get(f);
    // Trims the text but keeps absence, so an absent field stays NULL while one of only blanks
    // becomes empty text.
    return v ? Value(objcomuns::Trim(*v)) : std::nullopt;
}

// A code the service sends as text, stored in an integer column: it must read as one.
Value InteiroDeTexto(const WireRecord& e, std::string_view f) {
    // An absent field is converted from empty text rather than left NULL, so this column is always
    // given a value.
    return std::to_string(objcomuns::StrToInt(e.Get(f).value_or("")));
}

// The day of a date or date-time value ("2025-03-10", "2025-03-10T08:00:00-03:00").
Value Data(const WireRecord& e, std::string_view f) {
    const Value v = e.Get(f);
    // substr keeps the first ten characters, the date part; a shorter text is kept whole.
    return v ? Value(v->substr(0, 10)) : std::nullopt;
}

Value DataObrigatoria(const WireRecord& e, std::string_view f) {
    // An absent deadline throws RespostaIncompleta before the row is written, instead of storing
    // NULL.
    if (!e.Get(f)) throw RespostaIncompleta("O serviço não enviou o campo "_cp + std::string(f));
    return Data(e, f);
}

// A unit's activation date is a help, not a requirement: one that is absent or not a
// date leaves the stored one.
Value DataSeValida(const WireRecord& e, std::string_view f) {
    const Value data = Data(e, f);
    // Only the length and the two dashes are checked, so "2025-13-99" passes, while "10/03/2025"
    // gives empty and, through keepWhenEmpty, keeps the stored date.
    if (!data || data->size() != 10 || (*data)[4] != '-' || (*data)[7] != '-') return std::nullopt;
    return data;
}

Value DescricaoCompetencia(const WireRecord& e, std::string_view f) {
    const Value descricao = e.Get(f);
    // Only the exact text "1" in inHomologacao adds the suffix; an absent description then reads
    // as empty text in front of it.
    if (e.Get("inHomologacao") != "1") return descricao;
    return descricao.value_or("") + " (EM HOMOLOGAÇÃO)"_cp;
}

// A unit of the managing-unit list answers for itself when it names no managing unit.
std::string CodigoGestora(const WireRecord& e) { return objcomuns::Trim(e.Get("codigoZelvaniGestora").value_or("")); }

// The trimmed code decides, so a code of only blanks also counts as naming no managing unit.
Value Gestora(const WireRecord& e, std::string_view) { return CodigoGestora(e).empty() ? "S" : "N"; }

Value CodGestora(const WireRecord& e, std::string_view) {
    const std::string codigo = CodigoGestora(e);
    if (codigo.empty()) return std::nullopt;
    // A unit without a managing unit gets NULL, which keepWhenEmpty turns into keeping the stored
    // code on update.
    return std::to_string(objcomuns::StrToInt(codigo));
}

// Only a managing unit carries its own CNPJ; the header check finds bodies by it.
Value CnpjGestora(const WireRecord& e, std::string_view f) {
    // Other units get NULL here, and the column's keepWhenEmpty keeps whatever CNPJ is stored.
    return CodigoGestora(e).empty() ? e.Get(f) : std::nullopt;
}

// The field name is unused, which is why its map entry names no field.
Value SoNoOrcamento(const WireRecord&, std::string_view) { return "X"; }

constexpr SupportColumn kMunicipioColunas[] = {
    {"CODMUNICIPIO", "codigoIBGE", InteiroDeTexto},
    {"DESCRICAO", "nome", Texto},
};

// Keyed on municipality and unit code; DATA_ATIVACAO, CODGESTORA and CNPJ keep their stored values
// when the entry gives none.
constexpr SupportColumn kOrgaoColunas[] = {
    {"CODMUNICIPIO", "codigoMunicipio", InteiroDeTexto},
    {"CODORGAO", "codigoZelvani", InteiroDeTexto},
    {"DESCRICAO", "nome", Texto},
    {"DATA_ATIVACAO", "dataAtivacao", DataSeValida, true},
    {"GESTORA", "codigoZelvaniGestora", Gestora},
    {"CODGESTORA", "codigoZelvaniGestora", CodGestora, true},
    {"CNPJ", "cnpj", CnpjGestora, true},
};

// Used with insertOnly, so these values only reach units whose key was not already stored.
constexpr SupportColumn kOrgaoLOAColunas[] = {
    {"CODMUNICIPIO", "codigoMunicipio", InteiroDeTexto},
    {"CODORGAO", "codigoZelvani", InteiroDeTexto},
    {"DESCRICAO", "nome", Texto},
    {"GESTORA", "", SoNoOrcamento},
};

// HOMOLOGACAO stores the raw flag, while DESCRICAO takes its suffix from the same field.
constexpr SupportColumn kCompetenciaColunas[] = {
    {"CODIGO", "codigo", Texto},
    {"DESCRICAO", "descricao", DescricaoCompetencia},
    {"HOMOLOGACAO", "inHomologacao", Texto},
};

// Keyed on competence and document code; only the delivery deadlines are required, and the
// movement dates may be NULL.
constexpr SupportColumn kDocumentoColunas[] = {
    {"CODIGO_COMPETENCIA", "codigoCompetencia", Texto},
    {"CODIGO_DOCUMENTO", "codigoDocumento", Texto},
    {"DESCRICAO", "descricao", Texto},
    {"DT_INICIO_PRAZO_ENTREGA", "dataInicioPrazoEntrega", DataObrigatoria},
    {"DT_FIM_PRAZO_ENTREGA", "dataTerminoPrazoEntrega", DataObrigatoria},
    {"DT_INICIO_MOVIMENTACAO", "dataInicioMovimentacao", Data},
    {"DT_FIM_MOVIMENTACAO", "dataTerminoMovimentacao", Data},
    {"VERSAO", "versaoSoftware", Texto},
    {"AVISO", "aviso", Texto},
};

// GRUPO, DEBITO, CREDITO, OBRIGATORIO and the running balances are not the service's.
constexpr SupportColumn kPlanoContaColunas[] = {
    {"CONTA", "contaSemMascara", Aparado},
    {"DESCRICAO", "titulo", Texto},
    {"FUNCAO", "funcao", Texto},
    {"SINAL", "sinal", Texto},
    {"ANALIT", "escritura", Texto},
    {"TAMANHO", "tamanho", Texto},
};

constexpr SupportColumn kFuncaoColunas[] = {{"CODFUNCAO", "codigo", Texto}, {"DESCRICAO", "descricao", Texto}};
constexpr SupportColumn kSubFuncaoColunas[] = {{"CODSUBFUNCAO", "codigo", Texto}, {"DESCRICAO", "descricao", Texto}};
// Usage identifiers, groups of sources, sources (64-bit codes kept as decimal text),
// budget alteration types and fiscal document types share one shape.
constexpr SupportColumn kCodigoDescricao[] = {{"CODIGO", "codigo", Texto}, {"DESCRICAO", "descricao", Texto}};

constexpr SupportColumn kEventoColunas[] = {
    {"CODIGO", "codigo", Texto},
    {"DECRICAO", "descricao", Texto},
    {"NATUREZA", "natureza", Texto},
};

constexpr SupportColumn kPermutacaoColunas[] = {
    {"EVENTO", "codigoEvento", Texto},
    {"PERMEVENTO", "permevento", Texto},
    {"EXTORNO", "estorno", Texto},
};

// The first four columns form the key, which leaves EXCESSOES as the only column the update sets.
constexpr SupportColumn kRoteiroColunas[] = {
    {"EVENTO", "codigoEvento", Texto},
    {"ID", "subEvento", Texto},
    {"OP", "tipoOperacao", Texto},
    {"CONTA", "planoConta", Texto},
    {"EXCESSOES", "excessoes", Texto},
};

// Keyed on code and event code.
constexpr SupportColumn kHistoricoColunas[] = {
    {"CODIGO", "codigo", Texto},
    {"CODEVENTO", "codigoEvento", Texto},
    {"DESCRICAO", "descricao", Texto},
    {"OBS", "obs", Texto},
};

constexpr SupportColumn kAlteracaoColunas[] = {
    {"CODTPALTERACAOORCAMENTARIA", "codigo", Texto},
    {"DESCRICAO", "descricao", Texto},
};

// Shared by the revenue and expense account tables.
constexpr SupportColumn kClassificacaoColunas[] = {
    {"CONTA", "codigo", Texto},
    {"DESCRICAO", "descricao", Texto},
    {"ANALIT", "analitico", Texto},
};

constexpr SupportColumn kComprovanteColunas[] = {
    {"CODTPDOCUMENTOFISCAL", "codigo", Texto},
    {"DESCRICAO", "descricao", Texto},
};

constexpr SupportColumn kMercadoriaColunas[] = {
    {"CODCST", "codigo", Texto},
    {"DESCRICAO", "descricao", Texto},
    {"DETALHAMENTO", "detalhamento", Texto},
};

}  // namespace

// The third value is keyColumns, the number of leading map entries that form the key.
const SupportTable kMunicipios{"AUX_MUNIC", kMunicipioColunas, 1};
const SupportTable kOrgaos{"AUX_ORGAO", kOrgaoColunas, 2};
// Same table and keys as kOrgaos, but insertOnly, so a unit already stored is never overwritten
// from the general list.
const SupportTable kOrgaosLOA{"AUX_ORGAO", kOrgaoLOAColunas, 2, true};
const SupportTable kCompetencias{"AUX_COMPETENCIA", kCompetenciaColunas, 1};
const SupportTable kDocumentosPrestacao{"AUX_DOCUMENTO_PREST", kDocumentoColunas, 2};
const SupportTable kPlanoContas{"AUX_PLANOUNICO", kPlanoContaColunas, 1};
const SupportTable kFuncoes{"AUX_FUNCAO", kFuncaoColunas, 1};
const SupportTable kSubFuncoes{"AUX_SUBFUNCAO", kSubFuncaoColunas, 1};
const SupportTable kIdusos{"AUX_IDUSO", kCodigoDescricao, 1};
const SupportTable kGruposFonteRecurso{"AUX_FNTGRUPO", kCodigoDescricao, 1};
const SupportTable kFontesRecurso{"AUX_FNTESPEC", kCodigoDescricao, 1};
const SupportTable kEventos{"AUX_TABEVENTOS", kEventoColunas, 1};
const SupportTable kEventosPermutacao{"AUX_TABROTEIROSPERM", kPermutacaoColunas, 2};
// Four key columns match the four leading entries of kRoteiroColunas.
const SupportTable kEventosRoteiro{"AUX_TABROTEIROS", kRoteiroColunas, 4};
const SupportTable kHistoricosPadrao{"AUX_HISTORICOPADRAO", kHistoricoColunas, 2};
const SupportTable kTiposAlteracaoOrcamentaria{"AUX_TPALTORC", kAlteracaoColunas, 1};
const SupportTable kContasReceita{"AUX_RECEITAS", kClassificacaoColunas, 1};
const SupportTable kContasDespesa{"AUX_DESPESAS", kClassificacaoColunas, 1};
const SupportTable kTiposComprovanteFiscal{"AUX_TPDOCFIS", kComprovanteColunas, 1};
const SupportTable kMercadorias{"AUX_CST", kMercadoriaColunas, 1};

}  // namespace ws_consumer
