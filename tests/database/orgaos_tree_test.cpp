// The bodies viewer's tree, built from rows without a screen or a database.

#include "database/orgaos_tree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "objcomuns/cp1252.h"

namespace {

using namespace std::chrono;
using database::OrgaoNode;

// Passed as the current date, so a term ending on this day prints "até hoje" and the results do
// not depend on the clock.
constexpr year_month_day kHoje{2025y, March, 14d};

// The fields are positional: code, name, the gestora flag, the code of the managing unit, and an
// optional activation date.
database::OrgaoArvoreRow Orgao(std::int64_t cod, std::string nome, std::string gestora, std::int64_t codgestora = 0,
                               std::optional<year_month_day> ativacao = std::nullopt) {
    return {cod, std::move(nome), std::move(gestora), codgestora, ativacao};
}

// The day's midnight as a time point, which is what the responsibles' date fields hold.
database::DateTime Dia(year_month_day d) { return sys_seconds(sys_days(d)); }

// The tree as indented lines ("  " per level), icon after a "#".
std::vector<std::string> Linhas(const std::vector<OrgaoNode>& nodes) {
    std::vector<std::string> lines;
    // The lambda takes itself as a parameter because it cannot name itself. Each level scans every
    // node, so siblings print in vector order, and a node's index in the vector is the parent
    // value of its children.
    const auto walk = [&](const auto& self, int parent, int depth) -> void {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].parent != parent) continue;
            lines.push_back(std::string(2 * depth, ' ') + nodes[i].text + " #" + std::to_string(nodes[i].icon));
            self(self, static_cast<int>(i), depth + 1);
        }
    };
    // kRaiz is the parent value of top-level nodes, so the walk starts from them at depth 0.
    walk(walk, OrgaoNode::kRaiz, 0);
    return lines;
}

struct Mundo {
    std::vector<database::OrgaoArvoreRow> orgaos;
    database::MemoryTable<database::OrdCntRow> responsaveis;
    database::MemoryTable<database::CCBancoRow> contas;
    // Only these three bank codes have names; any other code prints as an unidentified bank.
    std::vector<database::BancoRow> bancos{{"001", "BANCO DO BRASIL"}, {"104", "CAIXA"}, {"237", "BRADESCO"}};

    std::vector<std::string> Arvore() const {
        return Linhas(database::MontaArvoreOrgaos(orgaos, responsaveis, contas, bancos, kHoje));
    }
    void Conta(std::string orgao, std::string banco) {
        database::CCBancoRow& row = contas.Append();
        row.ORGAO = orgao;
        row.BANCO = banco;
    }
    void Responsavel(std::string tipo, std::string orgao, std::string nome, year_month_day inicio,
                     std::optional<year_month_day> fim) {
        database::OrdCntRow& row = responsaveis.Append();
        row.ORDENADOR_CONTADOR = tipo;
        row.ORGAO = orgao;
        row.NOME = nome;
        // The CPF is fixed because the tests check only the name, the dates and where each line
        // hangs.
        row.CPF = "12345678909";
        row.DATAINICIO = Dia(inicio);
        // Without an end date the term stays open and prints nothing after "até".
        row.DATAFIM = fim ? Dia(*fim) : std::nullopt;
    }
};

TEST(OrgaosTree, EmptyWithoutManagingUnits) {
    Mundo m;
    // The query's order: "X" before "N"; no managing unit to hang anything on.
    m.orgaos = {Orgao(900, "CONSELHO", "X", 1), Orgao(2, "FUNDO", "N", 1)};
    m.Responsavel("1", "0000000002", "FULANO", 2025y / 1 / 1, std::nullopt);
    EXPECT_TRUE(m.Arvore().empty());
}

