// The statements of the checks, reports and look-ups, as the program writes them, run on
// the installed database: every name resolves, and the comparisons between the text and
// numeric columns of different tables (account and unit codes, bank numbers) hold on
// real rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/installed_db_session.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each test starts from the same small data set that SetUp writes through the session: a chart of
// accounts, one unit, one event, one bank account, the balances, one entry, and a payroll chain
// from header to daily allowances. The expected values in every test are derived from these rows
// together with the rows the installed database already holds.
class SchemaQueriesTest : public ::testing::Test {
  protected:
    // The order matters: the unit, chart and event exist before the balance procedures and the
    // entry refer to them, and each payroll row is written after the UG and UO codes it carries.
    void SetUp() override {
        // Chart: one synthetic account of level 1 and two analytic accounts under it.
        Exec(
            "insert into AUX_PLANOUNICO (CONTA, DESCRICAO, ANALIT, TAMANHO) values ('1', 'Ativo', "
            "'N', 1)");
        // The two analytic accounts share the prefix '1' of the synthetic account above; the trial
        // balances later group them under it by comparing the first TAMANHO characters.
        Exec(
            "insert into AUX_PLANOUNICO (CONTA, DESCRICAO, ANALIT, TAMANHO) values "
            "('111110100', 'Caixa', 'S', 9)");
        // This account gets no balance or entry, so the reports that drop all-zero rows leave it
        // out.
        Exec(
            "insert into AUX_PLANOUNICO (CONTA, DESCRICAO, ANALIT, TAMANHO) values "
            "('111110200', 'Bancos', 'S', 9)");
        // Unit 1234567 of municipality 15 is the code the entry, the balances, the bank account
        // and every payroll row point at; the payroll listing reads both its UG and UO
        // descriptions from this one row.
        Exec(
            "insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) values "
            "(15, 1234567, 'PREFEITURA', 'S')");
        // The description column is spelled DECRICAO, and the event report selects it under that
        // name.
        Exec(
            "insert into AUX_TABEVENTOS (CODIGO, DECRICAO, NATUREZA) values (1100, 'Previsao', "
            "'R')");
        // ORGAO and BANCO are written as text here, while the entry carries them as numbers; the
        // bank report joins the two with a CAST and a text comparison.
        Exec(
            "insert into AUX_CCBANCO (ORGAO, BANCO, AGENCIA, CONTA, DESCRICAO, APLICACAO) values "
            "('1234567', '1', '1234', '456789', 'Movimento', 'SIM')");
        // The value 5.00 is expected to read back as 500 from this table (see the year-end
        // divergence), the same scale as the 500 that UPD_SLDCNT stores for code 4901.
        Exec(
            "insert into E100_SLDCNT_WS (unidade,codigo,conta,valor) values "
            "('1234567',4911,'111110100',5.00)");
        // The later checks expect the two UPD_SLDCNT calls to leave two rows for this unit and
        // account in E100_SLDCNT, and an AUX_SLDCNT row with opening 500 and closing 800.
        Exec(
            "EXECUTE BLOCK AS BEGIN EXECUTE PROCEDURE UPD_SLDCNT(1234567, '111110100', '4901', "
            "500); END");
        Exec(
            "EXECUTE BLOCK AS BEGIN EXECUTE PROCEDURE UPD_SLDCNT(1234567, '111110100', '4911', "
            "800); END");
        // UPD_CONTA and the insert run in one block, so the debit of 300 on the account and the
        // entry that records it are written together. The bank report expects agency '01234' and
        // account '0045.678-9' to match the '1234' and '456789' of AUX_CCBANCO once AJUSTASTRBANCO
        // has normalised both sides.
        Exec(
            "EXECUTE BLOCK AS BEGIN EXECUTE PROCEDURE UPD_CONTA('111110100', 'D', 300, 1234567); "
            "INSERT INTO E100_REL (E100_SEQUENCIAL, E100_ORGAOUNIDADEGESTORA, E100_CODIGODACONTA, "
            "E100_OPERACAOCONTABIL, E100_VALOR, E100_CODIGODOEVENTO, E100_BANCO, E100_AGENCIA, "
            "E100_CONTACORRENTE) VALUES (1, 1234567, 111110100, 'D', 300, 1100, 1, '01234', "
            "'0045.678-9'); END");
        // Payroll: header, unit, budget unit, post, employee with a zero PIS/PASEP, payment.
        Exec(
            "insert into F000_ID (SEQUENCIAL, F000_CODMUNICIPIO, F000_CODKRV) values (1, 15, "
            "1234567)");
        // The header's CODKRV and the CODKRV of the UG and UO all equal the unit above, which the
        // final cross-checks require.
        Exec(
            "insert into F010_UG (Sequencial, F010_CODUG, F010_DESCRICAO, F010_CODKRV) values "
            "(2, 1, 'UG', 1234567)");
        Exec(
            "insert into F020_UO (F010_CODUG, Sequencial, F020_CODUO, F020_DESCRICAO, F020_CODKRV) "
            "values "
            "(1, 3, 10, 'UO', 1234567)");
        // Post 77 of type 1 is what the payment below names in F030_CODCARGO; the cargo listing
        // joins on it.
        Exec(
            "insert into F030_LOT (F010_CODUG, F020_CODUO, Sequencial, F030_CODCARGO, "
            "F030_TPCARGO) values "
            "(1, 10, 4, 77, 1)");
        // A PIS/PASEP of 0 makes this employee the one row that the zero-PIS checks must find.
        Exec(
            "insert into F040_FUN (F010_CODUG, F020_CODUO, Sequencial, F040_IDENTIFICADOR, "
            "F040_CPF, "
            "F040_NOME, F040_Sexo, F040_PISPASEP) values (1, 10, 5, 1, 12345678909, 'FULANO', 1, "
            "0)");
        // Base 100000 with 10000 of deductions gives the gross of 100000 and net of 90000 that the
        // payroll listing expects.
        Exec(
            "insert into F041_INFPAG (F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, Sequencial, "
            "F041_REMUNERACAOBASE, F041_GRATIFICACAO, F041_OUTRASREMUNERACOES, "
            "F041_TOTALDESCONTOS, "
            "F041_SITUACAO, F030_CODCARGO) values (1, 10, 1, 6, 100000, 0, 0, 10000, 1, 77)");
        Exec(
            "insert into F042_DIARIAS (F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, Sequencial, "
            "F042_VALOR) "
            "values (1, 10, 1, 7, 5000)");
        // Commit-retaining commits the fixture rows and keeps the transaction context usable for
        // the statements of the test that follows.
        session.CommitRetaining();
    }

