/*
 * Exercises the payroll header module and the module tree that the start-up routine builds. Each
 * test writes a small file through FpRun::Run, which calls the root's ProcessarArquivo. It then
 * checks the stored rows, the log parsed back by Log(), the error and alert counters, and the
 * status panels. Header() and Trailer(2) make the smallest file: one header with sequential 1,
 * then the trailer as record 2. Some tests act in the middle of a run through the recorder's
 * hooks. Tests that run more than once clear F000_ID first, because rows from an earlier run would
 * otherwise be counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fp_run.h"
#include "mod_fp/fp_reg010.h"
#include "mod_fp/fp_reg020.h"
#include "mod_fp/fp_reg040.h"
#include "mod_fp/fp_reg041.h"
#include "mod_fp/fp_reg999.h"
#include "objcomuns/record_result.h"

namespace fptest {
namespace {

using testsupport::AnalysisLogEntry;

// Lists the type codes of a module's direct sub-modules in SubRegistros order, so the tree's shape
// and order can be compared with a plain vector.
std::vector<std::string> Tipos(const objcomuns::TAnalisadorRegistroPC2003& modulo) {
    std::vector<std::string> tipos;
    for (const auto* sub : modulo.SubRegistros) tipos.push_back(sub->TipoRegistro);
    return tipos;
}

using HeaderTest = FpRun;

// The order of children matters: the trailer trace in a later test shows the root trying 010
// before 999.
TEST_F(HeaderTest, TheStartUpBuildsTheTreeInItsOrder) {
    EXPECT_EQ(Tipos(*root), (std::vector<std::string>{"010", "999"}));
    EXPECT_EQ(Tipos(*mod_fp::FP_REG010), (std::vector<std::string>{"020"}));
    EXPECT_EQ(Tipos(*mod_fp::FP_REG020), (std::vector<std::string>{"030", "040"}));
    EXPECT_EQ(Tipos(*mod_fp::FP_REG040), (std::vector<std::string>{"041", "042"}));
    EXPECT_EQ(Tipos(*mod_fp::FP_REG041), (std::vector<std::string>{"043"}));
    // The root is expected to accept its own type and every descendant's, including 043, which
    // sits four levels down.
    for (const char* tipo : {"000", "010", "020", "030", "040", "041", "042", "043", "999"}) {
        EXPECT_TRUE(root->PodeProcessar(tipo)) << tipo;
    }
    // The sequential is ten digits wide, so "0000000007" is expected back as 7 in the unknown-type
    // result, alongside the unrecognised type text.
    const std::string desconhecido = "050" + std::string("0000000007") + "*\r\n";
    EXPECT_EQ(root->ProcessaRegistro(desconhecido), objcomuns::RecordResult::UnknownType(7, "050"));
}

TEST_F(HeaderTest, StoresItsColumns) {
    ASSERT_TRUE(Run(Header({{"F000_USOORGAO", "FOLHA D'AGUA"}}) + Trailer(2)));
    const std::vector<std::vector<std::string>> esperado = {
        {"1", "2025", "431490", "FPG202500", "101", "121", "05/02/2025", "FOLHA D'AGUA"}};
    // Traced from Header's defaults: the body code, written zero-padded, comes back as "101", and
    // the generation date "05022025" comes back as "05/02/2025".
    EXPECT_EQ(Rows("select SEQUENCIAL, F000_EXERCICIO, F000_CODMUNICIPIO, F000_VERSAOLAYOUT, F000_CODKRV, "
                   "F000_COMPETENCIA, F000_DTGERACAO, F000_USOORGAO from F000_ID"),
              esperado);
    // Nothing but the header has run, so the range checked here can only come from its year and
    // period fields.
    EXPECT_EQ(dm.Data_Ini(), "01/01/2025") << "the payroll period is set by the header";
    EXPECT_EQ(dm.Data_Fim(), "31/01/2025");

    // Unlike the budget-execution storage, two slashes stay a text, not null.
    Exec("delete from F000_ID");
    // The override replaces the default use text, and the trailer still follows as record 2.
    ASSERT_TRUE(Run(Header({{"F000_USOORGAO", "//"}}) + Trailer(2)));
    EXPECT_EQ(Rows("select F000_USOORGAO from F000_ID"), (std::vector<std::vector<std::string>>{{"//"}}));
}

// In each case, a header is stored only when nothing is logged. An expected message list of two
// means the field message comes first and the record refusal second. Tabs or other characters
// below 32 are refused inside the use text but accepted at its ends, because they are trimmed
// there.
TEST_F(HeaderTest, FieldChecks) {
    // W turns the readable UTF-8 text into the Windows-1252 bytes the log holds, so the comparison
    // is byte for byte.
    const std::string refusedAlone = W("Registro Não Válido - Abortando");
    const std::string control = W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Uso do Órgão'");
    const struct {
        const char* name;
        testsupport::FieldValues campos;
        std::vector<std::string> mensagens;
    } cases[] = {
        {"fiscal year of another configuration", {{"F000_EXERCICIO", "2024"}}, {refusedAlone}},
        {"fiscal year blank", {{"F000_EXERCICIO", ""}}, {refusedAlone}},
        {"period not deliverable", {{"F000_COMPETENCIA", "122"}}, {refusedAlone}},
        {"control character inside the use text", {{"F000_USOORGAO", "USO\x09" "DO ORGAO"}}, {control, refusedAlone}},
        {"control characters at the ends are trimmed", {{"F000_USOORGAO", "\x01USO DO ORGAO\x09"}}, {}},
        {"blank use text", {{"F000_USOORGAO", ""}}, {}},
        {"column 105 holds anything", {{"MARCADEFIMDEREGISTRO", "\x01"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table, so Count reflects this case's run alone.
        Exec("delete from F000_ID");
        ASSERT_TRUE(Run(Header(c.campos) + Trailer(2)));
        EXPECT_EQ(Messages(), c.mensagens);
        EXPECT_EQ(Count("F000_ID"), c.mensagens.empty() ? 1 : 0);
        // Every message must point at the header (sequential 1, type 000) and never at the
        // trailer.
        for (const AnalysisLogEntry& e : Log()) EXPECT_EQ(e.sequencial + "/" + e.tipo, "1/000");
    }
}

// The fixed clock set by FpRun appears as "05.03.2025 ( 14:07.09 )". The "&" in the file name
// "FOLHA & CIA.TXT" is written as "&#38;". The head lines carry 35 leading blanks and the
// closing-tags line carries 32.
TEST_F(HeaderTest, TheLogHeadNamesThePayrollFileOnly) {
    ASSERT_TRUE(Run(Header() + Trailer(2)));
    const std::string page = testsupport::ReadFileBytes(log);
    const std::string blanks35(35, ' ');
    const std::string expected = blanks35 + W("LOG de Análise do Arquivo da Folha de Pagamento<BR>\r\n") + blanks35 +
                                 "Iniciado em : 05.03.2025 ( 14:07.09 )<BR>\r\n" + blanks35 + "Arquivo: " +
                                 copy.Folder().string() + "/FOLHA &#38; CIA.TXT\r\n" + std::string(32, ' ') +
                                 "</FONT></FONT>\r\n";
    EXPECT_NE(page.find(expected), std::string::npos) << page;
    // "<BR>\r\n" is six bytes, so the page must end exactly with the last entry, with no closing
    // tags after it.
    EXPECT_EQ(page.rfind("<BR>\r\n"), page.size() - 6) << "no closing tags";
    EXPECT_EQ(root->LogName(), log.string());
    EXPECT_EQ(root->EXECFileName(), input.string());
}

// Accountants keep their files in folders named with accents, and sometimes with a letter
// Windows-1252 lacks: the head names the file as the window shows it.
TEST_F(HeaderTest, TheLogHeadNamesAFileInAFolderWithAccentsAsTheWindowShowsIt) {
    // "ő" has no Windows-1252 byte, so the expected line carries it as the entity "&#337;"
    // (0x151). The other accented letters go through W as single bytes.
    std::filesystem::create_directories(copy.Folder() / "Prestação de Contas ő");
    input = copy.Folder() / "Prestação de Contas ő" / "folha de março.txt";
    ASSERT_TRUE(Run(Header() + Trailer(2)));
    const std::string linha = std::string(35, ' ') + "Arquivo: " + copy.Folder().string() +
                              W("/Prestação de Contas &#337;/folha de março.txt\r\n");
    EXPECT_NE(testsupport::ReadFileBytes(log).find(linha), std::string::npos) << testsupport::ReadFileBytes(log);
}

TEST_F(HeaderTest, EachLevelHasItsSwitchAndEveryLabelIsRed) {
    // Only LogL2 and LogL3 are on, so neither plain errors nor alerts appear; the expected list
    // holds only the event and SQL traces.
    ASSERT_TRUE(Run(Header() + Trailer(2), {.LogL0 = false, .LogL1 = false, .LogL2 = true, .LogL3 = true}));
    const std::string eventos = "*Msg Interna Lvl2 - Eventos* ";
    // The header's trace runs from Begin through loading, the storage begin and end with its
    // statement in between, to "Reg. Salvo". The trailer's trace ends at the hand-off to
    // sub-module 999.
    std::vector<AnalysisLogEntry> esperado = {
        {eventos, true, "1", "000", "Registro 000 [OnProcessaRegistro Begin]"},
        {eventos, true, "1", "000", "Registro 000 [OnProcessaRegistro Processando Local]"},
        {eventos, true, "1", "000", "Registro 000 [OnProcessaRegistro Reg. Carregado]"},
        {eventos, true, "1", "000", "GravarRegistroDB Begin"},
        {"*Msg Interna Lvl1 - SQL* ", true, "1", "000", "SQL -- insert into F000_ID("},
        {eventos, true, "1", "000", "OK . Registro Gravado ."},
        {eventos, true, "1", "000", "GravarRegistroDB End"},
        {eventos, true, "1", "000", "Registro 000 [OnProcessaRegistro Reg. Salvo]"},
        // The trailer passes through the root, which names it by its own sequential.
        {eventos, true, "2", "000", "Registro 000 [OnProcessaRegistro Begin]"},
        {eventos, true, "2", "000", "Verificando Subreg ..."},
        {eventos, true, "2", "000", "Registro 000 [OnProcessaRegistro Tentando SubReg 010"},
        {eventos, true, "2", "000", "Registro 000 [OnProcessaRegistro Tentando SubReg 999"},
        {eventos, true, "2", "000", " Executando SubReg [999]"},
    };
    EXPECT_EQ(Log(), esperado);
}

// The letters in the numeric municipality column make the insert fail in the database. Its message
// is checked only for the "conversion error" text.
TEST_F(HeaderTest, AFailedInsertIsTranslatedAndItsStatementFollowsWithErroSQL) {
    // Letters in a numeric column: the database refuses the statement.
    const std::string file = Header({{"F000_CODMUNICIPIO", "ABCDEF"}}) + Trailer(2);
    // ErroSQL adds a second entry, labelled "*SQL do Erro* ", that carries the refused statement.
    ASSERT_TRUE(Run(file, {.ErroSQL = true}));
    std::vector<AnalysisLogEntry> log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].label, "*Erro* ");
    EXPECT_NE(log[0].mensagem.find("conversion error"), std::string::npos) << log[0].mensagem;
    EXPECT_EQ(log[1], (AnalysisLogEntry{"*SQL do Erro* ", true, "1", "000", "insert into F000_ID("}));
    EXPECT_EQ(root->QdeErro(), 1) << "the statement is not counted";
    EXPECT_EQ(Count("F000_ID"), 0);

    // Without ErroSQL only the error; with LogL0 off nothing is written, all is counted.
    ASSERT_TRUE(Run(file));
    EXPECT_EQ(Log().size(), 1u);
    // With LogL0 off the log stays empty, yet QdeErro and panel 1 still count the error.
    ASSERT_TRUE(Run(file, {.LogL0 = false, .ErroSQL = true}));
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(root->QdeErro(), 1);
    EXPECT_EQ(PanelTexts(1).back(), "Erros: 1");
}

TEST_F(HeaderTest, AlertsAreCountedAndShownWithTheirSwitchOff) {
    // Interrupting at record 1 makes Run return false and raises the one alert checked below.
    ui.InterruptAtRecord(1, [this] { root->InterromperProcessarArquivo(); });
    // LogL1 is off, so the alert is counted and shown on panel 2 but not written to the log.
    EXPECT_FALSE(Run(Header() + Trailer(2), {.LogL1 = false}));
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(root->QdeAlerta(), 1);
    EXPECT_EQ(PanelTexts(2).back(), "Alertas: 1");
}

TEST_F(HeaderTest, AStatementThatCannotBeGeneratedIsLoggedAgainstTheRootAlone) {
    // The trailer module has no table: storing it is refused before anything else.
    ui.OnProcessMessages = [this](int count) {
        // Storing the trailer module is requested while record 1 is being processed. The resulting
        // error is therefore logged against the header's sequential and type, not against 999.
        if (count == 1) root->GravarRegistroDB(mod_fp::FP_REG999);
    };
    ASSERT_TRUE(Run(Header() + Trailer(2), {.LogL3 = true}));
    std::vector<AnalysisLogEntry> erros;
    for (const AnalysisLogEntry& e : Log()) {
        // No log entry may carry type 999, which shows the refused storage left no trace under the
        // trailer's own type.
        EXPECT_NE(e.tipo, "999") << "no trace of the trailer's storage";
        if (e.label == "*Erro* ") erros.push_back(e);
    }
    EXPECT_EQ(erros, (std::vector<AnalysisLogEntry>{
                         {"*Erro* ", true, "1", "000", "Ocorreu um erro no processamento do registro: "}}));
}

// The second payment (type 2, paid 15012025) and a copy of the detail go right after employee 1's
// first detail. The expected f043 rows then read payment 1 on 31/01/2025, payment 2 on 15/01/2025,
// and employee 2's payment 1.
TEST_F(HeaderTest, RecordsOfTheWholeTreeCarryTheKeysOfTheirLatestAncestors) {
    std::vector<testsupport::FpRecord> registros = testsupport::FpFileGenerator(2).Records();
    // A second payment of employee 1, with its own detail, between his first detail and
    // his allowance; the allowance then follows a detail.
    testsupport::FpRecord segundo = testsupport::NthFpRecord(registros, "041", 0);
    segundo.campos.insert_or_assign("F041_TPPAGAMENTO", "2");
    segundo.campos.insert_or_assign("F041_DATAPAGAMENTO", "15012025");
    const testsupport::FpRecord detalhe = testsupport::NthFpRecord(registros, "043", 0);
    const auto depois = std::find_if(registros.begin(), registros.end(), [](const auto& r) { return r.tipo == "043"; });
    // The inner insert returns an iterator to the new payment. Adding 1 places the detail copy
    // immediately after it.
    registros.insert(registros.insert(depois + 1, segundo) + 1, detalhe);
    ASSERT_TRUE(Run(testsupport::RenderFpFile(registros)));
    EXPECT_EQ(Rows("select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR, F041_TPPAGAMENTO, F041_DATAPAGAMENTO "
                   "from f043_infpag2 order by Sequencial"),
              (std::vector<std::vector<std::string>>{{"1", "1", "1", "1", "31/01/2025"},
                                                     {"1", "1", "1", "2", "15/01/2025"},
                                                     {"1", "1", "2", "1", "31/01/2025"}}));
    // Each allowance row keeps its own employee's identifier, even though employee 1's allowance
    // now follows a detail and not a payment.
    EXPECT_EQ(Rows("select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR from F042_DIARIAS order by Sequencial"),
              (std::vector<std::vector<std::string>>{{"1", "1", "1"}, {"1", "1", "2"}}));
}

TEST_F(HeaderTest, ARecordOutOfPlaceIsRoutedWithWhateverKeysItsAncestorsLeft) {
    // A payment before any employee of this program's life: no identifier to inherit.
    std::vector<testsupport::FpRecord> registros = testsupport::FpFileGenerator(1).Records();
    const testsupport::FpRecord pagamento = testsupport::NthFpRecord(registros, "041", 0);
    const auto funcionario =
        std::find_if(registros.begin(), registros.end(), [](const auto& r) { return r.tipo == "040"; });
    // Inserting before the first employee makes the payment the first 041 of the run, with no 040
    // loaded before it.
    registros.insert(funcionario, pagamento);
    ASSERT_TRUE(Run(testsupport::RenderFpFile(registros)));
    // The early payment still gets unit 1 and budget unit 1, but a null identifier. The regular
    // payment that follows gets identifier 1.
    EXPECT_EQ(Rows("select F010_CODUG, F020_CODUO, F040_IDENTIFICADOR from F041_INFPAG order by Sequencial"),
              (std::vector<std::vector<std::string>>{{"1", "1", "<null>"}, {"1", "1", "1"}}));
}

}  // namespace
}  // namespace fptest
