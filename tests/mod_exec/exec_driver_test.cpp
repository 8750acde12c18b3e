#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "exec_run.h"
#include "support/blank_line_message.h"
#include "support/line_end_message.h"

namespace exectest {
namespace {

using testsupport::UiRecorder;
using Call = UiRecorder::Call;

const std::string kNaoPermitido = " n\xE3o permitido no arquivo. \xDAltimo sequencial v\xE1lido processado: ";

std::string MarcaAusente(const std::string& sequencial, const std::string& tipo) {
    return "A marca de fim de registro n\xE3o foi encontrada no sequencial de arquivo " + sequencial +
           ", tipo de registro " + tipo + "... Imposs\xEDvel continuar an\xE1lise.";
}

using DriverTest = ExecRun;

TEST_F(DriverTest, EmptyFileCompletesWithItsChecksAndOnlyTheLogHeads) {
    EXPECT_TRUE(Run(""));
    EXPECT_TRUE(ui.Of(Call::Message).empty());
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(window.InfArquivo.Registros, 0);
    EXPECT_EQ(window.InfArquivo.RegistrosStr, "0");
    EXPECT_FALSE(root.LogAberto());
}

// Bytes that are no blank line: a CR is no line end alone, and a line that begins with
// blanks but holds something else is no blank line.
TEST_F(DriverTest, BytesAfterTheLastRecordStopTheRunAsAnUnknownType) {
    const struct {
        std::string trailer;
        std::string shownType;
    } cases[] = {{"\x1A", "\x1A"}, {"X", "X"}, {"\r", "\r"}, {"\r\r\n", "\r\r\n"}, {" X\r\n", " X\r"}};
    for (const auto& c : cases) {
        ui.events.clear();
        Exec("delete from E000_ID");
        EXPECT_FALSE(Run(Header() + c.trailer));
        const auto boxes = ui.Of(Call::Message);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, database::MessageKind::Error);
        EXPECT_EQ(boxes[0].text, "Tipo de registro " + c.shownType + kNaoPermitido + "0000000001");
        // The log says it at the last record read, the bytes named as the box names them.
        const std::vector<LogEntry> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].sequencial + "|" + errors[0].tipo, "1|000");
        EXPECT_NE(ReadFile(logErro).find(boxes[0].text), std::string::npos);
        EXPECT_EQ(Count("E000_ID"), 1) << "the record before is stored";
        EXPECT_EQ(window.InfArquivo.Registros, 1) << "the records read, not the placeholder";
        EXPECT_FALSE(root.LogAberto()) << "a stopped run still writes its logs out";
    }
}

TEST_F(DriverTest, UnknownFirstTypeNamesNoSequential) {
    EXPECT_FALSE(Run("001" + Header().substr(3)));
    ASSERT_EQ(ui.Of(Call::Message).size(), 1u);
    EXPECT_EQ(ui.Of(Call::Message)[0].text, "Tipo de registro 001" + kNaoPermitido);
    EXPECT_EQ(Errors(), (std::vector<LogEntry>{{"0", "", "Tipo de registro 001" + kNaoPermitido}}));
    EXPECT_EQ(Count("E000_ID"), 0);
}