    void Exec(const std::string& sql) { session.Exec(sql); }
    // Each cell comes back as text, and a NULL comes back as "<null>", so the expectations compare
    // strings throughout.
    Rows Run(const std::string& sql, const testsupport::InstalledDbSession::Values& values = {}) {
        return session.Rows(sql, values);
    }

    testsupport::InstalledDbSession session;
};

TEST_F(SchemaQueriesTest, WholeFileChecks) {
    // No entry is a credit, so SUM over nothing but NULLs yields NULL for vc rather than 0.
    EXPECT_EQ(
        Run("select sum(vd) vd, sum(vc) vc from (select case when a.e100_operacaocontabil = 'D' "
            "then "
            "a.e100_valor end vd, case when a.e100_operacaocontabil = 'C' then a.e100_valor end vc "
            "from (select aa.e100_codigodaconta, aa.e100_operacaocontabil, aa.e100_valor "
            "e100_valor "
            "from e100_rel aa) a) b"),
        (Rows{{"300", "<null>"}}));
    // Opening 500 + debit 300 = closing 800: consistent per account and per unit.
    EXPECT_TRUE(
        Run("select * from aux_planounico a where 1=1 and analit='S' and (coalesce(sld_final,0) - "
            "(coalesce(sld_inicial,0) + coalesce(debito,0) - coalesce(credito,0))) <> 0")
            .empty());
    // For the AUX_SLDCNT row: 500 + 300 - 0 = 800, equal to the closing, so no row is returned.
    EXPECT_TRUE(Run("select * from aux_sldcnt a where 1=1 and (coalesce(sld_final,0) - "
                    "(coalesce(sld_inicial,0) + coalesce(debito,0) - coalesce(credito,0))) <> 0")
                    .empty());
    // No account starts with 5211, so this checks only that the statement compiles and runs.
    EXPECT_NO_THROW(Run(
        "SELECT SUM(CASE WHEN E100_OPERACAOCONTABIL='D' THEN E100_VALOR ELSE E100_VALOR*-1 END) "
        "SALDO FROM E100_REL WHERE E100_CODIGODACONTA  LIKE '5211%' AND E100_CODIGODOEVENTO "
        "IN (1100,1101,1102)"));
    // The unit and the account are bound as text; the two rows are expected to be codes 4901 and
    // 4911, one from each UPD_SLDCNT call.
    EXPECT_EQ(Run("select * from e100_sldcnt where unidade = :p_unidade and conta = :p_conta order "
                  "by codigo",
                  {"1234567", "111110100"})
                  .size(),
              2u);
    // Last month's closing 5.00 (500 cents) against this month's opening 500 cents.
    const std::string transf =
        "select a.conta ,a.descricao ,coalesce(case when c.codigo=4911 then c.valor when "
        "c.codigo=4912 then "
        "c.valor*-1 else 0 end,0) saldo_final_anterior ,coalesce(case when b.codigo=4901 then "
        "b.valor when "
        "b.codigo=4902 then b.valor*-1 else 0 end,0) saldo_inicial_atual from aux_planounico a "
        "left join "
        "(select * from e100_sldcnt where codigo in (4901,4902)) b on b.conta=a.conta left join "
        "(select * "
        "from e100_sldcnt_ws where codigo in (4911,4912)) c on c.conta=a.conta and "
        "(c.unidade=b.unidade or "
        "c.unidade is null or b.unidade is null) where 1=1 and (c.codigo in (4911,4912) or "
        "b.codigo in "
        "(4901,4902)) and coalesce(case when c.codigo=4911 then c.valor when c.codigo=4912 then "
        "c.valor*-1 "
        "else 0 end,0) <> coalesce(case when b.codigo=4901 then b.valor when b.codigo=4902 then "
        "b.valor*-1 "
        "else 0 end,0) ";
    // For 111110100, code 4911 in E100_SLDCNT_WS gives +500 and code 4901 in E100_SLDCNT gives
    // +500; since the two are equal, the row is filtered out. The transf text ends in an open
    // WHERE clause followed by a space, so callers append either ORDER BY or further AND
    // conditions.
    EXPECT_TRUE(Run(transf + "order by a.conta").empty());
    EXPECT_TRUE(
        Run(transf + "and (a.conta like '52211%' or a.conta like '62211%') order by a.conta")
            .empty());
}

