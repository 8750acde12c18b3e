/*
 * Keeps the SQL text of the data module's named queries as name and text pairs in one constant
 * table, which PrincipalDmQueries hands out whole. The checks and rules fetch entries by name,
 * such as "sqlResumoDC" or "Aux_SldCnt", then bind their colon parameters by name and open them.
 * An entry with empty text is a statement whose text is filled in at run time. Two macros build
 * shared text: the opening-against-previous-closing comparison, and one unit's sums of one
 * budget-law event under an account prefix. Both macros are undefined right after the table, so
 * neither reaches any other file.
 */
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

// The sums of one unit's entries of one budget-law event on the accounts under one prefix.
#define LOA_SOMA_DA_UNIDADE(conta, evento) \
    "SELECT SUM(CASE WHEN E100_OPERACAOCONTABIL='D' THEN E100_VALOR END) DEBITO\n" \
    ", SUM(CASE WHEN E100_OPERACAOCONTABIL='C' THEN E100_VALOR END) CREDITO\n" \
    "FROM E100_REL\n" \
    "WHERE E100_ORGAOUNIDADEGESTORA = :CODIGOUNIDADE\n" \
    "AND E100_CODIGODACONTA  LIKE '" conta "'\n" \
    "AND E100_CODIGODOEVENTO = " evento

