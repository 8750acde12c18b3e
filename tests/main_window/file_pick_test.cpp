#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "main_window_world.h"
#include "objcomuns/cp1252.h"
#include "shell/qt_user_interface.h"
#include "support/sql_helpers.h"

namespace mainwindowtest {
namespace {

using testsupport::ExecText;
using testsupport::NthRecord;

class FilePick : public MainWindowWorld {};

TEST_F(FilePick, EachChoiceEnablesTheNextAndTheBodyIsFetchedWhenTheFieldsAreLeft) {
    EXPECT_TRUE(controller->Estado(Campo::Municipio).habilitado);
    EXPECT_FALSE(controller->Estado(Campo::Referencia).habilitado);
    EXPECT_FALSE(controller->edOrigemHabilitado());
    EXPECT_EQ(Habilitados(), (std::vector<std::string>{"Tabelas", "Log", "Sobre", "Sair"}));

    EscolheParametros();
    EXPECT_EQ(controller->Estado(Campo::Documento).chave, "9901") << "the period's only document is preselected";
    EXPECT_TRUE(controller->Estado(Campo::Orgao).habilitado);
    EXPECT_TRUE(controller->edOrigemHabilitado());
    EXPECT_EQ(orgaosBuscados, (std::vector<int>{15, 15})) << "leaving the municipality and the body";
    EXPECT_EQ(controller->Estado(Campo::Orgao).Texto(), "PREFEITURA MUNICIPAL DE BELA VISTA (001234)");

    // Another municipality clears the body when its field is left.
    controller->Entra(Campo::Municipio);
    controller->Escolhe(Campo::Municipio, "15");
    controller->Sai(Campo::Municipio);
    EXPECT_EQ(controller->Estado(Campo::Orgao).chave, "1234") << "the same municipality keeps it";
}

// A slow court lets window messages through while it answers: a pick made in a list then
// is applied once the fetch ends.
TEST_F(FilePick, APickMadeWhileTheBodiesAreFetchedIsKept) {
    EscolheParametros();
    controller->Servicos().buscaOrgao = [this](std::int32_t) {
        controller->Escolhe(Campo::Orgao, "2222");
        return true;
    };
    controller->Entra(Campo::Orgao);
    controller->Sai(Campo::Orgao);
    EXPECT_EQ(controller->Estado(Campo::Orgao).chave, "2222");
}

// A fetch that fails, or a court that lists no managing unit for the municipality, leaves
// nothing in the list, whatever the table kept from an earlier fetch.
TEST_F(FilePick, AFailedBodyFetchLeavesTheListEmpty) {
    struct Caso {
        const char* nome;
        std::function<bool(std::int32_t)> busca;
        std::vector<std::string> caixas;
    };
    const Caso casos[] = {
        {"the court fails", [](std::int32_t) -> bool { throw std::runtime_error("sem resposta"); }, {"Erro|sem resposta"}},
        {"no managing unit", [](std::int32_t) { return false; }, {}},
    };
    for (const Caso& caso : casos) {
        EscolheParametros();
        ASSERT_FALSE(controller->Estado(Campo::Orgao).linhas.empty()) << caso.nome;
        Caixas();
        controller->Servicos().buscaOrgao = caso.busca;
        controller->Entra(Campo::Orgao);
        controller->Sai(Campo::Orgao);
        EXPECT_TRUE(controller->Estado(Campo::Orgao).linhas.empty()) << caso.nome;
        EXPECT_EQ(controller->Estado(Campo::Orgao).chave, "") << caso.nome;
        EXPECT_FALSE(controller->edOrigemHabilitado()) << caso.nome;
        EXPECT_EQ(Caixas(), caso.caixas) << caso.nome;
        controller->Servicos().buscaOrgao = [](std::int32_t) { return true; };
    }
}

TEST_F(FilePick, AnnualPeriodsFixTheMunicipalitysOwnBody) {
    EscolheParametros("901");
    EXPECT_EQ(controller->Estado(Campo::Orgao).chave, "1001");
    EXPECT_EQ(controller->Estado(Campo::Orgao).Texto(), "CAMARA MUNICIPAL DE BELA VISTA (001001)");
    EXPECT_FALSE(controller->Estado(Campo::Orgao).habilitado);
    EXPECT_TRUE(controller->edOrigemHabilitado());
    controller->Escolhe(Campo::Referencia, "101");
    controller->Sai(Campo::Referencia);
    EXPECT_TRUE(controller->Estado(Campo::Orgao).habilitado) << "a monthly period gives the choice back";
    // The forced body is no managing unit: the month's list does not offer it, and the field
    // does not keep it unseen.
    EXPECT_FALSE(controller->Estado(Campo::Orgao).Oferece("1001"));
    EXPECT_FALSE(controller->Estado(Campo::Orgao).forcada);
    EXPECT_EQ(controller->Estado(Campo::Orgao).chave, "");
    EXPECT_FALSE(controller->edOrigemHabilitado());

    // A municipality without a body of its own: the body chosen for the month does not stay.
    testsupport::SqlExec(dm.mainDB, dm.mainTM, "delete from AUX_ORGAO where CODORGAO = 1001");
    controller->Escolhe(Campo::Orgao, "1234");
    controller->Escolhe(Campo::Referencia, "901");
    controller->Sai(Campo::Referencia);
    EXPECT_EQ(controller->Estado(Campo::Orgao).chave, "");
    EXPECT_FALSE(controller->Estado(Campo::Orgao).habilitado);
}

TEST_F(FilePick, AValidFileShowsItsSixPairsAndEnablesTheAnalysis) {
    EscolheParametros();
    Escolhe(ExecText(Limpo()));
    const shell::AreaInformacao& info = controller->Informacao();
    EXPECT_TRUE(info.visivel);
    EXPECT_EQ(info.situacao, "ARQUIVO VÁLIDO PARA ANÁLISE"_cp);
    EXPECT_EQ(info.pares[0].second, "EXECUÇÃO ORÇAMENTÁRIA"_cp);
    EXPECT_EQ(info.pares[1].second, "BELA VISTA");
    EXPECT_EQ(info.pares[2].second, "2025");
    EXPECT_EQ(info.pares[3].second, "Remessa Mensal - Janeiro");
    EXPECT_EQ(info.pares[4].second, "PREFEITURA MUNICIPAL DE BELA V") << "cut to 30 characters";
    EXPECT_TRUE(info.pares[5].second.starts_with("de ")) << info.pares[5].second;
    EXPECT_EQ(janela.InfArquivo.Orgao, "0001234");
    EXPECT_EQ(Habilitados(), (std::vector<std::string>{"Analisar", "Tabelas", "Orgaos", "Log", "Sobre", "Sair"}));
    EXPECT_EQ(preparos, 1) << "the set-up runs for the new municipality and body";
    EXPECT_EQ(arquivos.nomes(), (std::vector<std::string>{(pasta / "remessa.txt").string(), janela.InfArquivo.ReciboNome}));
    EXPECT_EQ(Caixas(), std::vector<std::string>{});

    // Each change of a choice checks the header again.
    controller->Escolhe(Campo::Documento, "9902");
    EXPECT_FALSE(janela.InfArquivo.ArquivoValido);
    EXPECT_FALSE(controller->Habilitado(Comando::Analisar));
    controller->Escolhe(Campo::Documento, "9901");
    EXPECT_TRUE(controller->Habilitado(Comando::Analisar));
    EXPECT_EQ(preparos, 1) << "the same pair does not run the set-up again";
    controller->Escolhe(Campo::Orgao, "2222");
    EXPECT_FALSE(controller->Habilitado(Comando::Analisar)) << "the file's CNPJ is another body's";
}

// Whenever the window is told to show the state, the situation line tells the check the
// analysis command follows: after a change of body, both ways.
TEST_F(FilePick, TheSituationLineTellsTheCheckJustMade) {
    EscolheParametros();
    Escolhe(ExecText(Limpo()));
    std::vector<std::string> desencontros;
    controller->Mudou = [&] {
        const shell::AreaInformacao& info = controller->Informacao();
        if (!info.visivel) return;
        const bool valido = info.situacao == "ARQUIVO VÁLIDO PARA ANÁLISE"_cp;
        if (valido != info.valido || valido != controller->Habilitado(Comando::Analisar)) {
            desencontros.push_back(info.situacao + (controller->Habilitado(Comando::Analisar) ? " / Analisar" : ""));
        }
    };
    for (const auto& [orgao, valido] : {std::pair{"2222", false}, std::pair{"1234", true}}) {
        SCOPED_TRACE(orgao);
        controller->Escolhe(Campo::Orgao, orgao);
        EXPECT_EQ(controller->Informacao().situacao,
                  valido ? "ARQUIVO VÁLIDO PARA ANÁLISE"_cp : "ARQUIVO INVÁLIDO PARA ANÁLISE"_cp);
        EXPECT_EQ(controller->Informacao().valido, valido);
        EXPECT_EQ(controller->Habilitado(Comando::Analisar), valido);
    }
    EXPECT_EQ(desencontros, std::vector<std::string>{});
}

TEST_F(FilePick, HeaderFaultsStopTheDecodeWithTheirBoxAndTheFileStaysInvalid) {
    struct Caso {
        const char* campo;
        std::string valor;
        std::string caixa;
    };
    const Caso casos[] = {
        {"e000_versaoLayout", "BAL202400",
         "Valor no campo 'Versão do layout' do registro 000 deve ser BAL202500 ou FPG202500. Impossível continuar "
         "análise do arquivo"_cp},
        {"e000_codmunicipio", "", "Código do município não informado. Impossível continuar análise do arquivo"_cp},
        {"e000_CNPJOrgao", "", "CNPJ do órgão responsável não informado. Impossível continuar análise do arquivo"_cp},
    };
    EscolheParametros();
    for (const Caso& caso : casos) {
        Escolhe(ExecText(Limpo()));
        ASSERT_TRUE(janela.InfArquivo.ArquivoValido);
        Caixas();
        std::vector<testsupport::ExecRecord> records = Limpo();
        NthRecord(records, "000").Set(caso.campo, caso.valor);
        Escolhe(ExecText(records), "outro.txt");
        EXPECT_EQ(Caixas(), (std::vector<std::string>{"Erro|" + caso.caixa})) << caso.campo;
        EXPECT_FALSE(controller->Informacao().visivel) << caso.campo;
        EXPECT_EQ(controller->Informacao().situacao, "NENHUM ARQUIVO SELECIONADO");
        // The header fields are the previous file's, which matched: a re-check must not trust them.
        controller->Escolhe(Campo::Documento, "9901");
        EXPECT_FALSE(janela.InfArquivo.ArquivoValido) << caso.campo;
        EXPECT_FALSE(controller->Habilitado(Comando::Analisar)) << caso.campo;
    }
    Escolhe("", "vazio.txt");
    EXPECT_FALSE(controller->Habilitado(Comando::Analisar)) << "an empty file";
}

TEST_F(FilePick, CodesThatAreNotFoundShowTheirTextsWithoutABox) {
    EscolheParametros();
    std::vector<testsupport::ExecRecord> records = Limpo();
    NthRecord(records, "000").Set("e000_codmunicipio", "1 OR 1").Set("e000_CNPJOrgao", "00000000000000");
    Escolhe(ExecText(records));
    EXPECT_EQ(Caixas(), std::vector<std::string>{});
    EXPECT_EQ(controller->Informacao().situacao, "ARQUIVO INVÁLIDO PARA ANÁLISE"_cp);
    EXPECT_EQ(janela.InfArquivo.MunicipioStr, "1 OR 1 CÓDIGO INVÁLIDO"_cp);
    EXPECT_EQ(janela.InfArquivo.OrgaoStr, "CNPJ 00000000000000 NÃO ENCONT"_cp);
    EXPECT_FALSE(controller->Habilitado(Comando::Analisar));
}

// A period or year that is not a number is a code that matches no choice: the pairs show
// which field is wrong, and no library's English text reaches a box.
TEST_F(FilePick, APeriodOrYearThatIsNotANumberIsAnInvalidCode) {
    struct Caso {
        const char* campo;
        const char* valor;
        std::size_t par;
        std::string mostrado;
    };
    const Caso casos[] = {
        {"e000_tipoDeclaracao", "12A", 3, "12A - CÓDIGO INVÁLIDO"_cp},
        {"e000_exercicio", "2O25", 2, "2O25"},
    };
    EscolheParametros();
    for (const Caso& caso : casos) {
        std::vector<testsupport::ExecRecord> records = Limpo();
        NthRecord(records, "000").Set(caso.campo, caso.valor);
        Escolhe(ExecText(records), std::string(caso.campo) + ".txt");
        EXPECT_EQ(Caixas(), std::vector<std::string>{}) << caso.campo;
        const shell::AreaInformacao& info = controller->Informacao();
        EXPECT_TRUE(info.visivel) << caso.campo;
        EXPECT_EQ(info.situacao, "ARQUIVO INVÁLIDO PARA ANÁLISE"_cp);
        EXPECT_EQ(info.pares[caso.par].second, caso.mostrado);
        EXPECT_FALSE(controller->Habilitado(Comando::Analisar)) << caso.campo;
        // A change of a choice checks it again, without a box either.
        controller->Escolhe(Campo::Documento, "9901");
        EXPECT_EQ(Caixas(), std::vector<std::string>{}) << caso.campo;
        EXPECT_FALSE(janela.InfArquivo.ArquivoValido) << caso.campo;
    }
}

// Accountants keep their files in folders named with accents, and sometimes with a letter
// Windows-1252 lacks: the box of a file that cannot be opened reads as the folder does.
TEST_F(FilePick, AFileThatCannotBeOpenedIsNamedInTheBoxAsItsFolderShowsIt) {
    EscolheParametros();
    const std::filesystem::path arquivo = pasta / "Prestação de Contas ő" / "execução fevereiro.txt";
    controller->edOrigemAfterDialog(arquivo.string());
    const std::vector<std::string> caixas = Caixas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(shell::FromCore(caixas[0]).toStdString(), "Erro|Não foi possível abrir o arquivo " + arquivo.string());
    EXPECT_FALSE(controller->Habilitado(Comando::Analisar));
}

TEST_F(FilePick, APeriodMarkedForHomologationShowsTheBadge) {
    EscolheParametros("101");
    EXPECT_FALSE(controller->EhHomologacao());
    controller->Escolhe(Campo::Referencia, "102");
    EXPECT_TRUE(controller->EhHomologacao());
    EXPECT_EQ(ui.Of(Call::HomologationBadges).back().value, 1);
    Caixas();
    controller->btnHomologaClick();
    EXPECT_EQ(Caixas(), (std::vector<std::string>{"Info|Zezodudize em homologação!\r\n\r\nSerá possível efetuar "
                                                  "análises mas não gerar o arquivo para entrega."_cp}));
}

}  // namespace
}  // namespace mainwindowtest