TEST(OrgaosTree, UnitsUnderTheirManagingUnitAndOrphansHidden) {
    Mundo m;
    m.orgaos = {Orgao(900, "BUDGET UNIT", "X", 1),
                Orgao(1, "PREFEITURA", "S", 0, 2025y / 2 / 1),
                Orgao(5, "CAMARA", "S"),
                Orgao(2, "FUNDO DE SAUDE", "N", 1),
                Orgao(3, "FUNDO SEM GESTORA", "N", 77),
                Orgao(4, "SUBFUNDO", "N", 2)};
    // Bodies 1 and 5 are "S" and become roots with icon 1. Body 2 hangs under 1 and body 4 under
    // 2, both with icon 2. Body 3 names a manager, 77, that does not exist, so it is hidden, and
    // the "X" unit 900 never appears. Codes are padded to six digits, and a missing activation
    // date prints as empty text.
    EXPECT_EQ(m.Arvore(), (std::vector<std::string>{
                              "(000001) PREFEITURA - Ativado em: 01/02/2025 #1",
                              "  (000002) FUNDO DE SAUDE #2",
                              "    (000004) SUBFUNDO #2",
                              "(000005) CAMARA - Ativado em:  #1",  // no activation date: empty, never 30/12/1899
                          }));
}

TEST(OrgaosTree, OfficersAndAccountantsWithTheirTerms) {
    Mundo m;
    m.orgaos = {Orgao(1, "PREFEITURA", "S"), Orgao(2, "FUNDO", "N", 1), Orgao(1234567, "AUTARQUIA", "S")};
    m.Responsavel("1", "0000000001", "PREFEITO", 2021y / 1 / 1, kHoje);
    m.Responsavel("2", "0000000002", "CONTADORA", 2024y / 6 / 10, 2024y / 12 / 31);
    m.Responsavel("1", "0000000002", "GESTOR ATUAL", 2025y / 1 / 2, std::nullopt);
    m.Responsavel("2", "0001234567", "CONTADOR", 2025y / 1 / 2, std::nullopt);  // seven-digit body code
    m.Responsavel("1", "0000000099", "DE OUTRO MUNICIPIO", 2025y / 1 / 2, std::nullopt);
    // Responsibles are matched through the body code padded to ten digits, such as "0001234567"
    // for 1234567, so the code 99, which has no body, is dropped. Type "1" prints as Ordenador
    // with icon 3 and type "2" as Contador with icon 5. Sub-bodies come before a body's
    // responsibles, and a code wider than six digits prints whole.
    EXPECT_EQ(m.Arvore(), (std::vector<std::string>{
                              "(000001) PREFEITURA - Ativado em:  #1",
                              "  (000002) FUNDO #2",
                              "    Contador: (12345678909) CONTADORA - de 10/06/2024 até 31/12/2024 #5"_cp,
                              "    Ordenador: (12345678909) GESTOR ATUAL - de 02/01/2025 até  #3"_cp,
                              "  Ordenador: (12345678909) PREFEITO - de 01/01/2021 até hoje #3"_cp,
                              "(1234567) AUTARQUIA - Ativado em:  #1",
                              "  Contador: (12345678909) CONTADOR - de 02/01/2025 até  #5"_cp,
                          }));
}

TEST(OrgaosTree, OneBankNodePerBodyAndBank) {
    Mundo m;
    m.orgaos = {Orgao(1, "PREFEITURA", "S"), Orgao(2, "FUNDO", "N", 1), Orgao(3, "ESCOLA", "N", 1)};
    m.Conta("1", "001");
    // Bank "1" and bank "001" give a single node because codes are compared as numbers and printed
    // with three digits.
    m.Conta("1", "1");  // the same bank written without its zeros: still one node
    m.Conta("1", "104");
    m.Conta("1", "237");
    m.Conta("1", "999");
    m.Conta("2", "104");  // a body that manages nothing keeps its banks under its own node
    // Bank nodes carry icon -1 and follow a body's sub-bodies. Body 2's bank stays under body 2
    // even though body 2 manages nothing.
    EXPECT_EQ(m.Arvore(), (std::vector<std::string>{
                              "(000001) PREFEITURA - Ativado em:  #1",
                              "  (000002) FUNDO #2",
                              "    000002 Banco 104 - CAIXA #-1",
                              "  (000003) ESCOLA #2",
                              "  000001 Banco 001 - BANCO DO BRASIL #-1",
                              "  000001 Banco 104 - CAIXA #-1",
                              "  000001 Banco 237 - BRADESCO #-1",
                              "  000001 Banco 999 - BANCO NÃO IDENTIFICADO #-1"_cp,
                          }));
}

TEST(OrgaosTree, DateText) {
    // Dates print as dd/mm/yyyy, and a missing date prints as empty text.
    EXPECT_EQ(database::DataTexto(2025y / 3 / 4), "04/03/2025");
    EXPECT_EQ(database::DataTexto(std::nullopt), "");
}

}  // namespace
