/*
 * Drives TChecagemFinalFP directly over rows inserted into the work tables, without a payroll
 * file. The fixture builds the checker with callbacks that collect each finding with its level,
 * count progress steps per stage and report an interruption flag. The current stage is worked out
 * from how many captions the status panel has gained since the run began. Row helpers take
 * optional values, std::nullopt standing for a blank column. Tests compare the messages, step
 * counts, panel captions and wait-pointer calls, and set the flag from a step hook to stop the
 * stages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/check_digits.h"
#include "fp_run.h"
#include "mod_fp/fp_final_checks.h"

namespace fptest {
namespace {

using Call = testsupport::UiRecorder::Call;
using V = std::optional<std::string>;

// A finding as passed to the Log callback; most findings here come at level 0, while the
// over-limit CPF alert arrives at level 1.
struct Achado {
    int nivel;
    std::string mensagem;
};

// Stage captions in run order, one per stage from 1 to 8; stages 1 and 2 show the same text, so
// only the number of captions tells them apart.
const std::string kLegendas[] = {
    W("Checando códigos de UG"),       W("Checando códigos de UG"),
    W("Checando códigos de UO"),       "Checando PIS/PASEP",
    W("Checando consistência de CPF"), W("Checando consistência financeira"),
    W("Checando consistência de PIS/PASEP"), W("Checando máximo de entradas"),
};

// The final checks run alone on rows written straight into the work tables.
class FinalChecksTest : public FpRun {
protected:
    // Runs the stages; findings, progress steps per stage and the stages reached are kept.
    void Checar() {
        achados.clear();
        passosPorEtapa.clear();
        // Texts already on the panel are excluded, so repeated Checar calls within one test still
        // number the stages from 1.
        legendasAntes_ = PanelTexts(0).size();
        mod_fp::TChecagemFinalFP checagem(
            dm, {.Log = [this](const std::string& m, int nivel) { achados.push_back({nivel, m}); },
                 .IncGauge =
                     [this] {
                         // The step is counted under the stage whose caption was shown last, and
                         // the hook then sees that stage's running count, e.g. 1 on the first step
                         // of stage 2.
                         ++passosPorEtapa[EtapaAtual()];
                         if (aoPasso) aoPasso(passosPorEtapa[EtapaAtual()]);
                     },
                 .Interrompido = [this] { return interrompido; },
                 .Painel = analysis::StatusPanel(0)});
        checagem.Executar();
    }

    // The stage (1-8) under way: every text of the panel here is a stage's caption.
    int EtapaAtual() const { return static_cast<int>(PanelTexts(0).size() - legendasAntes_); }

    std::vector<std::string> Mensagens(int nivel = 0) const {
        std::vector<std::string> m;
        for (const Achado& a : achados) {
            if (a.nivel == nivel) m.push_back(a.mensagem);
        }
        return m;
    }

    // Header row, always at sequence 1; tests that write it again first clear F000_ID.
    void Cabecalho(V municipio, V krv) {
        Exec("insert into F000_ID (SEQUENCIAL, F000_CODMUNICIPIO, F000_CODKRV) values (1, ?, ?)", {municipio, krv});
    }
    void UG(int seq, V codug, V krv) {
        Exec("insert into F010_UG (Sequencial, F010_CODUG, F010_CODKRV) values (?, ?, ?)",
             {std::to_string(seq), codug, krv});
    }
    void UO(int seq, V codug, V coduo, V krv) {
        Exec("insert into F020_UO (Sequencial, F010_CODUG, F020_CODUO, F020_CODKRV) values (?, ?, ?, ?)",
             {std::to_string(seq), codug, coduo, krv});
    }
    // Job position row, fixed to UG 1 and UO 1.
    void Cargo(int seq, V cargo, V tipo) {
        Exec("insert into F030_LOT (Sequencial, F010_CODUG, F020_CODUO, F030_CODCARGO, F030_TPCARGO) "
             "values (?, 1, 1, ?, ?)",
             {std::to_string(seq), cargo, tipo});
    }
    // Employee row; the defaults give every employee the same name, sex and birth date and a blank
    // PIS/PASEP, so only CPF, identifier and overrides tell employees apart.
    struct Funcionario {
        int seq;
        V id;
        V cpf;
        V nome = "JOSE DA SILVA";
        V sexo = "1";
        V nascimento = "1980-05-17";
        V pis = std::nullopt;
        V ug = "1";
        V uo = "1";
    };
    void Insere(const Funcionario& f) {
        Exec("insert into F040_FUN (Sequencial, F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, F040_CPF, F040_NOME, "
             "F040_SEXO, F040_DTNASCIMENTO, F040_PISPASEP) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {std::to_string(f.seq), f.ug, f.uo, f.id, f.cpf, f.nome, f.sexo, f.nascimento, f.pis});
    }
    // The bonus and other pay are always 0, so a remuneracao of "0" makes the whole payment zero.
    void Pagamento(int seq, V id, V situacao, V remuneracao = "100000", V cargo = "1", V ug = "1", V uo = "1") {
        Exec("insert into F041_INFPAG (Sequencial, F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, F041_SITUACAO, "
             "F030_CODCARGO, F041_REMUNERACAOBASE, F041_GRATIFICACAO, F041_OUTRASREMUNERACOES) "
             "values (?, ?, ?, ?, ?, ?, ?, 0, 0)",
             {std::to_string(seq), ug, uo, id, situacao, cargo, remuneracao});
    }
    // Allowance row, fixed to UG 1 and UO 1.
    void Diaria(int seq, V id, V valor) {
        Exec("insert into F042_DIARIAS (Sequencial, F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, F042_VALOR) "
             "values (?, 1, 1, ?, ?)",
             {std::to_string(seq), id, valor});
    }

    // A body-code layout that passes stages 1 to 3.
    void OrgaosCorretos() {
        Cabecalho("431490", "101");
        UG(2, "1", "101");
        UO(3, "1", "1", "102");
        UO(4, "1", "2", "103");
    }

    std::vector<Achado> achados;
    // Step counts keyed by stage number 1 to 8; a stage that took no step reads as 0 through
    // operator[].
    std::map<int, int> passosPorEtapa;
    // Returned by the checker's Interrompido callback; set from aoPasso to stop a run partway.
    bool interrompido = false;
    // Optional hook called after each counted step with that stage's running count.
    std::function<void(int passo)> aoPasso;

private:
    // Panel text count taken at the start of Checar.
    std::size_t legendasAntes_ = 0;
};

TEST_F(FinalChecksTest, BodyCodesOfTheMunicipalityUsedOnceEachGiveNoMessage) {
    OrgaosCorretos();
    Checar();
    EXPECT_TRUE(achados.empty());
}

TEST_F(FinalChecksTest, BodyCodesOutsideTheMunicipality) {
    Cabecalho("431490", "901");
    UG(2, "7", "901");
    UO(3, "7", "3", "77");
    // Code 102 is not reported even under unit 7, unlike 77 on the budget unit above.
    UO(4, "7", "4", "102");
    Checar();
    const std::vector<std::string> esperadas = {
        W("O Código do KRV do órgão responsável pelas informações, no registro 000, não foi encontrado na "
          "Tabela de Órgão do KRV. Codigo do KRV = 0000901"),
        W("O Código do KRV informado na unidade não foi encontrado na Tabela de Órgão do KRV. UG = 7, "
          "Codigo do KRV = 0000901"),
        W("O Código do KRV informado na Unidade Orçamentária não foi encontrado na Tabela de Órgão do KRV. "
          "UG = 7, UO = 3, Codigo do KRV = 0000077"),
    };
    // Header first, then the unit, then budget unit 3, with codes padded to seven digits (77
    // becomes 0000077).
    EXPECT_EQ(Mensagens(), esperadas);
    EXPECT_EQ(passosPorEtapa[1], 2) << "one step per unit or budget unit found, none for the header";
}

TEST_F(FinalChecksTest, WithoutAHeaderMunicipalityTheBodyCheckIsSkipped) {
    // The loop value only decides whether a header row is written; the header itself always gets a
    // blank municipality.
    const std::optional<std::string> municipios[] = {std::nullopt, "431490"};
    for (const auto& municipio : municipios) {
        // Both tables are emptied on each pass, so no header or unit from the first pass carries
        // over.
        Exec("delete from F000_ID");
        Exec("delete from F010_UG");
        if (municipio) Cabecalho(std::nullopt, "101");  // a header whose municipality is blank
        UG(2, "7", "901");
        Checar();
        // Unit 7 with code 901, reported when the header has a municipality, gives nothing in
        // either pass.
        EXPECT_TRUE(achados.empty());
    }
}

TEST_F(FinalChecksTest, ABodyCodeSharedByTwoUnitsGivesOneErrorPerUnit) {
    OrgaosCorretos();
    // Unit 2 reuses unit 1's code 101.
    UG(5, "2", "101");
    UG(6, "3", std::nullopt);  // a blank code matches no other unit
    UG(7, "4", std::nullopt);
    Checar();
    const std::vector<std::string> esperadas = {
        W("O Código do KRV deve ser exclusivo da UG, não pode ser utilizado em mais de uma. UG = 1, Codigo do "
          "KRV = 0000101"),
        W("O Código do KRV deve ser exclusivo da UG, não pode ser utilizado em mais de uma. UG = 2, Codigo do "
          "KRV = 0000101"),
    };
    // One error per unit holding code 101, in unit order; units 3 and 4, both blank, are not
    // paired.
    EXPECT_EQ(Mensagens(), esperadas);
}

TEST_F(FinalChecksTest, ABodyCodeSharedByBudgetUnitsOfDifferentCodes) {
    Cabecalho("431490", "101");
    UG(2, "1", "101");
    UG(3, "2", "104");
    // The same budget-unit code under two units does not count against itself.
    UO(4, "1", "1", "102");
    UO(5, "2", "1", "102");
    Checar();
    EXPECT_TRUE(achados.empty());

    // Budget unit 9 under unit 2 now shares 102 with a different budget-unit code.
    UO(6, "2", "9", "102");
    Checar();
    const std::string modelo = W("O Código do KRV deve ser exclusivo da UO, não pode ser utilizado em mais de uma. ");
    const std::vector<std::string> esperadas = {
        modelo + "UG = 1, UO = 1, Codigo do KRV = 0000102",
        modelo + "UG = 2, UO = 1, Codigo do KRV = 0000102",
        modelo + "UG = 2, UO = 9, Codigo do KRV = 0000102",
    };
    // Once one pair differs in budget-unit code, all three holders of 102 are reported, including
    // the two that passed on their own.
    EXPECT_EQ(Mensagens(), esperadas);
}

TEST_F(FinalChecksTest, AZeroPISPASEPIsAnErrorForSituationsUpTo26Only) {
    OrgaosCorretos();
    Cargo(5, "1", "1");
    Insere({.seq = 7, .id = "1", .cpf = "11144477735", .pis = "0"});
    Insere({.seq = 9, .id = "2", .cpf = "22255588846", .pis = "0"});
    // Situation 5 draws the zero PIS/PASEP error; employee 2, in situation 30 with the same zero,
    // draws none.
    Pagamento(8, "1", "5");
    Pagamento(10, "2", "30");
    Checar();
    // The message starts with the employee's sequence, shows the situation as two digits with its
    // description and ends with the validator's own text for 0.
    const std::vector<std::string> esperadas = {
        W("Sequencial 7: O funcionário JOSE DA SILVA de CPF número 11144477735, situação funcional 05 - Ativo - "
          "empregado público (CLT), foi informado com o número de PIS/PASEP inválido: ") +
        database::ValidaPIS("0").message,
    };
    EXPECT_EQ(Mensagens(), esperadas);
}

TEST_F(FinalChecksTest, OnePersonPerCPF) {
    OrgaosCorretos();
    // Each case changes one attribute of a second employee with the same CPF; the expected message
    // names that attribute in the plural.
    const struct {
        const char* name;
        Funcionario outro;
        std::string diferenca;
    } cases[] = {
        {"PIS/PASEP", {.seq = 0, .id = "2", .cpf = "11144477735", .pis = "12345678900"}, "números de PIS/PASEP"},
        {"name", {.seq = 0, .id = "2", .cpf = "11144477735", .nome = "JOSE SILVA"}, "nomes"},
        {"sex", {.seq = 0, .id = "2", .cpf = "11144477735", .sexo = "2"}, "sexos"},
        {"birth date", {.seq = 0, .id = "2", .cpf = "11144477735", .nascimento = "1980-05-18"}, "datas de nascimento"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Employee and payment rows are cleared per case, while the body-code rows from
        // OrgaosCorretos stay.
        Exec("delete from F040_FUN");
        Exec("delete from F041_INFPAG");
        Insere({.seq = 5, .id = "1", .cpf = "11144477735"});
        Funcionario outro = c.outro;
        // Sequence 6 is set here because the case table leaves it at 0.
        outro.seq = 6;
        Insere(outro);
        Pagamento(7, "1", "1");
        Pagamento(8, "2", "1");
        Checar();
        EXPECT_EQ(Mensagens(),
                  std::vector<std::string>{W("O funcionário de CPF número 11144477735 foi declarado com diferentes ") +
                                           W(c.diferenca)});
        EXPECT_EQ(passosPorEtapa[5], 4) << "one step per column of the one CPF row";
    }
}

TEST_F(FinalChecksTest, ACPFIsCheckedOncePerSituationAndNotForPensions) {
    OrgaosCorretos();
    Insere({.seq = 5, .id = "1", .cpf = "11144477735"});
    Insere({.seq = 6, .id = "2", .cpf = "11144477735", .nome = "JOSE SILVA"});
    Pagamento(7, "1", "1");
    Pagamento(8, "1", "2");
    Pagamento(9, "1", "51");
    // Only pensions: left out of the CPF checks.
    Insere({.seq = 10, .id = "3", .cpf = "22255588846"});
    Insere({.seq = 11, .id = "4", .cpf = "22255588846", .nome = "MARIA"});
    Pagamento(12, "3", "51");
    Pagamento(13, "4", "52");
    Pagamento(14, "2", "51");
    Checar();
    const std::string nomes = W("O funcionário de CPF número 11144477735 foi declarado com diferentes nomes");
    // Two identical messages, one for each of CPF 11144477735's situations 1 and 2; CPF
    // 22255588846, paid only in 51 and 52, gives none.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{nomes, nomes}));
}

TEST_F(FinalChecksTest, EmployeesWithoutFinancialData) {
    OrgaosCorretos();
    Insere({.seq = 5, .id = "1", .cpf = "11144477735", .nome = "SEM NADA"});
    Insere({.seq = 6, .id = "2", .cpf = "22255588846", .nome = "PAGO ZERO"});
    // A payment whose three amounts are all 0 counts as no financial data.
    Pagamento(7, "2", "1", "0");
    Insere({.seq = 8, .id = "3", .cpf = "33366699957", .nome = "SO DIARIA"});
    // An allowance alone counts as financial data.
    Diaria(9, "3", "5000");
    Insere({.seq = 10, .id = "4", .cpf = "44477700068", .nome = "PAGO"});
    Pagamento(11, "4", "1");
    // The same identifier in another budget unit is another employee.
    Pagamento(12, "1", "1", "100000", "1", "1", "2");
    Checar();
    const std::vector<std::string> esperadas = {
        W("O funcionário SEM NADA de CPF número 11144477735 foi declarado sem nenhuma informação financeira. UG = "
          "1, UO = 1, Identificador = 1"),
        W("O funcionário PAGO ZERO de CPF número 22255588846 foi declarado sem nenhuma informação financeira. UG = "
          "1, UO = 1, Identificador = 2"),
    };
    // Employees 1 and 2 are reported in sequence order; employee 1's only payment lies in budget
    // unit 2.
    EXPECT_EQ(Mensagens(), esperadas);
    EXPECT_EQ(passosPorEtapa[6], 8) << "two steps per employee";
}

TEST_F(FinalChecksTest, OnePISPASEPForSeveralCPFs) {
    OrgaosCorretos();
    Insere({.seq = 5, .id = "1", .cpf = "11144477735", .pis = "12345678919"});
    Insere({.seq = 6, .id = "2", .cpf = "22255588846", .pis = "12345678919"});
    // Zero and blank PIS/PASEP values are each shared by two CPFs, yet neither is reported.
    Insere({.seq = 7, .id = "3", .cpf = "33366699957", .pis = "0"});
    Insere({.seq = 8, .id = "4", .cpf = "44477700068", .pis = "0"});
    Insere({.seq = 9, .id = "5", .cpf = "55588811179", .pis = std::nullopt});
    Insere({.seq = 10, .id = "6", .cpf = "66699922280", .pis = std::nullopt});
    // Situation 30 keeps the zero values out of the stage 4 error, so any finding here comes from
    // the shared-number check.
    for (int id = 1; id <= 6; ++id) Pagamento(20 + id, std::to_string(id), "30");
    Checar();
    EXPECT_EQ(Mensagens(), std::vector<std::string>{W("O número de PIS/PASEP 12345678919 foi informado para "
                                                      "diferentes números de CPF (11144477735, 22255588846)")});
    // Three distinct numbers (null, 0 and one): the one shared number takes a step per CPF,
    // one after its CPFs, and every number one more.
    EXPECT_EQ(passosPorEtapa[7], 2 + 1 + 3);
}

TEST_F(FinalChecksTest, MoreThanThreeEntriesOfOneCPFIsTheOneAlert) {
    OrgaosCorretos();
    for (int i = 0; i < 4; ++i) {
        // Within each CPF the name, sex, birth date and PIS/PASEP match, so no difference error
        // can arise.
        Insere({.seq = 10 + i, .id = std::to_string(1 + i), .cpf = "11144477735", .pis = "11111111111"});
    }
    // Three entries is the allowed maximum, so CPF 22255588846 gives nothing.
    for (int i = 0; i < 3; ++i) {
        Insere({.seq = 20 + i, .id = std::to_string(5 + i), .cpf = "22255588846", .pis = "22222222222"});
    }
    for (int id = 1; id <= 7; ++id) Pagamento(30 + id, std::to_string(id), "30");
    Checar();
    EXPECT_TRUE(Mensagens(0).empty());
    EXPECT_EQ(Mensagens(1), std::vector<std::string>{W("O funcionário de CPF número 11144477735 possui 4 entradas, "
                                                       "sendo que o máximo permitido é 3")});
}

TEST_F(FinalChecksTest, BlankCPFsAndKeysMatchNothingAndBreakNoStatement) {
    Cabecalho("431490", "101");
    UG(2, "1", "101");
    // Blank budget-unit and KRV codes give no finding.
    UO(3, "1", std::nullopt, std::nullopt);
    UO(4, "1", "2", std::nullopt);
    Insere({.seq = 5, .id = "1", .cpf = std::nullopt});
    // The two blank CPFs, with different names and PIS/PASEP, are not treated as one person.
    Insere({.seq = 6, .id = "2", .cpf = std::nullopt, .nome = "OUTRO NOME", .pis = "12345678900"});
    Insere({.seq = 7, .id = std::nullopt, .cpf = "33366699957", .pis = "98765432100", .ug = std::nullopt});
    Pagamento(8, "1", "1");
    Pagamento(9, "2", "1");
    // This payment is blank in the same identifier and unit as the employee at sequence 7, yet it
    // is not matched to him.
    Pagamento(10, std::nullopt, "1", "100000", "1", std::nullopt);
    Checar();
    // The employee without keys cannot be tied to any payment; nothing else is found.
    EXPECT_EQ(Mensagens(), std::vector<std::string>{W("O funcionário JOSE DA SILVA de CPF número 33366699957 foi "
                                                      "declarado sem nenhuma informação financeira. UG = 0, UO = 1, "
                                                      "Identificador = 0")});
}

TEST_F(FinalChecksTest, CaptionsAndTheWaitPointer) {
    OrgaosCorretos();
    Checar();
    EXPECT_EQ(PanelTexts(0), std::vector<std::string>(std::begin(kLegendas), std::end(kLegendas)))
        << "no steps: nothing replaces a caption";
    std::vector<int> cursor;
    for (const auto& e : ui.Of(Call::WaitCursor)) cursor.push_back(e.value);
    // Stage 1 opens four queries and leaves the pointer for stage 2 to restore.
    std::vector<int> esperado = {1, 1, 1, 1};
    // Each later stage sets the pointer and restores it, adding the pair 1, 0: four values plus
    // fourteen in all.
    for (int etapa = 2; etapa <= 8; ++etapa) esperado.insert(esperado.end(), {1, 0});
    EXPECT_EQ(cursor, esperado);
}

TEST_F(FinalChecksTest, AnInterruptionEndsTheStageAfterItsRowAndThePhaseAfterIt) {
    OrgaosCorretos();
    UG(5, "2", "101");
    UG(6, "3", "101");
    // Fires on the first step of stage 2, by which time unit 1's shared-code error has been
    // logged; without it, units 1, 2 and 3 would each be reported.
    aoPasso = [this](int passo) {
        if (EtapaAtual() == 2 && passo == 1) interrompido = true;
    };
    Checar();
    EXPECT_EQ(Mensagens().size(), 1u) << "the first unit only";
    // Stage 3 never opens: only the first two captions were shown.
    EXPECT_EQ(PanelTexts(0), (std::vector<std::string>{kLegendas[0], kLegendas[1]}));
}

TEST_F(FinalChecksTest, AnInterruptionInTheFirstStageStillOpensTheSecond) {
    Cabecalho("431490", "101");
    UG(2, "7", "901");
    UG(3, "8", "901");
    // Every step sets the flag, so the first step of stage 1 already stops the run.
    aoPasso = [this](int) { interrompido = true; };
    Checar();
    EXPECT_EQ(Mensagens().size(), 1u) << "stage 1 stops after its first unit; stage 2 visits no row";
    // Stage 2's caption still appears, although the flag was set before that stage began.
    EXPECT_EQ(PanelTexts(0), (std::vector<std::string>{kLegendas[0], kLegendas[1]}));
}

}  // namespace
}  // namespace fptest