TEST_F(SchemaQueriesTest, MonthlyDocuments) {
    // Each account a sums the analytic accounts b whose first a.TAMANHO characters match its own;
    // account '1', with TAMANHO 1, takes in 111110100. The HAVING clause drops accounts whose sums
    // are all zero.
    const Rows balancete =
        Run("select a.conta , a.tamanho-1 tamanho , a.descricao descricao , "
            "sum(coalesce(b.sld_inicial,0)) "
            "sld_inicial , sum(coalesce(b.debito,0)) debito , sum(coalesce(b.credito,0)) credito , "
            "sum(coalesce(b.sld_final,0)) sld_final , sum(coalesce(b.sld_inicial,0) + "
            "coalesce(b.debito,0) - "
            "coalesce(b.credito,0)) sld_apurado , sum((coalesce(b.sld_inicial,0) + "
            "coalesce(b.debito,0) - "
            "coalesce(b.credito,0)) - coalesce(b.sld_final,0)) diferenca from aux_planounico a, "
            "(select * from "
            "aux_planounico where analit='S' and (sld_inicial <> 0 or debito <> 0 or credito <>0 "
            "or sld_final <> "
            "0)) b where 1=1 and substr(a.conta,1,a.tamanho)=substr(b.conta,1,a.tamanho) group by "
            "a.conta, "
            "a.tamanho-1, a.descricao having (sum(b.sld_inicial) <> 0 or sum(b.debito) <> 0 or "
            "sum(b.credito) <> 0 "
            "or sum(b.sld_final) <> 0 or sum(b.sld_inicial + b.debito - b.credito) <> 0) order by "
            "conta");
    ASSERT_EQ(balancete.size(), 2u);  // the synthetic account totals the analytic one
    // Rows are ordered by CONTA, so row 0 is account '1'; columns 3, 4 and 6 are the opening,
    // debit and closing of its only analytic account.
    EXPECT_EQ(balancete[0][3] + " " + balancete[0][4] + " " + balancete[0][6], "500 300 800");

    // The bank name comes from the installed AUX_BANCOS row whose ID casts to 1. The AUX_CCBANCO
    // subquery groups by every key column and takes MAX(DESCRICAO), so duplicate bank-account rows
    // still give one match.
    const Rows bancos = Run(
        "select a.e100_banco banco_codigo ,b.nome banco_nome ,a.e100_agencia agencia "
        ",a.e100_contacorrente "
        "contacorrente ,d.descricao ,d.aplicacao ,a.e100_codigodaconta conta_codigo ,c.descricao "
        "conta_descricao ,sum(coalesce(case when a.e100_operacaocontabil = 'D' then a.e100_valor "
        "else 0 end, "
        "0)) mov_deb ,sum(coalesce(case when a.e100_operacaocontabil = 'C' then a.e100_valor else "
        "0 end, 0)) "
        "mov_cred from e100_rel a left join aux_bancos b on cast(b.id as integer)=a.e100_banco "
        "left join "
        "(select orgao,banco,agencia,aplicacao,conta,max(descricao) descricao from aux_ccbanco "
        "group by "
        "orgao,banco,agencia,aplicacao,conta) d on cast(d.banco as integer)=a.e100_banco and "
        "(select retorno "
        "from ajustastrbanco(upper(d.agencia)))=(select retorno from "
        "ajustastrbanco(upper(a.e100_agencia))) "
        "and (select retorno from ajustastrbanco(upper(d.conta)))=(select retorno from "
        "ajustastrbanco(upper(a.e100_contacorrente))) and d.orgao=a.e100_orgaounidadegestora "
        ",aux_planounico c "
        "where 1=1 and a.e100_banco is not null and a.e100_banco <> 0 and "
        "c.conta=a.e100_codigodaconta group "
        "by a.e100_banco ,b.nome ,a.e100_agencia ,a.e100_contacorrente ,a.e100_codigodaconta "
        ",d.descricao "
        ",d.aplicacao ,c.descricao order by a.e100_banco ,b.nome ,a.e100_agencia "
        ",a.e100_contacorrente "
        ",a.e100_codigodaconta");
    ASSERT_EQ(bancos.size(), 1u);
    // Columns 1, 4, 5, 7 and 8 are the bank name, the account's description and application, the
    // ledger account's description and the debit movement.
    EXPECT_EQ(bancos[0][1] + "|" + bancos[0][4] + "|" + bancos[0][5] + "|" + bancos[0][7] + "|" +
                  bancos[0][8],
              "BANCO DO BRASIL S.A.|Movimento|SIM|Caixa|300");

    const Rows eventos =
        Run("select a.e100_codigodoevento evento_codigo ,b.decricao evento_descricao "
            ",a.e100_codigodaconta "
            "conta_codigo ,c.descricao conta_descricao ,sum(coalesce(case when "
            "a.e100_operacaocontabil = 'D' then "
            "a.e100_valor else 0 end, 0)) mov_deb ,sum(coalesce(case when a.e100_operacaocontabil "
            "= 'C' then "
            "a.e100_valor else 0 end, 0)) mov_cred from e100_rel a left join aux_tabeventos b on "
            "b.codigo=a.e100_codigodoevento ,aux_planounico c where 1=1 and a.e100_banco is not "
            "null and "
            "a.e100_banco <> 0 and c.conta=a.e100_codigodaconta group by a.e100_codigodoevento "
            ",b.decricao "
            ",a.e100_codigodaconta ,c.descricao order by a.e100_codigodoevento ,b.decricao "
            ",a.e100_codigodaconta");
    // mov_cred is "0", not "<null>", because each CASE is wrapped in COALESCE(..., 0) before the
    // SUM.
    EXPECT_EQ(eventos, (Rows{{"1100", "Previsao", "111110100", "Caixa", "300", "0"}}));

    // The balance unit is joined to AUX_ORGAO.CODORGAO; the computed balance 500 + 300 - 0 = 800
    // equals the stored closing, so the difference is 0.
    const Rows porUnidade =
        Run("select a.unidade , b.descricao , sum(coalesce(a.sld_inicial,0)) sld_inicial , "
            "sum(coalesce(a.debito,0)) debito , sum(coalesce(a.credito,0)) credito , "
            "sum(coalesce(a.sld_final,0)) "
            "sld_final , sum(coalesce(a.sld_inicial,0) + coalesce(a.debito,0) - "
            "coalesce(a.credito,0)) sld_apurado "
            ", sum((coalesce(a.sld_inicial,0) + coalesce(a.debito,0) - coalesce(a.credito,0)) - "
            "coalesce(a.sld_final,0)) diferenca from aux_sldcnt a left join aux_orgao b on "
            "a.unidade=b.codorgao "
            "where 1=1 and a.conta=:conta group by a.unidade, b.descricao order by b.descricao",
            {"111110100"});
    EXPECT_EQ(porUnidade, (Rows{{"1234567", "PREFEITURA", "500", "300", "0", "800", "800", "0"}}));
}

