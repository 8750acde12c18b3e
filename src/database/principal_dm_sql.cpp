#include "database/principal_dm_sql.h"

namespace database {
namespace {

// Accounts whose previous closing balance differs from this period's opening balance; the
// January variant compares only the two account families carried over from the budget law.
#define CHK_SLD_TRANSF_SELECT \
    "select a.conta\n,a.descricao\n" \
    ",coalesce(case when c.codigo=4911 then c.valor when c.codigo=4912 then c.valor*-1 else 0 end,0) saldo_final_anterior\n" \
    ",coalesce(case when b.codigo=4901 then b.valor when b.codigo=4902 then b.valor*-1 else 0 end,0) saldo_inicial_atual\n" \
    "from aux_planounico a\n" \
    "left join (select * from e100_sldcnt where codigo in (4901,4902)) b on b.conta=a.conta\n" \
    "left join (select * from e100_sldcnt_ws where codigo in (4911,4912)) c on c.conta=a.conta and (c.unidade=b.unidade or c.unidade is null or b.unidade is null)\n" \
    "where 1=1\nand (c.codigo in (4911,4912) or b.codigo in (4901,4902))\n" \
    "and coalesce(case when c.codigo=4911 then c.valor when c.codigo=4912 then c.valor*-1 else 0 end,0) <> coalesce(case when b.codigo=4901 then b.valor when b.codigo=4902 then b.valor*-1 else 0 end,0)\n"

constexpr NamedSql kQueries[] = {
    // Statement execution and scratch queries, filled at run time.
    {"sqlLocal", ""},
    {"sqlCollectInfo", ""},
    {"sqlCollectInfo2", ""},
    {"sqlTmp", ""},
    {"sqlTmp2", ""},
    // Text set by the set-up from the statement it binds.
    {"Aux_SldCntWS_Insert", ""},

    // The stored procedure that empties the work tables before an analysis.
    {"spDeleteAll", "EXECUTE PROCEDURE DELETE_ALL"},

    // Per-body tables of the analysis set-up.
    {"Aux_CCBanco",
     "select\nORGAO\n,BANCO\n,AGENCIA\n,AGENCIA_NUM\n,AGENCIA_DV\n,CONTA\n,CONTA_NUM\n,CONTA_DV\n"
     ",DESCRICAO\n,APLICACAO\nfrom AUX_CCBANCO"},
    // The insert statement through which the set-up posts each AUX_CCBANCO row.
    {"IBUpdateCCBanco",
     "insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, AGENCIA_NUM, AGENCIA_DV, CONTA, CONTA_NUM, "
     "CONTA_DV, DESCRICAO, APLICACAO)\nvalues (:ORGAO, :BANCO, :AGENCIA, :AGENCIA_NUM, "
     ":AGENCIA_DV, :CONTA, :CONTA_NUM, :CONTA_DV, :DESCRICAO, :APLICACAO)"},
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
    {"Aux_orgao",
     "select a.codmunicipio, a.gestora, a.codorgao, a.descricao, a.codgestora\n"
     "from aux_orgao a\nwhere a.codorgao = :codorgao\nand a.codmunicipio = :codmunicipio"},
    {"Aux_funcao",
     "select a.codfuncao, a.descricao\nfrom aux_funcao a\nwhere a.codfuncao =:codfuncao"},
    {"Aux_subfuncao",
     "select a.codsubfuncao, a.descricao\nfrom aux_subfuncao a\n"
     "where CODSUBFUNCAO =  :codsubfuncao"},
    {"Aux_situacao",
     "select a.codsituacao, a.descricao\nfrom aux_situacao a\n"
     "where a.codsituacao =:codsituacao"},
    {"Aux_tpcargo",
     "select a.codtpcargo, a.descricao\nfrom aux_tpcargo a\nwhere a.codtpcargo =:codtpcargo"},
    {"Aux_tpgratificacaofuncao",
     "select a.codigo, a.descricao\nfrom aux_tpgratificacaofuncao a\nwhere a.codigo =:codigo"},
    {"Aux_tpoutrasremuneracoes",
     "select a.codigo, a.descricao\nfrom aux_tpoutrasremuneracoes a\nwhere a.codigo =:codigo"},
    {"Aux_planounico3",
     "select a.CONTA,a.ANALIT,a.GRUPO\nfrom AUX_PLANOUNICO a\nwhere a.conta=:conta"},
    {"Aux_Fonte2",
     "select *\nfrom AUX_FNTESPEC\nwhere CODIGO = :pCodigo"},
    {"Aux_CargoSituacao",
     "select *\nfrom aux_cargosituacao a\nwhere a.codigo = :codigo"},
    {"Aux_TpCargoREG30",
     "select F030_TPCARGO\nfrom F030_LOT\nwhere 1=1\nand F010_CODUG = :cod_ug\n"
     "and F020_CODUO = :cod_uo\nand F030_CODCARGO = :cod_cargo"},
    {"AuxDocPrestacao",
     "SELECT *\nFROM AUX_DOCUMENTO_PREST"},
    {"AuxConfigu",
     "SELECT ANO, AVISO, DT_ATUALIZACAO,VERSAO,SENHA\nFROM AUX_CONFIGURACAO"},

    // Whole-file checks.
    {"sqlResumoDC",
     "select sum(vd) vd, sum(vc) vc\nfrom\n(\n"
     "select case when a.e100_operacaocontabil = 'D' then\na.e100_valor\nend vd,\n"
     "case when a.e100_operacaocontabil = 'C' then\na.e100_valor\nend vc\nfrom (\n"
     "select aa.e100_codigodaconta,\naa.e100_operacaocontabil,\naa.e100_valor e100_valor\n"
     "from e100_rel aa\n) a\n) b"},
    {"Aux_ChkSldFinal",
     "select *\nfrom aux_planounico a\nwhere 1=1\nand analit='S'\n"
     "and (coalesce(sld_final,0) - (coalesce(sld_inicial,0) + coalesce(debito,0) - coalesce(credito,0))) <> 0"},
    {"Aux_ChkSldFinalUG",
     "select *\nfrom aux_sldcnt a\nwhere 1=1\n"
     "and (coalesce(sld_final,0) - (coalesce(sld_inicial,0) + coalesce(debito,0) - coalesce(credito,0))) <> 0"},
    {"sqlLOA_R_T",
     "SELECT SUM(CASE WHEN E100_OPERACAOCONTABIL='D' THEN E100_VALOR ELSE E100_VALOR*-1 END) SALDO\n"
     "FROM E100_REL\nWHERE E100_CODIGODACONTA  LIKE '5211%'\n"
     "AND E100_CODIGODOEVENTO IN (1100,1101,1102)"},
    {"sqlLOA_D_T",
     "SELECT SUM(CASE WHEN E100_OPERACAOCONTABIL='D' THEN E100_VALOR ELSE E100_VALOR*-1 END) SALDO\n"
     "FROM E100_REL\nWHERE E100_CODIGODACONTA  LIKE '52211%'\nAND E100_CODIGODOEVENTO = 2000"},
    {"Aux_SldCnt",
     "select *\nfrom e100_sldcnt\nwhere unidade = :p_unidade\nand conta = :p_conta"},
    {"Aux_ChkSldTransf", CHK_SLD_TRANSF_SELECT "order by a.conta"},
    {"Aux_ChkSldTransfJAN",
     CHK_SLD_TRANSF_SELECT "and (a.conta like '52211%' or a.conta like '62211%')\norder by a.conta"},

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

#undef CHK_SLD_TRANSF_SELECT

}  // namespace

std::span<const NamedSql> PrincipalDmQueries() { return kQueries; }

}  // namespace database
