/*
 * Drives the root register's ProcessarArquivo through the FpRun fixture with header and trailer
 * records. Each test checks what the run leaves behind: the result, message boxes, log entries,
 * error and alert counters, stored rows, the file-information record count, panel texts and
 * progress positions. The cases cover a clean file, an empty file and a last line end left out.
 * They also cover files refused for blank lines, unknown types, missing end marks or foreign line
 * ends, a record refused by its checks, confirmed and declined interruptions, an exception in the
 * record loop, and input or log files that cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "fp_run.h"
#include "analysis/record_error.h"
#include "support/blank_line_message.h"
#include "support/line_end_message.h"

namespace fptest {
namespace {

using testsupport::AnalysisLogEntry;
using Call = testsupport::UiRecorder::Call;

// Expected text when a line's type is not recognised; the sequential is empty when no record had
// been read yet.
std::string NaoIdentificado(const std::string& sequencial) {
    return W("Não foi possível identificar o tipo de registro. Último sequencial processado: ") + sequencial;
}

// Expected text when a record lacks its end mark, naming the sequential and type as they were
// read.
std::string MarcaAusente(const std::string& sequencial, const std::string& tipo) {
    return W("A marca de fim de registro não foi encontrada no sequencial de arquivo ") + sequencial +
           ", tipo de registro " + tipo + W("... Impossível continuar análise.");
}

// The nine captions of the final phase in the order shown; the management-unit check appears
// twice.
const std::string kEtapas[] = {
    "Efetuando checagem final",
    W("Checando códigos de UG"),
    W("Checando códigos de UG"),
    W("Checando códigos de UO"),
    "Checando PIS/PASEP",
    W("Checando consistência de CPF"),
    W("Checando consistência financeira"),
    W("Checando consistência de PIS/PASEP"),
    W("Checando máximo de entradas"),
};

// The captions of the final phase that the text panel showed, in order.
std::vector<std::string> Legendas(const std::vector<std::string>& textos) {
    // rfind at position 0 is a prefix test, so only the per-record progress texts are dropped.
    std::vector<std::string> legendas;
    for (const std::string& t : textos) {
        if (t.rfind("Processando item ", 0) != 0) legendas.push_back(t);
    }
    return legendas;
}

using DriverTest = FpRun;

// The header is record 1 and the trailer record 2, so two records are read and only the header
// fills F000_ID.
TEST_F(DriverTest, CleanHeaderAndTrailerCompleteWithTheFinalPhase) {
    EXPECT_TRUE(Run(Header() + Trailer(2)));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(root->QdeErro(), 0);
    EXPECT_EQ(root->QdeAlerta(), 0);
    EXPECT_EQ(Count("F000_ID"), 1);
    EXPECT_EQ(window.InfArquivo.Registros, 2);
    EXPECT_EQ(window.InfArquivo.RegistrosStr, "2");
    EXPECT_EQ(Legendas(PanelTexts(0)), std::vector<std::string>(std::begin(kEtapas), std::end(kEtapas)));
    EXPECT_FALSE(root->LogAberto());
    // The streamed note is the point being tested: after the final phase the progress bar is set
    // back to 0.
    EXPECT_EQ(ui.Of(Call::ProgressPosition).back().value, 0) << "the bar returns to 0";
}

// With no records read, all nine captions of the final phase are still shown.
TEST_F(DriverTest, EmptyFileRunsTheFinalPhaseOnNothing) {
    EXPECT_TRUE(Run(""));
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(window.InfArquivo.Registros, 0);
    EXPECT_EQ(Legendas(PanelTexts(0)).size(), std::size(kEtapas));
}

TEST_F(DriverTest, LastRecordWithoutItsLineEndIsAccepted) {
    // Dropping the last two bytes removes the trailer's CR LF; a missing line end is accepted only
    // at the end of the file.
    std::string trailer = Trailer(2);
    trailer.resize(trailer.size() - 2);
    EXPECT_TRUE(Run(Header() + trailer));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(window.InfArquivo.Registros, 2);
}

// A refused file: a box, no final phase, the records before it stored and counted (the
// listing's count, in place of the file pick's placeholder), the log closed. The log says
// why, as an error of the record the box names: the refused record, or the last one read
// before a line that is none (a sequential that cannot be read gives the position).
TEST_F(DriverTest, RefusedFiles) {
    using testsupport::EndingWith;
    using testsupport::FimDeLinhaInvalido;
    using testsupport::LinhasEmBranco;
    const std::string header = Header();
    // Each case is run on the same fixture: the file's bytes, the one error box expected, and the
    // row and record counts expected afterwards.
    const struct {
        const char* name;
        std::string file;
        // The box text is also the message of the single log entry.
        std::string box;
        // Number of F000_ID rows left: 1 when the header was handled before the refusal, and 0
        // when the refusal comes before the first record.
        int stored;
        // Expected Registros value: for a trailing empty line it is 2, since both records were
        // read before the blank line.
        int read;
        // For example, "3" for a one-byte remnant after two records and "1" for a one-byte file,
        // where no sequential could be read.
        std::string sequencial;  // where the log puts the refusal
        std::string tipo;
    } cases[] = {
        // The line an editor or a copy adds after the last record.
        {"trailing empty line", header + Trailer(2) + "\r\n",
         LinhasEmBranco("Linha em branco no fim do arquivo, após o sequencial de arquivo 0000000002, "
                        "tipo de registro 999",
                        "a linha em branco"),
         1, 2, "2", "999"},
        {"trailing lone LF and a line of blanks without its line end", header + Trailer(2) + "\n\t ",
         LinhasEmBranco("2 linhas em branco no fim do arquivo, após o sequencial de arquivo 0000000002, "
                        "tipo de registro 999",
                        "as linhas em branco"),
         1, 2, "2", "999"},
        {"empty line in the middle", header + "\r\n" + Trailer(2),
         LinhasEmBranco("Linha em branco no meio do arquivo, após o sequencial de arquivo 0000000001, "
                        "tipo de registro 000",
                        "a linha em branco"),
         1, 1, "1", "000"},
        {"line of blanks ended by a lone LF in the middle", header + "   \n" + Trailer(2),
         LinhasEmBranco("Linha em branco no meio do arquivo, após o sequencial de arquivo 0000000001, "
                        "tipo de registro 000",
                        "a linha em branco"),
         1, 1, "1", "000"},
        {"empty line first", "\r\n" + header + Trailer(2),
         LinhasEmBranco("Linha em branco no início do arquivo, antes do primeiro registro", "a linha em branco"), 0, 0,
         "0", ""},
        // Neither a lone CR nor a line holding more than blanks is a blank line.
        {"lone CR after the last record", header + Trailer(2) + "\r", NaoIdentificado("0000000002"), 1, 2, "2", "999"},
        {"line of blanks holding a letter", header + " \tX\r\n" + Trailer(2), NaoIdentificado("0000000001"), 1, 1, "1",
         "000"},
        {"first record of an unknown type", "001" + header.substr(3), NaoIdentificado(""), 0, 0, "0", ""},
        {"unknown type after a record", header + "050" + Trailer(2).substr(3), NaoIdentificado("0000000001"), 1, 1, "1",
         "000"},
        {"no mark in the end column", header + Header({}, 2).replace(105, 1, " ") + Trailer(3),
         MarcaAusente("0000000002", "000"), 1, 1, "2", "000"},
        // The buffer still holds the first record's mark at column 106: only what was read counts.
        {"last record cut short", header + Header({}, 2).substr(0, 60), MarcaAusente("0000000002", "000"), 1, 1, "2",
         "000"},
        {"trailer cut before its mark", header + Trailer(2).substr(0, 13), MarcaAusente("0000000002", "999"), 1, 1, "2",
         "999"},
        // A remnant that begins a known type is taken for it and lacks its mark.
        {"lone remnant after the last record", header + Trailer(2) + "0", MarcaAusente("", "0"), 1, 2, "3", "0"},
        // Shorter than a type: the reader steps back by what it read, not past the start.
        {"one-byte file", "0", MarcaAusente("", "0"), 0, 0, "1", "0"},
        {"two-byte file", "00", MarcaAusente("", "00"), 0, 0, "1", "00"},
        // A file saved with other line ends, at the first record that lacks CR LF, named
        // with what was found there.
        {"LF alone throughout", EndingWith(header, "\n") + EndingWith(Trailer(2), "\n"),
         FimDeLinhaInvalido("0000000001", "000", "LF"), 0, 0, "1", "000"},
        {"LF alone at a later record", header + EndingWith(Header({}, 2), "\n") + Trailer(3),
         FimDeLinhaInvalido("0000000002", "000", "LF"), 1, 1, "2", "000"},
        {"CR alone", header + EndingWith(Header({}, 2), "\r") + Trailer(3), FimDeLinhaInvalido("0000000002", "000", "CR"),
         1, 1, "2", "000"},
        {"CR alone ending the file", header + EndingWith(Trailer(2), "\r"),
         FimDeLinhaInvalido("0000000002", "999", "CR no fim do arquivo"), 1, 1, "2", "999"},
        {"other bytes", header + EndingWith(Header({}, 2), "\t\r") + Trailer(3),
         FimDeLinhaInvalido("0000000002", "000", "0x09 seguido de CR"), 1, 1, "2", "000"},
    };
    // The trailer cut to 13 bytes keeps the 3-byte type and the 10-byte sequential, so its
    // sequential 2 can still be named.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the recorded events makes the box and panel checks see only this case.
        ui.events.clear();
        // Emptying F000_ID makes the stored count belong to this case alone.
        Exec("delete from F000_ID");
        // The placeholder 24 shows that the run overwrote the count with the records actually
        // read.
        window.InfArquivo.Registros = 24;
        EXPECT_FALSE(Run(c.file));
        const auto boxes = ui.Of(Call::Message);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, database::MessageKind::Error);
        EXPECT_EQ(boxes[0].text, c.box);
        EXPECT_EQ(Count("F000_ID"), c.stored);
        EXPECT_EQ(window.InfArquivo.Registros, c.read) << "the records read, not the placeholder";
        EXPECT_EQ(window.InfArquivo.RegistrosStr, std::to_string(c.read));
        EXPECT_TRUE(Legendas(PanelTexts(0)).empty());
        EXPECT_FALSE(root->LogAberto()) << "the log is written out";
        // The single log entry is an error at the record the box names, holding the box text.
        EXPECT_EQ(Log(), (std::vector<AnalysisLogEntry>{{"*Erro* ", true, c.sequencial, c.tipo, c.box}}));
        EXPECT_EQ(root->QdeErro(), 1);
        // Panel 1 is first cleared and then shows the error count.
        EXPECT_EQ(PanelTexts(1), (std::vector<std::string>{"", "Erros: 1"}));
    }
}

// Overriding the header's exercise field makes that record fail its checks. The error is logged
// and counted, but the run still returns true and reads both records, and nothing is stored in
// F000_ID.
TEST_F(DriverTest, ARefusedRecordIsCountedAndTheRunGoesOn) {
    EXPECT_TRUE(Run(Header({{"F000_EXERCICIO", "2024"}}) + Trailer(2)));
    const std::vector<AnalysisLogEntry> expected = {
        {"*Erro* ", true, "1", "000", W("Registro Não Válido - Abortando")}};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(root->QdeErro(), 1);
    EXPECT_EQ(window.InfArquivo.Registros, 2);
    EXPECT_EQ(Count("F000_ID"), 0);
    EXPECT_EQ(PanelTexts(1).back(), "Erros: 1");
}

TEST_F(DriverTest, InterruptionDuringTheRecordsSkipsTheFinalPhase) {
    // The interruption is requested while record 1 is handled; the false result shows the question
    // was confirmed.
    ui.InterruptAtRecord(1, [this] { root->InterromperProcessarArquivo(); });
    // A third record shows that reading stops: the trailer at 3 is never reached and Registros
    // stays 1.
    EXPECT_FALSE(Run(Header() + Trailer(2) + Trailer(3)));
    const auto questions = ui.Of(Call::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "Tem certeza de que deseja interromper o processamento?");
    EXPECT_EQ(questions[0].kind, database::MessageKind::Warning);
    const std::vector<AnalysisLogEntry> expected = {
        {"*Alerta* ", true, "1", "000", W("Processamento interrompido pelo usuário")}};
    EXPECT_EQ(Log(), expected) << "after the record being handled; against the root";
    EXPECT_EQ(root->QdeAlerta(), 1);
    EXPECT_EQ(Count("F000_ID"), 1);
    EXPECT_EQ(window.InfArquivo.Registros, 1) << "the records read, not the placeholder";
    EXPECT_FALSE(root->LogAberto());
}

TEST_F(DriverTest, AnInterruptionNotConfirmedChangesNothing) {
    // Declining the question on the first ProcessMessages call lets the run finish with an empty
    // log.
    ui.DefaultAnswer = false;
    ui.OnProcessMessages = [this](int count) {
        if (count == 1) root->InterromperProcessarArquivo();
    };
    EXPECT_TRUE(Run(Header() + Trailer(2)));
    EXPECT_TRUE(Log().empty());
}

TEST_F(DriverTest, AnErrorInTheRecordLoopEndsItAfterTheFinalPhaseAndReachesTheCaller) {
    // A sequential that is not a number cannot be converted: no guard per record.
    // The error names the record by its position in the file, and the log holds it too.
    const std::string bad = Header({}, 2).replace(3, 10, "00000000AB");
    const std::string mensagem =
        W("Erro na execução do registro: posição 2 do arquivo, tipo 000: '00000000AB' is not a valid integer value");
    // A try block rather than EXPECT_THROW lets the exception's message be compared; ADD_FAILURE
    // reports a run that did not throw.
    try {
        Run(Header() + bad + Trailer(3));
        ADD_FAILURE() << "the run was not ended";
    } catch (const analysis::ErroNoRegistro& e) {
        EXPECT_EQ(std::string(e.what()), mensagem);
    }
    EXPECT_EQ(Log(), (std::vector<AnalysisLogEntry>{{"*Erro* ", true, "2", "000", mensagem}}));
    // The header, handled before the bad record, stays stored.
    EXPECT_EQ(Count("F000_ID"), 1);
    EXPECT_EQ(window.InfArquivo.Registros, 1) << "the final phase ran";
    EXPECT_EQ(Legendas(PanelTexts(0)).size(), std::size(kEtapas));
    EXPECT_FALSE(root->LogAberto());
    EXPECT_EQ(ui.Of(Call::ProgressPosition).back().value, 0);
}

TEST_F(DriverTest, AFileThatCannotBeOpenedReachesTheCallerWithTheLogClosed) {
    // The input file does not exist, so opening it throws system_error. The log is still created
    // and left closed.
    EXPECT_THROW(root->ProcessarArquivo((copy.Folder() / "missing.txt").string(), log.string(),
                                        analysis::ProgressGauge::Screen(), analysis::StatusPanel(0),
                                        analysis::StatusPanel(1), analysis::StatusPanel(2), true, true, false,
                                        false, false),
                 std::system_error);
    EXPECT_FALSE(root->LogAberto());
    EXPECT_TRUE(std::filesystem::exists(log));
}

TEST_F(DriverTest, ALogThatCannotBeCreatedReachesTheCaller) {
    // The log's folder "no" does not exist, so creating the log throws before any record is
    // stored.
    std::ofstream(input, std::ios::binary) << Header();
    EXPECT_THROW(root->ProcessarArquivo(input.string(), (copy.Folder() / "no" / "log.htm").string(),
                                        analysis::ProgressGauge(), {}, {}, {}, true, true, false, false, false),
                 std::system_error);
    EXPECT_EQ(Count("F000_ID"), 0);
}

// Per-record texts come first on panel 0, panels 1 and 2 start cleared to an empty text, the bar
// starts at 0, and each of the two records steps it.
TEST_F(DriverTest, ProgressShowsEveryRecordAndTheCountersStartEmpty) {
    EXPECT_TRUE(Run(Header() + Trailer(2)));
    const std::vector<std::string> textos = PanelTexts(0);
    ASSERT_GE(textos.size(), 2u);
    EXPECT_EQ(textos[0], "Processando item 1");
    EXPECT_EQ(textos[1], "Processando item 2");
    EXPECT_EQ(PanelTexts(1), std::vector<std::string>{""});
    EXPECT_EQ(PanelTexts(2), std::vector<std::string>{""});
    EXPECT_EQ(ui.Of(Call::ProgressPosition).front().value, 0);
    EXPECT_GE(ui.Of(Call::ProgressStep).size(), 2u);
}

}  // namespace
}  // namespace fptest