TEST_F(SchemaQueriesTest, YearEndAndBudgetLawDocuments) {
    // December's closing 5.00 against the declared closing 800 cents: one divergence.
    const Rows divergencias = Run(
        "select aa.unidade , aa.unidade_nome , aa.conta , aa.conta_descricao , "
        "coalesce(cc.saldo,0) "
        "saldo_final_12 , coalesce(bb.saldo,0) saldo_final_13 from (select a.codorgao unidade, "
        "a.descricao "
        "unidade_nome, b.conta, b.descricao conta_descricao from aux_orgao a, aux_planounico b "
        "where "
        "b.analit='S') aa left join (select unidade, conta, coalesce(case when codigo=4911 then "
        "valor when "
        "codigo=4912 then valor*-1 else 0 end,0) saldo from e100_sldcnt where codigo in "
        "(4911,4912)) bb on "
        "aa.unidade=bb.unidade and aa.conta=bb.conta left join (select unidade, conta, "
        "coalesce(case when "
        "codigo=4911 then valor when codigo=4912 then valor*-1 else 0 end,0) saldo from "
        "e100_sldcnt_ws where "
        "codigo in (4911,4912)) cc on aa.unidade=cc.unidade and aa.conta=cc.conta where 1=1 and "
        "coalesce(bb.saldo,0)<>coalesce(cc.saldo,0) order by aa.unidade,aa.conta");
    // Every unit is crossed with every analytic account; 111110200 has no rows in either table, so
    // both sides coalesce to 0, and only 111110100 (500 in WS against 800 under 4911) differs.
    ASSERT_EQ(divergencias.size(), 1u);
    // CONTA comes back padded to its column width, which puts three spaces before the 500 once the
    // separator is added.
    EXPECT_EQ(divergencias[0][2] + " " + divergencias[0][4] + " " + divergencias[0][5],
              "111110100   500 800");

    // Both account '1' and 111110100 carry the closing of 800 for the unit, which gives two rows.
    EXPECT_EQ(
        Run("select b.unidade , a.conta , a.tamanho-1 tamanho , a.descricao descricao , "
            "sum(coalesce(b.sld_final,0)) sld_final from aux_planounico a, (select * from "
            "aux_sldcnt where "
            "sld_final <> 0) b where 1=1 and "
            "substr(a.conta,1,a.tamanho)=substr(b.conta,1,a.tamanho) group "
            "by b.unidade, a.conta, a.tamanho-1, a.descricao having sum(b.sld_final) <> 0 order by "
            "unidade,conta")
            .size(),
        2u);
    // The unit is cast to VARCHAR(7) and cut to its first 6 characters; only the statement's
    // execution is checked.
    EXPECT_NO_THROW(
        Run("select b.e100_orgaounidadegestora codigo, o.descricao from ( select distinct "
            "substring(cast(bb.e100_orgaounidadegestora as varchar(7)) from 1 for 6) "
            "e100_orgaounidadegestora from e100_rel bb ) b left join aux_orgao o on "
            "b.e100_orgaounidadegestora = o.codorgao order by 1"));
    // The entry's single debit of 300 falls under prefix 1111 and event 1100; the credit sum stays
    // NULL because it has no ELSE and no COALESCE.
    EXPECT_EQ(
        Run("SELECT SUM(CASE WHEN E100_OPERACAOCONTABIL='D' THEN E100_VALOR END) DEBITO , SUM(CASE "
            "WHEN "
            "E100_OPERACAOCONTABIL='C' THEN E100_VALOR END) CREDITO FROM E100_REL WHERE "
            "E100_ORGAOUNIDADEGESTORA = :CODIGOUNIDADE AND E100_CODIGODACONTA  LIKE '1111%' AND "
            "E100_CODIGODOEVENTO = 1100",
            {"1234567"}),
        (Rows{{"300", "<null>"}}));
}

