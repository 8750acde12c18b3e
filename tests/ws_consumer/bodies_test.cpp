// The bodies of a municipality fetched from the stand-in: managing units "S", units under
// another "N", units known only from the general list "X".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "objcomuns/cp1252.h"
#include "stand_in_session.h"

namespace {

using testsupport::UiRecorder;
using Rows = std::vector<std::vector<std::string>>;

const std::string kSemOrgaos =
    "O município selecionado não possui órgãos ativos no ORIVEX do KRV/QV para este exercício"_cp;

TEST(Bodies, EachListMarksTheUnitsItBringsAndTheLookUpShowsTheManagingUnits) {
    wstest::StandInSession session;
    const auto gestoras = session.Consumidor().buscaOrgao(2025, 15, true);
    ASSERT_TRUE(gestoras);
    EXPECT_EQ(gestoras->Count(), 3u);
    EXPECT_EQ(session.Rows("select codorgao, gestora, codgestora, cnpj, data_ativacao from aux_orgao order by 1"),
              (Rows{{"1234", "S", "<null>", "11222333000181", "01/01/2001"},
                    {"1235", "S", "<null>", "11222333000262", "01/01/2001"},
                    {"1236", "N", "1234", "<null>", "<null>"},
                    {"1237", "X", "<null>", "<null>", "<null>"}}));
    std::vector<std::string> lookup;
    for (fb::Query& q = session.Dm().NamedQuery("Aux_orgao4"); !q.Eof(); q.Next()) {
        lookup.push_back(q.FieldByName("CODORGAO").AsString());
    }
    EXPECT_EQ(lookup, (std::vector<std::string>{"1235", "1234"}));  // by description
    EXPECT_TRUE(session.Ui().Of(UiRecorder::Call::Message).empty());

    // Fetched again: the same rows, nothing doubled, other municipalities untouched.
    session.open.Exec("update aux_orgao set descricao = 'ANTIGO', cnpj = null where codorgao = 1234");
    session.Consumidor().buscaOrgao(2025, 15, true);
    EXPECT_EQ(session.Rows("select descricao, cnpj from aux_orgao where codorgao = 1234"),
              (Rows{{"PREFEITURA MUNICIPAL DE BELA VISTA", "11222333000181"}}));
    EXPECT_EQ(session.Rows("select count(*) from aux_orgao"), (Rows{{"4"}}));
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
    const std::filesystem::path fixtures =
        std::filesystem::temp_directory_path() / ("sem_gestoras_" + std::to_string(::getpid()));
    std::filesystem::remove_all(fixtures);
    std::filesystem::copy(std::string(ANALISADOR_SOURCE_DIR) + "/tools/court_service/fixtures", fixtures);
    {
        std::ifstream in(fixtures / "unidadeGestora.csv");
        std::string kept, line;
        while (std::getline(in, line)) {
            if (!line.starts_with("27,")) kept += line + "\n";
        }
        in.close();
        std::ofstream(fixtures / "unidadeGestora.csv") << kept;
    }
    {
        wstest::StandInSession session({"--fixtures", fixtures.string()});
        session.Consumidor().buscaOrgao(2025, 27, true);
        const auto boxes = session.Ui().Of(UiRecorder::Call::Message);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, database::MessageKind::Warning);
        EXPECT_EQ(boxes[0].text, kSemOrgaos);
        EXPECT_EQ(session.Rows("select codorgao, gestora from aux_orgao order by 1"),
                  (Rows{{"2701", "X"}, {"2702", "X"}, {"2703", "X"}}));
        EXPECT_TRUE(session.Dm().NamedQuery("Aux_orgao4").Eof());
    }
    std::filesystem::remove_all(fixtures);
}

}  // namespace
