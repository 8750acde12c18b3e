// Rules that look a code up in the support tables.

#include <gtest/gtest.h>

#include <string>

#include "objcomuns/integer_conversion.h"
#include "support/open_data_module.h"

namespace {

// The fixture gets Exec, dm and Arquivo from OpenDataModule and adds a helper to register bodies.
class RulesLookupsTest : public ::testing::Test, protected testsupport::OpenDataModule {
protected:
    // The description is fixed, so the rows differ only in municipality, code and the managing
    // flag S, N or X.
    void AddOrgao(const char* municipio, const char* orgao, const char* gestora) {
        Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) values (?, ?, 'X', ?)",
             {municipio, orgao, gestora});
    }
};

TEST_F(RulesLookupsTest, ValidaOrgaoByManagingKindLayoutAndPeriod) {
    AddOrgao("10", "100", "S");
    AddOrgao("10", "200", "N");
    AddOrgao("10", "300", "X");
    AddOrgao("11", "400", "S");
    const struct {
        const char* orgao;
        const char* layout;
        const char* competencia;
        bool expected;
    } cases[] = {
        {"100", "BAL202500", "105", true},   // managing unit
        {"999", "BAL202500", "105", false},  // unknown body
        {"400", "BAL202500", "105", false},  // body of another municipality
        {"200", "FPG202500", "121", true},   // managed body in a payroll file
        {"200", "BAL202500", "901", true},   // managed body in a budget-law file
        {"200", "BAL202500", "105", false},  // managed body in a monthly execution file
        {"300", "FPG202500", "121", false},  // X only for the budget law
        {"300", "BAL202500", "901", true},
        {"300", "BAL202500", "113", false},
    };
    // Only bodies of the file's municipality 10 can pass, which is why body 400 of municipality 11
    // fails even with flag S.
    Arquivo().Municipio = "10";
    // Flag S passes in every case. N passes only for an FPG layout or period 901, and X only for
    // period 901, so 300 fails in FPG with 121 and in BAL with 113.
    for (const auto& c : cases) {
        Arquivo().Layout = c.layout;
        Arquivo().Competencia = c.competencia;
        EXPECT_EQ(dm.ValidaOrgao(c.orgao), c.expected) << c.orgao << " " << c.layout << " " << c.competencia;
    }
    // The lookup must leave the named query Aux_orgao inactive after use.
    EXPECT_FALSE(dm.NamedQuery("Aux_orgao").Active());
}

TEST_F(RulesLookupsTest, ValidaOrgaoUGComparesBodiesAsIntegersOnlyForPeriods4xx) {
    Arquivo().Orgao = "0000123";
    const struct {
        const char* competencia;
        const char* orgao;
        bool expected;
    } cases[] = {
        {"401", "123", true}, {"401", "0000123", true}, {"402", "124", false},
        {"105", "124", true}, {"121", "abc", true},
    };
    // Only periods starting with 4 compare against the file's body 0000123 as integers, so 123 and
    // 0000123 both equal 123 while 124 differs. Other periods accept anything, even abc.
    for (const auto& c : cases) {
        Arquivo().Competencia = c.competencia;
        EXPECT_EQ(dm.ValidaOrgaoUG(c.orgao), c.expected) << c.competencia << " " << c.orgao;
    }
    Arquivo().Competencia = "401";
    // In a 4xx period the integer conversion of abc fails and its ConvertError propagates out of
    // the rule.
    EXPECT_THROW(dm.ValidaOrgaoUG("abc"), objcomuns::ConvertError);
}

TEST_F(RulesLookupsTest, ValidaFonteTakesA9SourceAsThe1SourceOfTheSameResource) {
    Exec("insert into AUX_FNTESPEC (CODIGO, DESCRICAO) values ('15000000', 'Livres')");
    const struct {
        const char* fonte;
        bool expected;
    } cases[] = {
        {"15000000", true}, {"95000000", true}, {"25000000", false}, {"99999999", false}, {"16000000", false},
    };
    // Only 15000000 is registered, so 95000000 passes as 15000000. 99999999 becomes the
    // unregistered 19999999, and 25000000 and 16000000 are absent.
    for (const auto& c : cases) EXPECT_EQ(dm.ValidaFonte(c.fonte), c.expected) << c.fonte;
}