TEST_F(SchemaQueriesTest, PayrollListing) {
    // The count subquery counts employees of the UG and UO pair (1 here); gross is 100000 + 0 + 0
    // and net subtracts the 10000 of deductions.
    EXPECT_EQ(
        Run("select a.f010_codug codug ,o1.descricao ug ,a.f020_coduo coduo ,o2.descricao uo "
            ",(select "
            "count(*) from f040_fun aa where aa.f010_codug=a.f010_codug and "
            "aa.f020_coduo=a.f020_coduo) "
            "qte "
            ",sum(coalesce(p.f041_remuneracaobase+p.f041_gratificacao+f041_outrasremuneracoes,0)) "
            "bruto "
            ",sum(coalesce(p.f041_remuneracaobase+p.f041_gratificacao+f041_outrasremuneracoes-"
            "p.f041_totaldescontos,0)) liquido from f040_fun a left join f041_infpag p on "
            "p.f040_identificador=a.f040_identificador and p.f020_coduo=a.f020_coduo and "
            "p.f010_codug=a.f010_codug ,f010_ug b ,f020_uo c ,aux_orgao o1 ,aux_orgao o2 where 1=1 "
            "and "
            "b.f010_codug = a.f010_codug and c.f010_codug = a.f010_codug and c.f020_coduo = "
            "a.f020_coduo "
            "and o1.codorgao = b.f010_codkrv and o2.codorgao = c.f020_codkrv group by a.f010_codug "
            ",o1.descricao ,a.f020_coduo ,o2.descricao"),
        (Rows{{"1", "PREFEITURA", "10", "PREFEITURA", "1", "100000", "90000"}}));
    // The label joins the post type's description and, when the situation is non-zero, "/" and the
    // situation's description, all uppercased; both descriptions come from installed rows for code
    // 1.
    EXPECT_EQ(
        Run("select c.codtpcargo ,s.codsituacao ,upper(c.descricao||case when s.codsituacao<>0 "
            "then "
            "'/'||s.descricao else '' end) cargo_situacao ,sum(coalesce(p.f041_remuneracaobase,0)) "
            "rem_base from f041_infpag p , f030_lot l , aux_tpcargo c , aux_situacao s where 1=1 "
            "and "
            "p.f010_codug=:codug and p.f020_coduo=:coduo and p.f041_situacao=s.codsituacao and "
            "l.f030_tpcargo=c.codtpcargo and l.f030_codcargo=p.f030_codcargo and "
            "l.f020_coduo=p.f020_coduo "
            "and l.f010_codug=p.f010_codug group by c.codtpcargo ,s.codsituacao ,c.descricao||case "
            "when "
            "s.codsituacao<>0 then '/'||s.descricao else '' end order by "
            "c.codtpcargo,s.codsituacao",
            {"1", "10"}),
        (Rows{{"1", "1", "CARGO EFETIVO/ATIVO - SERVIDOR EFETIVO", "100000"}}));
    // The values follow the order in which the parameters appear in the text, :coduo before
    // :codug.
    EXPECT_EQ(Run("select sum(coalesce(d.f042_valor,0)) diarias from f042_diarias d where "
                  "d.f020_coduo=:coduo "
                  "and d.f010_codug=:codug",
                  {"10", "1"}),
              (Rows{{"5000"}}));
}