// A record without its end mark, or a file saved with other line ends, stops the run at the
// first record that lacks it, naming its sequential and type (and what was found in place of
// CR LF); a blank line, at the end as an editor adds it or anywhere else, stops it too,
// named with the record before it: no record from there on stored, no end-of-file phase.
// The error log says why, at the record the box names (a sequential that cannot be read
// gives the record's position), and counts it as the run's one error.
TEST_F(DriverTest, AMissingEndMarkALineEndOtherThanCrLfOrABlankLineStopsTheRun) {
    using testsupport::EndingWith;
    using testsupport::FimDeLinhaInvalido;
    using testsupport::LinhasEmBranco;
    const std::string second = Header({}, 2);
    const struct {
        const char* name;
        std::string file;
        std::string message;
        int stored;
        std::string sequencial;  // where the log puts the refusal
        std::string tipo;
    } cases[] = {
        {"no mark in column 1200", Header({}, 1) + Header({{"marcaFimRegistro", " "}}, 2) + Header({}, 3),
         MarcaAusente("0000000002", "000"), 1, "2", "000"},
        // The buffer still holds the first record's mark at column 1200: only what was read counts.
        {"last record cut short", Header({}, 1) + second.substr(0, 600), MarcaAusente("0000000002", "000"), 1, "2",
         "000"},
        {"record without line end cut at its mark", Header({}, 1) + second.substr(0, 1199),
         MarcaAusente("0000000002", "000"), 1, "2", "000"},
        // A stray remnant is taken for the type it begins and then lacks its mark.
        {"lone remnant after the last record", Header({}, 1) + "0", MarcaAusente("", "0"), 1, "2", "0"},
        // Shorter than a type: the reader steps back by what it read, not past the start.
        {"one-byte file", "0", MarcaAusente("", "0"), 0, "1", "0"},
        {"two-byte file", "00", MarcaAusente("", "00"), 0, "1", "00"},
        {"LF alone throughout", EndingWith(Header({}, 1), "\n") + EndingWith(Header({}, 2), "\n"),
         FimDeLinhaInvalido("0000000001", "000", "LF"), 0, "1", "000"},
        {"LF alone at a later record", Header({}, 1) + EndingWith(Header({}, 2), "\n") + Header({}, 3),
         FimDeLinhaInvalido("0000000002", "000", "LF"), 1, "2", "000"},
        {"CR alone", Header({}, 1) + EndingWith(Header({}, 2), "\r") + Header({}, 3),
         FimDeLinhaInvalido("0000000002", "000", "CR"), 1, "2", "000"},
        {"LF alone ending the file", Header({}, 1) + EndingWith(Header({}, 2), "\n"),
         FimDeLinhaInvalido("0000000002", "000", "LF no fim do arquivo"), 1, "2", "000"},
        {"other bytes", Header({}, 1) + EndingWith(Header({}, 2), "  ") + Header({}, 3),
         FimDeLinhaInvalido("0000000002", "000", "\" \" seguido de \" \""), 1, "2", "000"},
        {"blank line ending the file", Header({}, 1) + Header({}, 2) + "\r\n",
         LinhasEmBranco("Linha em branco no fim do arquivo, após o sequencial de arquivo 0000000002, "
                        "tipo de registro 000",
                        "a linha em branco"),
         2, "2", "000"},
        {"blank lines ending the file", Header({}, 1) + "\r\n\n \t\r\n",
         LinhasEmBranco("3 linhas em branco no fim do arquivo, após o sequencial de arquivo 0000000001, "
                        "tipo de registro 000",
                        "as linhas em branco"),
         1, "1", "000"},
        {"blanks without a line end ending the file", Header({}, 1) + " \t ",
         LinhasEmBranco("Linha em branco no fim do arquivo, após o sequencial de arquivo 0000000001, "
                        "tipo de registro 000",
                        "a linha em branco"),
         1, "1", "000"},
        {"blank line in the middle", Header({}, 1) + "\r\n" + Header({}, 2),
         LinhasEmBranco("Linha em branco no meio do arquivo, após o sequencial de arquivo 0000000001, "
                        "tipo de registro 000",
                        "a linha em branco"),
         1, "1", "000"},
        {"line of blanks and a lone LF in the middle", Header({}, 1) + "  \t  \r\n\n" + Header({}, 2),
         LinhasEmBranco("2 linhas em branco no meio do arquivo, após o sequencial de arquivo 0000000001, "
                        "tipo de registro 000",
                        "as linhas em branco"),
         1, "1", "000"},
        // What follows the blank lines is no record: they are still not at the end.
        {"blank line before an end-of-file character", Header({}, 1) + "\r\n\x1A",
         LinhasEmBranco("Linha em branco no meio do arquivo, após o sequencial de arquivo 0000000001, "
                        "tipo de registro 000",
                        "a linha em branco"),
         1, "1", "000"},
        // Before any record there is none to name.
        {"blank line first", "\r\n" + Header({}, 1),
         LinhasEmBranco("Linha em branco no início do arquivo, antes do primeiro registro", "a linha em branco"), 0,
         "0", ""},
        {"nothing but blank lines", " \r\n\r\n",
         LinhasEmBranco("2 linhas em branco no início do arquivo, que não contém nenhum registro",
                        "as linhas em branco"),
         0, "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.events.clear();
        Exec("delete from E000_ID");
        window.InfArquivo.Registros = 24;
        EXPECT_FALSE(Run(c.file));
        const auto boxes = ui.Of(Call::Message);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, database::MessageKind::Error);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(Count("E000_ID"), c.stored);
        // Every record read here is stored: the count is the records read, not the placeholder.
        EXPECT_EQ(window.InfArquivo.Registros, c.stored);
        EXPECT_EQ(window.InfArquivo.RegistrosStr, std::to_string(c.stored));
        EXPECT_EQ(Errors(), (std::vector<LogEntry>{{c.sequencial, c.tipo, c.message}}));
        EXPECT_EQ(root.QdeErro(), 1);
        EXPECT_EQ(ui.StatusTexts(1), (std::vector<std::string>{"", "Erros: 1"}));
        EXPECT_TRUE(Alerts().empty());
        EXPECT_FALSE(root.LogAberto()) << "a stopped run still writes its logs out";
    }
}

