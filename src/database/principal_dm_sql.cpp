#include "database/principal_dm_sql.h"

namespace database {
namespace {

constexpr NamedSql kQueries[] = {
    // Statement execution and scratch queries, filled at run time.
    {"sqlLocal", ""},
    {"sqlCollectInfo", ""},
    {"sqlCollectInfo2", ""},
    {"sqlTmp", ""},
    {"sqlTmp2", ""},
    {"Aux_SldCntWS_Insert", ""},

    // The stored procedure that empties the work tables before an analysis.
    {"spDeleteAll", "EXECUTE PROCEDURE DELETE_ALL"},

    // Per-body tables of the analysis set-up.
    {"Aux_CCBanco",
     "select\nORGAO\n,BANCO\n,AGENCIA\n,AGENCIA_NUM\n,AGENCIA_DV\n,CONTA\n,CONTA_NUM\n,CONTA_DV\n"
     ",DESCRICAO\n,APLICACAO\nfrom AUX_CCBANCO"},
    {"Aux_CCBanco_Delete", "delete\nfrom AUX_CCBANCO"},
    {"Aux_SldCntWS_Delete", "delete\nfrom E100_SLDCNT_WS"},
    {"Aux_OrgaoDtAtivacao",
     "  select a.data_ativacao\n  from aux_orgao a\n  where a.codorgao = :codorgao"},

    // Look-ups of the main window, opened with the database.
    {"Aux_Munic", "select *\nfrom aux_munic\norder by descricao"},
    {"AuxCompet",
     "SELECT *\nFROM AUX_COMPETENCIA \nWHERE CODIGO NOT IN (401,402,403)\nORDER BY CODIGO"},
    {"AuxDocPesq",
     "SELECT *\nFROM AUX_DOCUMENTO_PREST\nWHERE CODIGO_COMPETENCIA =:CODIGO\n"
     "AND CODIGO_DOCUMENTO>9900"},
    {"Aux_orgao4",
     "select a.codmunicipio, a.codorgao, a.descricao, a.gestora, a.codgestora, a.cnpj\n"
     "from aux_orgao a\nwhere a.codmunicipio = :codmunicipio\nand gestora = 'S'\n"
     "order by a.descricao"},

    // Other look-ups.
    {"Aux_Orgao_SelPM",
     "select a.codmunicipio, a.codorgao, a.descricao\nfrom aux_orgao a\n"
     "where a.codmunicipio = :codmunicipio\nand codorgao like '%001'\norder by a.descricao"},
    {"Aux_Orgao3", ""},
    {"aux_Banco", ""},
    {"Aux_orgao2",
     "select a.codmunicipio, a.codorgao, a.descricao, a.gestora, a.codgestora, a.cnpj, "
     "a.data_ativacao\nfrom aux_orgao a\nwhere a.codmunicipio = :codmunicipio\n"
     "order by a.descricao"},

    // Look-ups of the validation rules.
    {"Aux_orgao", ""},
    {"Aux_funcao", ""},
    {"Aux_subfuncao", ""},
    {"Aux_situacao", ""},
    {"Aux_tpcargo", ""},
    {"Aux_tpgratificacaofuncao", ""},
    {"Aux_tpoutrasremuneracoes", ""},
    {"Aux_planounico3", ""},
    {"Aux_Fonte2", ""},
    {"Aux_CargoSituacao", ""},
    {"Aux_TpCargoREG30", ""},
    {"AuxDocPrestacao", ""},
    {"AuxConfigu", ""},

    // Whole-file checks.
    {"sqlResumoDC", ""},
    {"Aux_ChkSldFinal", ""},
    {"Aux_ChkSldFinalUG", ""},
    {"sqlLOA_R_T", ""},
    {"sqlLOA_D_T", ""},
    {"Aux_SldCnt", ""},
    {"Aux_ChkSldTransf", ""},
    {"Aux_ChkSldTransfJAN", ""},

    // Support-table writers (AuxConfigu, Aux_Munic, AuxCompet, AuxDocPrestacao,
    // Aux_subfuncao and Aux_orgao2 are listed above).
    {"QryExcluirCompet", "delete from AUX_COMPETENCIA"},
    {"AuxPlano", ""},
    {"AuxFuncao", ""},
    {"Aux_Iduso", ""},
    {"Aux_GrupoFonte", ""},
    {"Aux_Fonte", ""},
    {"Aux_Eventos", ""},
    {"Aux_EventosRoteiro", ""},
    {"Aux_EventosPerm", ""},
    {"Aux_HistPadrao", ""},
    {"Aux_AltOrca", ""},
    {"Aux_Receita", ""},
    {"Aux_Despesa", ""},
    {"Aux_TipoComproFiscal", ""},
    {"Aux_Cst", ""},

    // Report queries of the receipts and listings.
    {"sqlLOA_UG", ""},
    {"sqlLOA_R_PI", ""},
    {"sqlLOA_R_FD", ""},
    {"sqlLOA_R_OD", ""},
    {"sqlLOA_D_DD", ""},
    {"sqlMes_Balancete", ""},
    {"sqlMes_BalanceteUG", ""},
    {"sqlMes_MovBancaria", ""},
    {"sqlMes_MovEvento", ""},
    {"sqlFPAG_UG", ""},
    {"sqlFPAG_CARGOSITUACAO", ""},
    {"sqlFPAG_UG_DIARIAS", ""},
    {"Aux_ChkSldFinal13", ""},
    {"sql13_Balancete", ""},
};

}  // namespace

std::span<const NamedSql> PrincipalDmQueries() { return kQueries; }

}  // namespace database