TEST_F(SchemaQueriesTest, PayrollFinalCrossChecks) {
    // The fixture writes exactly one header row, so its first cell is municipality 15; that value
    // is spliced unquoted into the three checks that follow.
    const std::string m =
        Run("SELECT F000_CodMunicipio, F000_CODKRV, Sequencial FROM F000_ID")[0][0];
    // Each of these checks lists records whose CODKRV is not a unit of that municipality; all of
    // them carry 1234567, so each comes back empty.
    EXPECT_TRUE(
        Run("SELECT F000_CodKRV, Sequencial FROM F000_ID WHERE F000_CodKRV NOT IN (SELECT CODORGAO "
            "FROM AUX_ORGAO WHERE CODMUNICIPIO = " +
            m + ")")
            .empty());
    EXPECT_TRUE(Run("SELECT F010_CodUG, F010_CODKRV, Sequencial FROM F010_UG WHERE F010_CodKRV NOT "
                    "IN (SELECT "
                    "CODORGAO FROM AUX_ORGAO WHERE CODMUNICIPIO = " +
                    m + ") ORDER BY F010_CodUG")
                    .empty());
    EXPECT_TRUE(Run("SELECT F010_CodUG, F020_CodUO, F020_CODKRV, Sequencial FROM F020_UO WHERE "
                    "F020_CodKRV NOT "
                    "IN (SELECT CODORGAO FROM AUX_ORGAO WHERE CODMUNICIPIO = " +
                    m +
                    ") ORDER BY F010_CodUG, "
                    "F020_CodUO")
                    .empty());
    // Lists other UGs that reuse unit 1234567; only UG 1 has it.
    EXPECT_TRUE(Run("SELECT F010_CodUG, F010_DESCRICAO, F010_CODKRV, Sequencial FROM F010_UG WHERE "
                    "F010_CodUG "
                    "<> 1 AND F010_CODKRV = 1234567 ORDER BY F010_CodUG")
                    .empty());
    // Stage 4: the employee with a zero PIS/PASEP paid in situation 01.
    const Rows pis = Run(
        "SELECT DISTINCT A.F040_IDENTIFICADOR, B.F040_PISPASEP, B.F040_CPF, B.F040_NOME, "
        "C.F030_TPCARGO, "
        "B.SEQUENCIAL, D.CODSITUACAO COD_SITUACAO, D.DESCRICAO DES_SITUACAO FROM F041_INFPAG A, "
        "F040_FUN B, "
        "F030_LOT C, AUX_SITUACAO D WHERE A.F041_SITUACAO BETWEEN 01 AND 26 AND B.F040_PISPASEP = "
        "0 AND "
        "A.F010_CODUG = B.F010_CODUG AND A.F020_CODUO = B.F020_CODUO AND A.F040_IDENTIFICADOR = "
        "B.F040_IDENTIFICADOR AND A.F030_CODCARGO = C.F030_CODCARGO AND A.F041_SITUACAO = "
        "D.CODSITUACAO ORDER "
        "BY B.SEQUENCIAL");
    // The situation description comes from the installed AUX_SITUACAO row for code 1.
    EXPECT_EQ(
        pis,
        (Rows{{"1", "0", "12345678909", "FULANO", "1", "5", "1", "Ativo - servidor efetivo"}}));
    // The CPF is spliced into the loop's statements as a bare number.
    const std::string cpf =
        Run("SELECT DISTINCT a.F040_CPF, b.F041_SITUACAO FROM F040_FUN a, F041_INFPAG b "
            "WHERE a.F040_IDENTIFICADOR = b.F040_IDENTIFICADOR ORDER BY a.F040_CPF")[0][0];
    // Each attribute must take a single value per CPF. F040_DTNASCIMENTO is never written, so
    // DISTINCT returns one NULL row, which still counts as one.
    for (const char* column : {"F040_PISPASEP", "F040_NOME", "F040_SEXO", "F040_DTNASCIMENTO"}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(
            Run(std::string("SELECT DISTINCT ") + column + " FROM F040_FUN WHERE F040_CPF = " + cpf)
                .size(),
            1u);
    }
    EXPECT_EQ(
        Run("SELECT SUM(F041_REMUNERACAOBASE + F041_GRATIFICACAO + F041_OUTRASREMUNERACOES) REMUN "
            "FROM "
            "F041_INFPAG WHERE F010_CODUG = 1 AND F020_CODUO = 10 AND F040_IDENTIFICADOR = 1"),
        (Rows{{"100000"}}));
    EXPECT_EQ(Run("SELECT SUM(F042_VALOR) VALOR FROM F042_DIARIAS WHERE F010_CODUG = 1 AND "
                  "F020_CODUO = 10 AND "
                  "F040_IDENTIFICADOR = 1"),
              (Rows{{"5000"}}));
    EXPECT_EQ(Run("SELECT DISTINCT F040_CPF FROM F040_FUN WHERE F040_PISPASEP = 0").size(), 1u);
    // Grouping by CPF shows that the fixture holds one employee per CPF.
    EXPECT_EQ(
        Run("SELECT F040_CPF, COUNT(*) Qde FROM F040_FUN GROUP BY F040_CPF ORDER BY F040_CPF"),
        (Rows{{"12345678909", "1"}}));
}