// Macro text joins its neighbours through adjacent string literals. For example,
// LOA_SOMA_DA_UNIDADE("5211%", "1100") ends in "LIKE '5211%'\nAND E100_CODIGODOEVENTO = 1100",
// with :CODIGOUNIDADE left to bind. CHK_SLD_TRANSF_SELECT ends with a newline after its last
// condition, so the January entry can append one more "and" filter before its own "order by". In
// Aux_ChkSldFinal and Aux_ChkSldFinalUG, a row means an opening of 100 with debits of 30 and
// credits of 20 gives 110, which differs from the stored closing balance. ValidaSaldosFinais
// passes only when both queries return nothing. The sqlLOA_R_T and sqlLOA_D_T queries count debits
// as positive and credits as negative, and ValidaLOA_RP_DF compares the two sums. The
// AUX_CONFIGURACAO insert and update use positional "?" markers rather than named parameters.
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
    // The bodies viewer: the municipality's bodies, managing units before the units they
    // manage, and the bank names.
    {"Aux_Orgao3",
     "select a.codmunicipio, a.codorgao, a.descricao, a.gestora, a.codgestora, a.data_ativacao\n"
     "from aux_orgao a\nwhere a.codmunicipio = :codmunicipio\norder by a.gestora desc, a.codorgao"},
    {"aux_Banco", "SELECT *\nFROM AUX_BANCOS\nORDER BY NOME"},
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
    // The configuration row as the start-up stores it; SENHA is never written.
    {"IBUpdateAuxConfigu_Insert",
     "insert into AUX_CONFIGURACAO (ANO, AVISO, DT_ATUALIZACAO, VERSAO)\nvalues (?, ?, ?, ?)"},
    {"IBUpdateAuxConfigu_Modify",
     "update AUX_CONFIGURACAO set ANO = ?, AVISO = ?, DT_ATUALIZACAO = ?, VERSAO = ?\nwhere ANO = ?"},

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

    // The start-up synchronisation empties the period list before writing it anew; the
    // other support tables are written from their column maps (ws_consumer).
    {"QryExcluirCompet", "delete from AUX_COMPETENCIA"},

    // Report queries of the receipts and listings. The budget-law units are told apart by
    // their whole code, so that each body of the municipality shows its own name and sums.
    {"sqlLOA_UG",
     "select b.e100_orgaounidadegestora codigo, o.descricao\n"
     "  from (\n"
     "select distinct bb.e100_orgaounidadegestora\n"
     "from e100_rel bb\n"
     ") b left join aux_orgao o on b.e100_orgaounidadegestora = o.codorgao\n"
     "order by 1"},
    {"sqlLOA_R_PI",
     LOA_SOMA_DA_UNIDADE("5211%", "1100")},
    {"sqlLOA_R_FD",
     LOA_SOMA_DA_UNIDADE("5211%", "1101")},
    {"sqlLOA_R_OD",
     LOA_SOMA_DA_UNIDADE("5211%", "1102")},
    {"sqlLOA_D_DD",
     LOA_SOMA_DA_UNIDADE("52211%", "2000")},
    {"sqlMes_Balancete",
     "select a.conta\n"
     ", a.tamanho-1 tamanho\n"
     ", a.descricao descricao\n"
     ", sum(coalesce(b.sld_inicial,0)) sld_inicial\n"
     ", sum(coalesce(b.debito,0)) debito\n"
     ", sum(coalesce(b.credito,0)) credito\n"
     ", sum(coalesce(b.sld_final,0)) sld_final\n"
     ", sum(coalesce(b.sld_inicial,0) + coalesce(b.debito,0) - coalesce(b.credito,0)) sld_apurado\n"
     ", sum((coalesce(b.sld_inicial,0) + coalesce(b.debito,0) - coalesce(b.credito,0)) - coalesce(b.sld_final,0)) diferenca\n"
     "from aux_planounico a,\n"
     "(select * from aux_planounico where analit='S' and (sld_inicial <> 0 or debito <> 0 or credito <>0 or sld_final <> 0)) b\n"
     "where 1=1\n"
     "and substr(a.conta,1,a.tamanho)=substr(b.conta,1,a.tamanho)\n"
     "group by a.conta, a.tamanho-1, a.descricao\n"
     "having (sum(b.sld_inicial) <> 0\n"
     "or sum(b.debito) <> 0\n"
     "or sum(b.credito) <> 0\n"
     "or sum(b.sld_final) <> 0\n"
     "or sum(b.sld_inicial + b.debito - b.credito) <> 0)\n"
     "order by conta"},
    {"sqlMes_BalanceteUG",
     "select a.unidade\n"
     ", b.descricao\n"
     ", sum(coalesce(a.sld_inicial,0)) sld_inicial\n"
     ", sum(coalesce(a.debito,0)) debito\n"
     ", sum(coalesce(a.credito,0)) credito\n"
     ", sum(coalesce(a.sld_final,0)) sld_final\n"
     ", sum(coalesce(a.sld_inicial,0) + coalesce(a.debito,0) - coalesce(a.credito,0)) sld_apurado\n"
     ", sum((coalesce(a.sld_inicial,0) + coalesce(a.debito,0) - coalesce(a.credito,0)) - coalesce(a.sld_final,0)) diferenca\n"
     "from aux_sldcnt a\n"
     "left join aux_orgao b on a.unidade=b.codorgao\n"
     "where 1=1\n"
     "and a.conta=:conta\n"
     "group by a.unidade, b.descricao\n"
     "order by b.descricao"},
    {"sqlMes_MovBancaria",
     "select\n"
     "a.e100_banco banco_codigo\n"
     ",b.nome banco_nome\n"
     ",a.e100_agencia agencia\n"
     ",a.e100_contacorrente contacorrente\n"
     ",d.descricao\n"
     ",d.aplicacao\n"
     ",a.e100_codigodaconta conta_codigo\n"
     ",c.descricao conta_descricao\n"
     ",sum(coalesce(case when a.e100_operacaocontabil = 'D' then a.e100_valor else 0 end, 0)) mov_deb\n"
     ",sum(coalesce(case when a.e100_operacaocontabil = 'C' then a.e100_valor else 0 end, 0)) mov_cred\n"
     "from e100_rel a\n"
     "    left join aux_bancos b on cast(b.id as integer)=a.e100_banco\n"
     "    left join (select orgao,banco,agencia,aplicacao,conta,max(descricao) descricao from aux_ccbanco group by orgao,banco,agencia,aplicacao,conta) d on cast(d.banco as integer)=a.e100_banco\n"
     "                               and (select retorno from ajustastrbanco(upper(d.agencia)))=(select retorno from ajustastrbanco(upper(a.e100_agencia)))\n"
     "                               and (select retorno from ajustastrbanco(upper(d.conta)))=(select retorno from ajustastrbanco(upper(a.e100_contacorrente)))\n"
     "                               and d.orgao=a.e100_orgaounidadegestora\n"
     ",aux_planounico c\n"
     "where 1=1\n"
     "and a.e100_banco is not null\n"
     "and a.e100_banco <> 0\n"
     "and c.conta=a.e100_codigodaconta\n"
     "group by\n"
     "a.e100_banco\n"
     ",b.nome\n"
     ",a.e100_agencia\n"
     ",a.e100_contacorrente\n"
     ",a.e100_codigodaconta\n"
     ",d.descricao\n"
     ",d.aplicacao\n"
     ",c.descricao\n"
     "order by\n"
     "a.e100_banco\n"
     ",b.nome\n"
     ",a.e100_agencia\n"
     ",a.e100_contacorrente\n"
     ",a.e100_codigodaconta"},
    {"sqlMes_MovEvento",
     "select\n"
     "a.e100_codigodoevento evento_codigo\n"
     ",b.decricao evento_descricao\n"
     ",a.e100_codigodaconta conta_codigo\n"
     ",c.descricao conta_descricao\n"
     ",sum(coalesce(case when a.e100_operacaocontabil = 'D' then a.e100_valor else 0 end, 0)) mov_deb\n"
     ",sum(coalesce(case when a.e100_operacaocontabil = 'C' then a.e100_valor else 0 end, 0)) mov_cred\n"
     "from e100_rel a\n"
     "    left join aux_tabeventos b on b.codigo=a.e100_codigodoevento\n"
     ",aux_planounico c\n"
     "where 1=1\n"
     "and a.e100_banco is not null\n"
     "and a.e100_banco <> 0\n"
     "and c.conta=a.e100_codigodaconta\n"
     "group by\n"
     "a.e100_codigodoevento\n"
     ",b.decricao\n"
     ",a.e100_codigodaconta\n"
     ",c.descricao\n"
     "order by\n"
     "a.e100_codigodoevento\n"
     ",b.decricao\n"
     ",a.e100_codigodaconta"},
    {"sqlFPAG_UG",
     "select\n"
     "a.f010_codug codug\n"
     ",o1.descricao ug\n"
     ",a.f020_coduo coduo\n"
     ",o2.descricao uo\n"
     ",(select count(*) from f040_fun aa where aa.f010_codug=a.f010_codug and aa.f020_coduo=a.f020_coduo) qte\n"
     ",sum(coalesce(p.f041_remuneracaobase+p.f041_gratificacao+f041_outrasremuneracoes,0)) bruto\n"
     ",sum(coalesce(p.f041_remuneracaobase+p.f041_gratificacao+f041_outrasremuneracoes-p.f041_totaldescontos,0)) liquido\n"
     "from f040_fun a\n"
     "left join f041_infpag p\n"
     "    on p.f040_identificador=a.f040_identificador\n"
     "    and p.f020_coduo=a.f020_coduo\n"
     "    and p.f010_codug=a.f010_codug\n"
     ",f010_ug b\n"
     ",f020_uo c\n"
     ",aux_orgao o1\n"
     ",aux_orgao o2\n"
     "where 1=1\n"
     "and b.f010_codug = a.f010_codug\n"
     "and c.f010_codug = a.f010_codug\n"
     "and c.f020_coduo = a.f020_coduo\n"
     "and o1.codorgao = b.f010_codkrv\n"
     "and o2.codorgao = c.f020_codkrv\n"
     "group by\n"
     "a.f010_codug\n"
     ",o1.descricao\n"
     ",a.f020_coduo\n"
     ",o2.descricao"},
    {"sqlFPAG_CARGOSITUACAO",
     "select\n"
     "c.codtpcargo\n"
     ",s.codsituacao\n"
     ",upper(c.descricao||case when s.codsituacao<>0 then '/'||s.descricao else '' end) cargo_situacao\n"
     ",sum(coalesce(p.f041_remuneracaobase,0)) rem_base\n"
     ",sum(coalesce(p.f041_gratificacao,0)) rem_grat\n"
     ",sum(coalesce(f041_outrasremuneracoes,0)) rem_outras\n"
     ",sum(coalesce(p.f041_remuneracaobase+p.f041_gratificacao+f041_outrasremuneracoes,0)) rem_bruto\n"
     ",sum(coalesce(p.f041_totaldescontos,0)) rem_descontos\n"
     ",sum(coalesce(p.f041_remuneracaobase+p.f041_gratificacao+f041_outrasremuneracoes-p.f041_totaldescontos,0)) rem_liquido\n"
     "from f041_infpag p\n"
     ", f030_lot l\n"
     ", aux_tpcargo c\n"
     ", aux_situacao s\n"
     "where 1=1\n"
     "and p.f010_codug=:codug\n"
     "and p.f020_coduo=:coduo\n"
     "and p.f041_situacao=s.codsituacao\n"
     "and l.f030_tpcargo=c.codtpcargo\n"
     "and l.f030_codcargo=p.f030_codcargo\n"
     "and l.f020_coduo=p.f020_coduo\n"
     "and l.f010_codug=p.f010_codug\n"
     "group by\n"
     "c.codtpcargo\n"
     ",s.codsituacao\n"
     ",c.descricao||case when s.codsituacao<>0 then '/'||s.descricao else '' end\n"
     "order by c.codtpcargo,s.codsituacao"},
    {"sqlFPAG_UG_DIARIAS",
     "select sum(coalesce(d.f042_valor,0)) diarias\n"
     "from f042_diarias d\n"
     "where d.f020_coduo=:coduo\n"
     "and d.f010_codug=:codug"},
    {"Aux_ChkSldFinal13",
     "select aa.unidade\n"
     ", aa.unidade_nome\n"
     ", aa.conta\n"
     ", aa.conta_descricao\n"
     ", coalesce(cc.saldo,0) saldo_final_12\n"
     ", coalesce(bb.saldo,0) saldo_final_13\n"
     "from (select a.codorgao unidade, a.descricao unidade_nome, b.conta, b.descricao conta_descricao from aux_orgao a, aux_planounico b where b.analit='S') aa\n"
     "left join (select unidade, conta, coalesce(case when codigo=4911 then valor when codigo=4912 then valor*-1 else 0 end,0) saldo from e100_sldcnt where codigo in (4911,4912)) bb on aa.unidade=bb.unidade and aa.conta=bb.conta\n"
     "left join (select unidade, conta, coalesce(case when codigo=4911 then valor when codigo=4912 then valor*-1 else 0 end,0) saldo from e100_sldcnt_ws where codigo in (4911,4912)) cc on aa.unidade=cc.unidade and aa.conta=cc.conta\n"
     "where 1=1\n"
     "and coalesce(bb.saldo,0)<>coalesce(cc.saldo,0)\n"
     "order by aa.unidade,aa.conta"},
    {"sql13_Balancete",
     "select b.unidade\n"
     ", a.conta\n"
     ", a.tamanho-1 tamanho\n"
     ", a.descricao descricao\n"
     ", sum(coalesce(b.sld_final,0)) sld_final\n"
     "from aux_planounico a,\n"
     "(select * from aux_sldcnt where sld_final <> 0) b\n"
     "where 1=1\n"
     "and substr(a.conta,1,a.tamanho)=substr(b.conta,1,a.tamanho)\n"
     "group by b.unidade, a.conta, a.tamanho-1, a.descricao\n"
     "having sum(b.sld_final) <> 0\n"
     "order by unidade,conta"},
};

#undef CHK_SLD_TRANSF_SELECT
#undef LOA_SOMA_DA_UNIDADE

}  // namespace

// The span views the static table, so it stays valid for the whole run and lists the entries in
// the order they are written above.
std::span<const NamedSql> PrincipalDmQueries() { return kQueries; }

}  // namespace database
