/*
 * Describes every command of the support-table viewer: which data-module query it opens, the SQL
 * behind it, and the columns it shows with their titles and widths. Calculated columns turn a raw
 * code column into the formatted text the other screens use, and each is tied to its query by
 * name. Column layouts are static arrays, so several commands can share one. Callers walk the
 * catalogue in list order or look a command up by its action name.
 */
#include "database/tab_apoio_catalogue.h"

#include <algorithm>
#include <optional>

#include "objcomuns/account_masks.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/str_zero.h"
#include "objcomuns/text.h"

namespace database {

namespace {

using C = ColunaApoio;

// Neither column has a title, so the grid heads them with the field names.
constexpr C kMunicipio[] = {{"CODMUNICIPIO"}, {"DESCRICAO"}};
// The layout's order, not the query's, sets the column order: the formatted body code comes first
// even though the query selects the municipality first. The raw CODORGAO that the calculation
// reads is left out, so only the padded code shows, seven characters wide.
constexpr C kOrgaos[] = {{"CODORGAO_calc", "Código do Órgão"_cp, 7},
                         {"MUNICIPIO", "Município"_cp},
                         {"GESTORA", "Gestora (S/N)"},
                         {"DESCRICAO", "Nome do Órgão"_cp},
                         {"CODGESTORA", "Cód. Gestora Vinculada"_cp}};
// Each account layout shows the computed CONTA_calc in place of the raw CONTA, with its own fixed
// width: 18 characters here, 14 for revenue and 16 for expense.
constexpr C kPlano[] = {{"CONTA_calc", "Conta", 18}, {"ANALIT", "Analít(S/N)"_cp}, {"DESCRICAO", "Descrição"_cp}};
// Shows the nature before the description, the reverse of the query's order; the field name
// DECRICAO must match the column the query selects.
constexpr C kEventos[] = {
    {"CODIGO", "Evento"}, {"NATUREZA", "Class.Receita/Nat.Despesa"}, {"DECRICAO", "Descrição"_cp}};
// OBS has no title, so its header is the field name itself.
constexpr C kHP[] = {{"CODEVENTO", "Evento"}, {"CODIGO", "HP"}, {"DESCRICAO", "Descrição"_cp}, {"OBS"}};
constexpr C kReceita[] = {{"CONTA_calc", "Conta", 14}, {"ANALIT", "Analít(S/N)"_cp}, {"DESCRICAO", "Descrição"_cp}};
constexpr C kDespesa[] = {{"CONTA_calc", "Conta", 16}, {"ANALIT", "Analít(S/N)"_cp}, {"DESCRICAO", "Descrição"_cp}};
constexpr C kModLicit[] = {{"CODIGO", "Código"_cp}, {"MODELO_LICITACAO", "Modalidade"}};
// With no titles, the query's aliases CODIGO and TIPO_ALT_ORCAMENTARIA head the grid as they are.
constexpr C kTpAlt[] = {{"CODIGO"}, {"TIPO_ALT_ORCAMENTARIA"}};
constexpr C kTpDocFis[] = {{"CODTPDOCUMENTOFISCAL", "Código"_cp}, {"DESCRICAO", "Descrição"_cp}};
constexpr C kCST[] = {{"CODCST", "Código"_cp}, {"DESCRICAO", "Descrição"_cp}, {"DETALHAMENTO", "Detalhamento"}};
constexpr C kIduso[] = {{"CODIGO", "Código"_cp}, {"IDUSO", "ID USO"}};
constexpr C kGrupo[] = {{"CODIGO", "Código"_cp}, {"GRUPO", "Grupo"}};
// Only the funding-source code gets a fixed width of 10; the specification column grows with its
// text.
constexpr C kFonte[] = {{"CODIGO", "Código"_cp, 10}, {"ESPECIFICACAO", "Especificação"_cp}};
constexpr C kFuncao[] = {{"CODIGO"}, {"FUNCAO"}};
constexpr C kSubfuncao[] = {{"CODIGO"}, {"SUBFUNCAO"}};
constexpr C kTpUG[] = {{"CODIGO", "Código"_cp}, {"UNIDADE_GESTORA", "Tipo"}};
constexpr C kTpCargo[] = {{"CODTPCARGO", "Código"_cp}, {"DESCRICAO", "Descrição"_cp}};
constexpr C kSituacao[] = {{"CODSITUACAO", "Código"_cp}, {"DESCRICAO", "Descrição"_cp}};
// Shared by the bonus and other-remuneration commands, whose queries select the same two columns.
constexpr C kCodigoDescricao[] = {{"CODIGO", "Código"_cp}, {"DESCRICAO", "Descrição"_cp}};

// The list of tables shows the listed commands in this order.
const TabelaApoio kCatalogo[] = {
    {"actMunicipio", "Municípios"_cp, true, "sqlAux_munic",
     "select m.codmunicipio,m.descricao\nfrom aux_munic m\norder by 2", kMunicipio},
    {"actOrgaos", "Órgãos"_cp, false, "sqlAux_Orgao",
     "select M.DESCRICAO MUNICIPIO, O.CODORGAO, O.GESTORA, O.DESCRICAO, O.CODGESTORA\n"
     "from AUX_ORGAO O, AUX_MUNIC M\nWHERE O.CODMUNICIPIO=M.CODMUNICIPIO\norder by 1,3",
     kOrgaos},
    {"actPlano", "Plano de Contas Único"_cp, true, "sqlAux_PlanoUnico",
     "select CONTA, ANALIT, DESCRICAO\nfrom AUX_PLANOUNICO\norder by 1", kPlano, "Plano de Contas"},
    {"actEventos", "Eventos", true, "sqlAux_Eventos",
     "select CODIGO, DECRICAO, NATUREZA\nfrom AUX_TABEVENTOS\norder by 1", kEventos},
    {"actHP", "Históricos Padrão"_cp, true, "sqlAux_HP",
     "select CODEVENTO, CODIGO, DESCRICAO, OBS\nfrom AUX_HISTORICOPADRAO\norder by 1,2", kHP},
    {"actClassRec", "Classificações da Receita"_cp, true, "sqlAux_ClassRec",
     "select CONTA, DESCRICAO, ANALIT\nfrom AUX_RECEITAS\norder by 1", kReceita},
    {"actNatDesp", "Naturezas da Despesa", true, "sqlAux_NatDesp",
     "select CONTA, DESCRICAO, ANALIT\nfrom AUX_DESPESAS\norder by 1", kDespesa},
    {"actModLic", "Modalidades de Licitação"_cp, false, "sqlAux_ModLicit",
     "select m.codmodlicitacao codigo,m.descricao Modelo_licitacao\nfrom aux_modlicit m\norder by 1", kModLicit},
    {"actTpAlt", "Tipos de Alteração Orçamentária"_cp, false,
     "sqlAux_TpAltOrc",
     "Select t.codtpalteracaoorcamentaria codigo,t.descricao Tipo_Alt_Orcamentaria\nfrom aux_tpaltorc t\norder by 1",
     kTpAlt},
    {"actTpDocFis", "Tipos de Documentos Fiscais", false, "sqlAux_TpDocFis",
     "Select CODTPDOCUMENTOFISCAL, UPPER(DESCRICAO) DESCRICAO\nfrom AUX_TPDOCFIS T\norder by 1 ", kTpDocFis},
    {"actCST", "CST", false, "sqlAux_CST", "select CODCST, DESCRICAO, DETALHAMENTO \nfrom AUX_CST\norder by 1",
     kCST},
    {"actFntIDUSO", "Fontes - IDUSO", false, "sqlAux_FntIDUSO",
     "select c.codigo, c.descricao IDUSO\nfrom  AUX_IDUSO c\norder by 1", kIduso},
    {"actFntGrupo", "Fontes - Grupo", false, "sqlAux_FntGrupo",
     "select c.codigo, c.descricao Grupo\nfrom  AUX_FNTGRUPO c\norder by 1", kGrupo},
    {"actFntPrimEspec", "Fontes - Primárias Especificação"_cp, false,
     "sqlAux_FntPrimEspec",
     "select c.codigo, c.descricao Especificacao\nfrom  AUX_FNTESPEC c\nwhere c.codigo <= 61\norder by 1", {}},
    {"actFntNPrimEspec", "Fontes de Recurso", true, "sqlAux_FntNPrimEspec",
     "select c.codigo, c.descricao Especificacao\nfrom  AUX_FNTESPEC c\nwhere c.codigo > 61\norder by 1", kFonte},
    {"actFuncao", "Funções"_cp, false, "sqlAux_funcao",
     "select f.codfuncao codigo,f.descricao Funcao\nfrom aux_funcao f", kFuncao},
    {"actSubfuncao", "Subfunções"_cp, false, "sqlAux_Subfuncao",
     "Select s.codsubfuncao Codigo,s.descricao SubFuncao\nfrom aux_subfuncao s\norder by 1", kSubfuncao},
    {"actTpUG", "Tipos de Unidade Gestora", true, "sqlAux_TpUG",
     "select t.codtpunidadegestora Codigo,t.descricao Unidade_gestora\nfrom aux_tpundgest t\norder by 1", kTpUG},
    {"actTpCargo", "Tipos de Cargo", true, "sqlAux_TpCargo",
     "select CODTPCARGO, DESCRICAO\nfrom AUX_TPCARGO\norder by 1", kTpCargo},
    {"actSituacao", "Situações Funcionais"_cp, true, "sqlAux_Situacao",
     "select CODSITUACAO, DESCRICAO\nfrom AUX_SITUACAO\norder by 1", kSituacao},
    {"actGratFunc", "Tipos de Gratificação de Função"_cp, true,
     "sqlAux_GratFunc", "select CODIGO, DESCRICAO\nfrom AUX_TPGRATIFICACAOFUNCAO\norder by 1", kCodigoDescricao},
    {"actOutrasRem", "Tipos de Outras Remunerações"_cp, true,
     "sqlAux_OutrasRem", "select CODIGO, DESCRICAO\nfrom AUX_TPOUTRASREMUNERACOES\norder by 1", kCodigoDescricao},
    {"actCatFnt", "Categorias de Fonte de Recurso", false, "", "", {}},
};

// A body code with at least six digits, as every other screen shows it.
std::string CodigoOrgao(std::string_view text) {
    // Trims before parsing but returns the untouched text when it is not a whole number, so "  42"
    // becomes StrZero(42, 6) while "A1" or an empty cell stays as it came.
    const std::optional<std::int32_t> code = objcomuns::TryStrToInt(objcomuns::Trim(text));
    return code ? objcomuns::fnLib1::StrZero(*code, 6) : std::string(text);
}

// Thin wrappers that give each account formatter the plain function-pointer shape CalculoApoio
// needs: Plano for the unified chart, Receita for revenue classifications and Despesa for expense
// natures.
std::string Plano(std::string_view conta) { return objcomuns::FormataQuebras(conta); }
std::string Receita(std::string_view conta) { return objcomuns::FormataQuebrasReceita(conta); }
std::string Despesa(std::string_view conta) { return objcomuns::FormataQuebrasDespesa(conta); }

// Each entry names the query it belongs to, the computed column listed in the layouts above, and
// the raw column it reads. The query name must match a command's query text exactly, because the
// data module matches them by content.
const CalculoApoio kCalculos[] = {
    {"sqlAux_Orgao", "CODORGAO_calc", "CODORGAO", CodigoOrgao},
    {"sqlAux_PlanoUnico", "CONTA_calc", "CONTA", Plano},
    {"sqlAux_ClassRec", "CONTA_calc", "CONTA", Receita},
    {"sqlAux_NatDesp", "CONTA_calc", "CONTA", Despesa},
};

}  // namespace

// Both spans view static arrays, so they stay valid for the whole run.
std::span<const TabelaApoio> CatalogoTabApoio() { return kCatalogo; }

std::span<const CalculoApoio> CalculosTabApoio() { return kCalculos; }

// A linear scan of the catalogue that compares text, not pointers; since every action name is
// distinct, the first match is the only one.
const TabelaApoio* TabelaDaAcao(std::string_view action) {
    const auto found = std::find_if(std::begin(kCatalogo), std::end(kCatalogo),
                                    [action](const TabelaApoio& t) { return t.action == action; });
    return found == std::end(kCatalogo) ? nullptr : &*found;
}

}  // namespace database