TEST_F(DriverTest, LastRecordWithoutLineEndIsRead) {
    const std::string last = Header({}, 2);
    EXPECT_TRUE(Run(Header({}, 1) + last.substr(0, 1200)));
    EXPECT_EQ(Count("E000_ID"), 2);
    EXPECT_TRUE(ui.Of(Call::Message).empty());
}

TEST_F(DriverTest, ControlCharacterIsReportedAfterTheRecordIsStored) {
    // Column 50 lies in the code of the declaration (columns 47-66), a field without a check.
    EXPECT_TRUE(Run(Header({{"e000_UltimoRecibo", "REC\t0001"}})));
    EXPECT_EQ(Count("E000_ID"), 1);
    EXPECT_EQ(Errors(), (std::vector<LogEntry>{
                            {"1", "000", "Existem caracteres inv\xE1lidos (abaixo de ASCII 32) no sequencial "
                                         "0000000001 posi\xE7\xE3o 50"}}));
}

// A record whose sequential cannot be read is reported at its own place: its position in
// the file and its type as read, not the previous record's sequential and type 000.
TEST_F(DriverTest, ARecordWithoutAReadableSequentialIsLoggedAtItsPositionAndTheRunGoesOn) {
    const struct {
        const char* name;
        std::string record;
        LogEntry entry;
    } cases[] = {
        {"letters in the sequential", Header({{"SEQUENCIAL", "00000000AB"}}),
         {"2", "000", "Erro na execu\xE7\xE3o do registro: '00000000AB' is not a valid integer value"}},
        // "10" is the beginning of a known type: the record is read and handed over.
        {"a zero byte inside the type", Header({}, 2).replace(2, 1, std::string(1, '\0')).replace(0, 2, "10"),
         {"2", "10", "Erro na execu\xE7\xE3o do registro: '' is not a valid integer value"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec("delete from E000_ID");
        EXPECT_TRUE(Run(Header({}, 1) + c.record + Header({}, 3)));
        EXPECT_EQ(Errors(), (std::vector<LogEntry>{c.entry}));
        EXPECT_EQ(Column("select SEQUENCIAL from E000_ID order by 1"), (std::vector<std::string>{"1", "3"}));
        EXPECT_EQ(window.InfArquivo.Registros, 3);
    }
}

// The failed insert's translation and its statement are the texts closest to the
// connection: the working database's password must appear in neither log nor box.
TEST_F(DriverTest, ThePasswordReachesNoLogAndNoBox) {
    const std::string password = database::DatabaseSettings{}.password;
    ASSERT_FALSE(password.empty());
    EXPECT_TRUE(Run(Header({}, 7) + Header({}, 7) + Header({{"SEQUENCIAL", "00000000AB"}})));
    ASSERT_EQ(root.QdeErro(), 3);
    for (const std::filesystem::path& page : {logErro, logAlerta}) {
        EXPECT_EQ(ReadFile(page).find(password), std::string::npos) << page;
    }
    for (const auto& event : ui.events) EXPECT_EQ(event.text.find(password), std::string::npos) << event.text;
}

TEST_F(DriverTest, ConstraintViolationIsTranslatedThenTheStatementFollows) {
    EXPECT_TRUE(Run(Header({}, 7) + Header({}, 7)));
    const std::vector<LogEntry> errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], (LogEntry{"7", "000",
                                   "Erro no processamento do Registro 000 : Sequencial repetido: j\xE1 foi armazenado "
                                   "um registro 000 (cabe\xE7""alho) com este n\xFAmero sequencial."}));
    // The statement is written with its line breaks; its first line starts the message cell.
    EXPECT_EQ(errors[1].mensagem, "insert into E000_ID(");
    const std::string page = ReadFile(logErro);
    EXPECT_NE(page.find("insert into E000_ID(\r\nSEQUENCIAL,\r\ne000_exercicio,"), std::string::npos);
    EXPECT_NE(page.find(") values (\r\n0000000007,\r\n2025,\r\n000015,\r\n1,\r\n'BAL202500',\r\n101,\r\n"
                        "'02/15/2025',\r\n'REC0001',\r\n'USO DO ORGAO')"),
              std::string::npos);
    EXPECT_EQ(Count("E000_ID"), 1);
    EXPECT_EQ(root.QdeErro(), 2);
}

