// The bodies of a municipality fetched from the stand-in: managing units "S", units under
// another "N", units known only from the general list "X".

#include <gtest/gtest.h>

#include <functional>

#include "objcomuns/cp1252.h"
#include "stand_in_session.h"
#include "support/court_world.h"
#include "webservice/service_errors.h"

namespace {

using testsupport::UiRecorder;
using Rows = std::vector<std::vector<std::string>>;

const std::string kSemOrgaos =
    "O município selecionado não possui órgãos ativos no ORIVEX do KRV/QV para este exercício"_cp;

// The stand-in's shipped world with its managing-unit file passed through `muda`.
struct MundoAlterado : testsupport::CourtWorld {
    explicit MundoAlterado(const std::function<std::string(const std::string&)>& muda) {
        Muda("unidadeGestora", muda);
    }
};

// The text of a line with `de` replaced by `para` when the line begins with `inicio`.
std::string Troca(const std::string& linha, const std::string& inicio, const std::string& de, const std::string& para) {
    const std::size_t onde = linha.find(de);
    if (!linha.starts_with(inicio) || onde == std::string::npos) return linha;
    return linha.substr(0, onde) + para + linha.substr(onde + de.size());
}

TEST(Bodies, EachListMarksTheUnitsItBringsAndTheLookUpShowsTheManagingUnits) {
    wstest::StandInSession session;
    const auto gestoras = session.Consumidor().buscaOrgao(2025, 15, true);
    ASSERT_TRUE(gestoras);
    EXPECT_EQ(gestoras->Count(), 4u);
    EXPECT_EQ(session.Rows("select codorgao, gestora, codgestora, cnpj, data_ativacao from aux_orgao order by 1"),
              (Rows{{"1234", "S", "<null>", "11222333000181", "01/01/2001"},
                    {"1235", "S", "<null>", "11222333000262", "01/01/2001"},
                    {"1236", "N", "1234", "<null>", "<null>"},
                    {"1237", "X", "<null>", "<null>", "<null>"},
                    {"15001", "S", "<null>", "11222333000343", "01/01/2001"}}));
    std::vector<std::string> lookup;
    for (fb::Query& q = session.Dm().NamedQuery("Aux_orgao4"); !q.Eof(); q.Next()) {
        lookup.push_back(q.FieldByName("CODORGAO").AsString());
    }
    EXPECT_EQ(lookup, (std::vector<std::string>{"1235", "15001", "1234"}));  // by description
    EXPECT_TRUE(session.Ui().Of(UiRecorder::Call::Message).empty());

    // Fetched again: the same rows, nothing doubled, other municipalities untouched.
    session.open.Exec("update aux_orgao set descricao = 'ANTIGO', cnpj = null where codorgao = 1234");
    session.Consumidor().buscaOrgao(2025, 15, true);
    EXPECT_EQ(session.Rows("select descricao, cnpj from aux_orgao where codorgao = 1234"),
              (Rows{{"PREFEITURA MUNICIPAL DE BELA VISTA", "11222333000181"}}));
    EXPECT_EQ(session.Rows("select count(*) from aux_orgao"), (Rows{{"5"}}));
}

TEST(Bodies, WithoutStoringNothingIsWrittenAndTheLookUpIsReopened) {
    wstest::StandInSession session;
    session.Consumidor().buscaOrgao(2025, 27, false);
    EXPECT_EQ(session.Rows("select count(*) from aux_orgao"), (Rows{{"0"}}));
    EXPECT_EQ(session.standIn.Requests().size(), 2u);
    EXPECT_TRUE(session.Dm().NamedQuery("Aux_orgao4").Active());
}

TEST(Bodies, AMunicipalityWithoutManagingUnitsWarnsOnceAndStillStoresItsBudgetUnits) {
    // The shipped world with the managing units of municipality 27 taken out.
    const MundoAlterado mundo([](const std::string& linha) { return linha.starts_with("27,") ? "" : linha; });
    {
        wstest::StandInSession session(mundo.Opcoes());
        session.Consumidor().buscaOrgao(2025, 27, true);
        const auto boxes = session.Ui().Of(UiRecorder::Call::Message);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, database::MessageKind::Warning);
        EXPECT_EQ(boxes[0].text, kSemOrgaos);
        EXPECT_EQ(session.Rows("select codorgao, gestora from aux_orgao order by 1"),
                  (Rows{{"2701", "X"}, {"2702", "X"}, {"2703", "X"}}));
        EXPECT_TRUE(session.Dm().NamedQuery("Aux_orgao4").Eof());
    }
}

// An activation date that is no date costs its body only that date: every body of the
// municipality is refreshed, the date stored before stays. Any other value that is not of
// its type still makes the reply a faulty one.
TEST(Bodies, AnUnreadableActivationDateIsReadAsAbsentForItsBodyOnly) {
    {
        const MundoAlterado mundo([](const std::string& linha) {
            return Troca(Troca(linha, "15,1,", ",2001-01-01,", ",{invalid:2001-02-30},"), "15,2,", ",2001-01-01,",
                         ",{invalid:ontem},");
        });
        wstest::StandInSession session(mundo.Opcoes());
        session.open.Exec("insert into aux_orgao (codmunicipio, codorgao, descricao, gestora, data_ativacao) "
                          "values (15, 1234, 'ANTIGO', 'S', '2020-05-01')");
        session.Consumidor().buscaOrgao(2025, 15, true);
        EXPECT_EQ(session.Rows("select codorgao, descricao, gestora, data_ativacao from aux_orgao order by 1"),
                  (Rows{{"1234", "PREFEITURA MUNICIPAL DE BELA VISTA", "S", "01/05/2020"},
                        {"1235", "CÂMARA MUNICIPAL DE BELA VISTA"_cp, "S", "<null>"},
                        {"1236", "FUNDO MUNICIPAL DE SAÚDE DE BELA VISTA"_cp, "N", "<null>"},
                        {"1237", "SECRETARIA MUNICIPAL DE EDUCAÇÃO DE BELA VISTA"_cp, "X", "<null>"},
                        {"15001", "MUNICÍPIO DE BELA VISTA"_cp, "S", "01/01/2001"}}));
        EXPECT_TRUE(session.Ui().Of(UiRecorder::Call::Message).empty());
    }
    {
        const MundoAlterado mundo([](const std::string& linha) {
            return Troca(linha, "15,1,", ",2025-01-02,", ",{invalid:2025-01-32},");
        });
        wstest::StandInSession session(mundo.Opcoes());
        EXPECT_THROW(session.Consumidor().buscaOrgao(2025, 15, true), webservice::MalformedReplyError);
    }
}

}  // namespace