TEST_F(RulesLookupsTest, PayrollCodeLookupsAcceptCode00WithoutARow) {
    // Installed rows: post types 01-08, bonuses 01-05 and 99, other pay 01-09 and 99.
    const struct {
        const char* rule;
        // A pointer to member lets one table drive all three lookups, called as dm.*validate.
        bool (database::TPrincipalDM::*validate)(std::string_view);
        const char* code;
        bool expected;
    } cases[] = {
        {"TipoCargo", &database::TPrincipalDM::ValidaTipoCargo, "01", true},
        {"TipoCargo", &database::TPrincipalDM::ValidaTipoCargo, "09", false},
        {"TipoCargo", &database::TPrincipalDM::ValidaTipoCargo, "00", false},
        {"Gratificacao", &database::TPrincipalDM::ValidaFPGratificacaoFuncao, "00", true},
        {"Gratificacao", &database::TPrincipalDM::ValidaFPGratificacaoFuncao, "99", true},
        {"Gratificacao", &database::TPrincipalDM::ValidaFPGratificacaoFuncao, "06", false},
        {"Outras", &database::TPrincipalDM::ValidaFPOutrasRemuneracoes, "00", true},
        {"Outras", &database::TPrincipalDM::ValidaFPOutrasRemuneracoes, "09", true},
        {"Outras", &database::TPrincipalDM::ValidaFPOutrasRemuneracoes, "10", false},
    };
    // Code 00 passes the bonus and other-pay lookups without a row but not the post-type lookup.
    for (const auto& c : cases) EXPECT_EQ((dm.*c.validate)(c.code), c.expected) << c.rule << " " << c.code;
}

TEST_F(RulesLookupsTest, ValidaEContaAnaliticaTellsMissingAnalyticAndSynthetic) {
    Exec("insert into AUX_PLANOUNICO (CONTA, ANALIT) values ('111110101', 'S')");
    Exec("insert into AUX_PLANOUNICO (CONTA, ANALIT) values ('111110000', 'N')");
    // The result is 1 for an analytic account, 2 for a synthetic one and 0 for an account not in
    // the chart.
    EXPECT_EQ(dm.ValidaEContaAnalitica("111110101"), 1);
    EXPECT_EQ(dm.ValidaEContaAnalitica("111110000"), 2);
    EXPECT_EQ(dm.ValidaEContaAnalitica("999999999"), 0);
}

TEST_F(RulesLookupsTest, FunctionAndSubfunctionAreDemandedForExpenseEventsOnly) {
    Exec("insert into AUX_FUNCAO (CODFUNCAO, DESCRICAO) values (10, 'Saude')");
    Exec("insert into AUX_SUBFUNCAO (CODSUBFUNCAO, DESCRICAO) values (301, 'Atencao basica')");
    // Event 2000 with nature D is the only expense event, so only its function and subfunction
    // codes are checked against the tables.
    auto& despesa = dm.cdRegEventos.Append();
    despesa.Evento = 2000;
    despesa.Natureza = "D";
    auto& receita = dm.cdRegEventos.Append();
    receita.Evento = 1100;
    receita.Natureza = "C";

    const struct {
        const char* evento;
        const char* funcao;
        const char* subfuncao;
        bool expected;
    } cases[] = {
        {"2000", "10", "301", true},
        {"2000", "99", "999", false},  // expense: the codes must exist
        {"1100", "99", "999", true},   // another nature
        {"7777", "99", "999", true},   // unknown event
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dm.ValidaFuncao(c.evento, c.funcao), c.expected) << c.evento << " " << c.funcao;
        EXPECT_EQ(dm.ValidaSubFuncao(c.evento, c.subfuncao), c.expected) << c.evento << " " << c.subfuncao;
    }
}

TEST(RulesWithoutLookup, TextAndCountRules) {
    database::TPrincipalDM dm;
    const struct {
        const char* text;
        bool complemento;
        bool vagas;
    } cases[] = {
        {"", false, false},   {"   ", false, false}, {"x", true, false}, {"0", true, true},
        {"12", true, true},   {"-1", true, false},   {"1a", true, false},
    };
    // These rules need no table. The complement needs non-blank text, the vacancy total only
    // digits, so -1 and 1a fail, and both pay totals accept any text.
    for (const auto& c : cases) {
        EXPECT_EQ(dm.ValidaComplementoHistoricoPadrao(c.text), c.complemento) << "[" << c.text << "]";
        EXPECT_EQ(dm.ValidaTotalVagas(c.text), c.vagas) << "[" << c.text << "]";
        EXPECT_TRUE(dm.ValidaFPTotalGratificacaoFuncao(c.text));
        EXPECT_TRUE(dm.ValidaFPTotalOutrasRemuneracoes(c.text));
    }
}

}  // namespace