// The trial balances compare account prefixes with SUBSTR(text, from, to).
TEST_F(SchemaQueriesTest, SubstrTakesTheCharactersFromOnePositionToAnother) {
    // The third argument is an end position, not a length: ('abcdef', 2, 4) gives 'bcd'. An end
    // before the start, or a start past the text, gives ''. A CHAR(5) keeps its padding, so '12'
    // comes back as '12' followed by three spaces.
    EXPECT_EQ(Run("select substr('111110100', 1, 3), substr('abcdef', 2, 4), substr('abc', 2, 9), "
                  "substr('abc', 3, 2), substr('abc', 5, 9), substr(cast('12' as char(5)), 1, 5) "
                  "from rdb$database"),
              (Rows{{"111", "bcd", "bc", "", "", "12   "}}));
    // A NULL text or a NULL position makes the result NULL.
    EXPECT_EQ(Run("select substr(null, 1, 2), substr('ab', null, 2) from rdb$database"),
              (Rows{{"<null>", "<null>"}}));
}

// The look-ups of the validation rules bind every parameter as text.
TEST_F(SchemaQueriesTest, RuleLookUpsWithTextParameters) {
    // The zero-padded texts '0001234567' and '000015' are expected to find the unit written as
    // 1234567 and 15, so the comparison has to go by numeric value.
    EXPECT_EQ(Run("select a.codmunicipio, a.gestora, a.codorgao, a.descricao, a.codgestora from "
                  "aux_orgao a "
                  "where a.codorgao = :codorgao and a.codmunicipio = :codmunicipio",
                  {"0001234567", "000015"})
                  .size(),
              1u);
    EXPECT_EQ(Run("select a.codsituacao, a.descricao from aux_situacao a where a.codsituacao "
                  "=:codsituacao",
                  {"05"})
                  .size(),
              1u);
    EXPECT_EQ(
        Run("select a.codtpcargo, a.descricao from aux_tpcargo a where a.codtpcargo =:codtpcargo",
            {"01"})
            .size(),
        1u);
    // '00001', '00010' and '00077' find the post written as UG 1, UO 10 and post 77.
    EXPECT_EQ(
        Run("select F030_TPCARGO from F030_LOT where 1=1 and F010_CODUG = :cod_ug and F020_CODUO = "
            ":cod_uo and F030_CODCARGO = :cod_cargo",
            {"00001", "00010", "00077"}),
        (Rows{{"1"}}));
    EXPECT_EQ(Run("select * from aux_cargosituacao a where a.codigo = :codigo", {"0101"}).size(),
              1u);
    EXPECT_EQ(
        Run("select a.codigo, a.descricao from aux_tpgratificacaofuncao a where a.codigo =:codigo",
            {"01"})
            .size(),
        1u);
    EXPECT_EQ(
        Run("select a.codigo, a.descricao from aux_tpoutrasremuneracoes a where a.codigo =:codigo",
            {"01"})
            .size(),
        1u);
    // CONTA comes back padded with two spaces to its column width, and GRUPO, which the fixture
    // never sets, comes back NULL.
    EXPECT_EQ(Run("select a.CONTA,a.ANALIT,a.GRUPO from AUX_PLANOUNICO a where a.conta=:conta",
                  {"111110100"}),
              (Rows{{"111110100  ", "S", "<null>"}}));
    // From here on, only the execution of each statement is checked, not its rows.
    EXPECT_NO_THROW(Run("select * from AUX_FNTESPEC where CODIGO = :pCodigo", {"10000000"}));
    EXPECT_NO_THROW(Run(
        "select a.codfuncao, a.descricao from aux_funcao a where a.codfuncao =:codfuncao", {"04"}));
    EXPECT_NO_THROW(
        Run("select a.codsubfuncao, a.descricao from aux_subfuncao a where CODSUBFUNCAO =  "
            ":codsubfuncao",
            {"122"}));
    // The column is compared here with the numeric literal 61, not with a bound text.
    EXPECT_NO_THROW(
        Run("select c.codigo, c.descricao Especificacao from  AUX_FNTESPEC c where c.codigo > 61 "
            "order by 1"));
}

}  // namespace