TEST_F(DriverTest, ConfirmedInterruptionFinishesTheCurrentRecordAndLogsAnAlert) {
    ui.InterruptAtRecord(2, [this] { root.InterromperProcessarArquivo(); });
    EXPECT_FALSE(Run(Header({}, 1) + Header({}, 2) + Header({}, 3) + Header({}, 4)));
    const auto questions = ui.Of(Call::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "Tem certeza de que deseja interromper o processamento?");
    EXPECT_EQ(questions[0].kind, database::MessageKind::Warning);
    EXPECT_EQ(Count("E000_ID"), 2);
    EXPECT_EQ(Alerts(), (std::vector<LogEntry>{{"2", "000", "Processamento interrompido pelo usu\xE1rio"}}));
    EXPECT_EQ(root.QdeAlerta(), 1);
    EXPECT_EQ(window.InfArquivo.Registros, 2) << "the records read, not the placeholder";
    EXPECT_FALSE(root.LogAberto());
}

TEST_F(DriverTest, DeclinedInterruptionLetsTheRunComplete) {
    ui.OnProcessMessages = [this](int count) {
        if (count == 1) {
            ui.answers.push_back(false);
            root.InterromperProcessarArquivo();
        }
    };
    EXPECT_TRUE(Run(Header({}, 1) + Header({}, 2)));
    EXPECT_EQ(Count("E000_ID"), 2);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(DriverTest, ProgressAndPanelsFollowTheRun) {
    EXPECT_TRUE(Run(Header({}, 1) + Header({{"FILLER1", "X"}}, 2)));
    EXPECT_EQ(ui.Of(Call::ProgressStep).size(), 2u);
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& e : ui.Of(Call::StatusText)) texts.emplace_back(e.value, e.text);
    const std::vector<std::pair<int, std::string>> expected = {
        {0, ""}, {1, ""}, {2, ""},
        {0, "Processando item 1"},
        {1, "Erros: 1"},
        {0, "Processando item 2"},
        {0, "Efetuando checagens finais"},
        {0, ""},
    };
    EXPECT_EQ(texts, expected);
    const auto positions = ui.Of(Call::ProgressPosition);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].value, 0);
    EXPECT_EQ(positions[1].value, 0);
    EXPECT_EQ(window.InfArquivo.Registros, 2);
}

TEST_F(DriverTest, WithoutProgressBarNothingIsShownButMessagesAreStillProcessed) {
    std::ofstream(input, std::ios::binary) << Header();
    EXPECT_TRUE(root.ProcessarArquivo(input.string(), logErro.string(), logAlerta.string(), {}, {}, {}, {}, true,
                                      true, false, false, true));
    EXPECT_TRUE(ui.Of(Call::StatusText).empty());
    EXPECT_TRUE(ui.Of(Call::ProgressStep).empty());
    EXPECT_EQ(ui.Of(Call::ProcessMessages).size(), 1u);
    EXPECT_EQ(Count("E000_ID"), 1);
}

TEST_F(DriverTest, AFileThatCannotBeOpenedStillEndsTheRunThenReachesTheCaller) {
    EXPECT_TRUE(Run(Header()));
    EXPECT_EQ(window.InfArquivo.Registros, 1);
    EXPECT_THROW(root.ProcessarArquivo((copy.Folder() / "missing.txt").string(), logErro.string(),
                                       logAlerta.string(), analysis::ProgressGauge::Screen(),
                                       analysis::StatusPanel(0), analysis::StatusPanel(1), analysis::StatusPanel(2),
                                       true, true, false, false, true),
                 std::system_error);
    EXPECT_FALSE(root.LogAberto());
    EXPECT_EQ(window.InfArquivo.Registros, 0) << "the end-of-file phase ran, without the last run's count";
    EXPECT_TRUE(std::filesystem::exists(logErro));
}

TEST_F(DriverTest, RunStartsByResettingTheEntryRegisterAndTheTenderFlag) {
    int inits = 0;
    root.InitRegistro100 = [&] { ++inits; };
    root.RequerLicitacao = true;
    EXPECT_TRUE(Run(""));
    EXPECT_EQ(inits, 1);
    EXPECT_FALSE(root.RequerLicitacao);
}

TEST_F(DriverTest, CountersStartAgainWithEveryRun) {
    EXPECT_TRUE(Run(Header({{"FILLER1", "X"}})));
    EXPECT_EQ(root.QdeErro(), 1);
    Exec("delete from E000_ID");
    EXPECT_TRUE(Run(Header()));
    EXPECT_EQ(root.QdeErro(), 0);
    EXPECT_TRUE(Errors().empty()) << "the logs are created anew";
}

// A sub-module of type 999 that stores its records through the root, like the real ones.
class SubModule : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    explicit SubModule(mod_exec::TEXEC_REG000& root) {
        TipoRegistro = "999";
        NomeTabela = "E000_ID";
        CamposRegistro.Add().FieldName = "TipoRegistro";
        CamposRegistro.Items(0).SetFieldLength(3);
        CamposRegistro.Items(0).SaveToTable = false;
        CamposRegistro.Add().FieldName = "SEQUENCIAL";
        CamposRegistro.Items(1).SetFieldLength(10);
        OnProcessaRegistro = [this, &root](const std::string&, std::int32_t, std::string_view dados) {
            ++handled;
            CarregarRegistro(dados);
            return root.GravarRegistroDB(this);
        };
        root.AdicionaSubRegistro(this);
    }
    int handled = 0;
};

TEST_F(DriverTest, OtherTypesGoToTheSubModuleThatOwnsThem) {
    SubModule sub(root);
    const std::string trailer = Header({{"TipoRegistro", "999"}}, 9);
    const std::string balance = Header({{"TipoRegistro", "080"}}, 5);
    EXPECT_TRUE(Run(Header({}, 1) + balance + trailer));
    EXPECT_EQ(sub.handled, 1);
    // No module owns 080: the record is read and counted, nothing is stored or logged.
    EXPECT_EQ(Column("select SEQUENCIAL from E000_ID order by 1"), (std::vector<std::string>{"1", "9"}));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(window.InfArquivo.Registros, 3);
}

}  // namespace
}  // namespace exectest
