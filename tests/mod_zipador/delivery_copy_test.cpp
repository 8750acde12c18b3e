// Closing the delivery archive copies it to the user's destination, or leaves it on the desktop.

#include <gtest/gtest.h>

#include <functional>

#include "mod_zipador/zip_error.h"
#include "objcomuns/cp1252.h"
#include "zip_fixture.h"

namespace {

using mod_zipador::fmCreate;
using mod_zipador::ResultadoFechamento;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Each test packs a 50,000-byte file of 'B' named BAL.TXT, which the fake window reports as the
// analysed file.
class DeliveryCopyTest : public ::testing::Test, public ziptest::ZipFixture {
protected:
    DeliveryCopyTest() {
        WriteBytes(scratch / "BAL.TXT", std::string(50000, 'B'));
        window.InfArquivo.Nome = (scratch / "BAL.TXT").string();
    }

    // Uses EXPECT, not ASSERT, so that FecharArquivoZIP(true), which asks for the copy, still runs
    // and returns its result even when opening or packing failed.
    ResultadoFechamento Deliver(const std::string& destination) {
        EXPECT_TRUE(zipador->AbrirArquivoZIPAnalise(destination, "senha", fmCreate));
        EXPECT_TRUE(zipador->Zipar(window.InfArquivo.Nome));
        return zipador->FecharArquivoZIP(true);
    }

    // Builds the message expected for failure code 1, 2 or 3: the template is kTexts[code - 1].
    // Its first %s takes the destination folder, and its second takes the desktop path of the
    // archive's file name. For example, code 2 with pen/entrega.zip gives the second template,
    // naming "pen" and Desktop()/entrega.zip.
    std::string Message(int code, const std::filesystem::path& folder, const std::string& name) const {
        static const char* const kTexts[] = {
            "A unidade especificada para gravação (%s) não é válida. O arquivo analisado encontra-se armazenado na sua área de trabalho para cópia manual: %s"_cp,
            "A unidade especificada para gravação (%s) não possui espaço suficiente para receber o arquivo. O arquivo analisado encontra-se armazenado na sua área de trabalho para cópia manual: %s"_cp,
            "Não foi possível efetuar a cópia do arquivo para unidade especificada (%s). O arquivo analisado encontra-se armazenado na sua área de trabalho para cópia manual: %s"_cp,
        };
        std::string text = kTexts[code - 1];
        // The order of the two replacements matters: each find takes the first %s still left, so
        // the folder fills the first slot and the desktop path the second.
        text.replace(text.find("%s"), 2, folder.string());
        text.replace(text.find("%s"), 2, (Desktop() / name).string());
        return text;
    }
};

// Success gives ok, code 0 and an empty (not absent) message. The destination matches the temp
// archive byte for byte, so the temp copy must remain, and nothing goes to the desktop.
TEST_F(DeliveryCopyTest, ACopiedArchiveIsReportedOkAndStaysInTheTempFolder) {
    const std::filesystem::path destination = scratch / "zv2025_BAL2025_123456_cmp101_und0000001.zip";
    const ResultadoFechamento result = Deliver(destination.string());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.message, std::string());
    EXPECT_EQ(ReadBytes(destination), ReadBytes(TempZip()));
    EXPECT_FALSE(std::filesystem::exists(Desktop() / destination.filename()));
}

TEST_F(DeliveryCopyTest, EachFailedCopyHasItsCodeAndLeavesACopyOnTheDesktop) {
    struct Case {
        const char* what;
        std::filesystem::path destination;
        std::optional<std::uintmax_t> freeSpace;  // what the file system reports
        int code;
    };
    // A directory stands where the third case's archive should be written: its folder exists and
    // no space figure is given, so only the copy itself can fail.
    std::filesystem::create_directories(scratch / "pen" / "ocupado.zip");
    // A missing folder gives 1. 100 reported free bytes give 2, as too little for the archive.
    // nullopt means no space figure, so space is not the cause.
    const std::vector<Case> cases = {
        {"folder missing", scratch / "sem-pasta" / "entrega.zip", std::nullopt, 1},
        {"not enough space", scratch / "pen" / "entrega.zip", 100, 2},
        {"copy fails", scratch / "pen" / "ocupado.zip", std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda captures c by reference; it is only used during this iteration's Deliver. A
        // new TZipador is then built from the changed environment.
        environment.freeSpace = [&](const std::filesystem::path&) { return c.freeSpace; };
        zipador = std::make_unique<mod_zipador::TZipador>(environment);
        // The desktop is emptied so that the check below reads this case's copy and not one left
        // by an earlier case.
        std::filesystem::remove_all(Desktop());
        std::filesystem::create_directories(Desktop());

        const ResultadoFechamento result = Deliver(c.destination.string());
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.message, Message(c.code, c.destination.parent_path(), c.destination.filename().string()));
        EXPECT_EQ(ReadBytes(Desktop() / c.destination.filename()), ReadBytes(TempZip()));
        // is_regular_file, not exists: in the third case the destination is a directory, and no
        // file may take its place.
        EXPECT_FALSE(std::filesystem::is_regular_file(c.destination));
    }
}

// A copy refused for space (10 bytes reported, code 2) leaves the earlier file's bytes intact. The
// folder then counts exactly one entry, so no partial or temporary file was left beside it.
TEST_F(DeliveryCopyTest, AFailedCopyNeverLeavesAHalfFileAtTheDestination) {
    // An older delivery at the destination stays as it was; no temporary file remains.
    const std::filesystem::path destination = scratch / "pen" / "entrega.zip";
    std::filesystem::create_directories(destination.parent_path());
    WriteBytes(destination, "entrega anterior");
    environment.freeSpace = [](const std::filesystem::path&) { return std::optional<std::uintmax_t>(10); };
    zipador = std::make_unique<mod_zipador::TZipador>(environment);

    EXPECT_EQ(Deliver(destination.string()).code, 2);
    EXPECT_EQ(ReadBytes(destination), "entrega anterior");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destination.parent_path()),
                            std::filesystem::directory_iterator()), 1);
}

// The desktop folder does not exist and neither does the destination's folder, so both copies
// fail. Then an ErroZipador is expected, naming the temp archive's path, and that archive must
// still exist. FAIL fails the test when nothing is thrown.
TEST_F(DeliveryCopyTest, WhenEvenTheDesktopCopyFailsTheErrorSaysWhereTheArchiveIs) {
    environment.desktopFolder = (scratch / "sem-desktop").string();
    zipador = std::make_unique<mod_zipador::TZipador>(environment);
    try {
        Deliver((scratch / "sem-pasta" / "entrega.zip").string());
        FAIL() << "no error";
    } catch (const mod_zipador::ErroZipador& error) {
        EXPECT_NE(std::string(error.what()).find(TempZip().string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(std::filesystem::exists(TempZip()));
}

// The user's folders are named with accents, letters Windows-1252 lacks, even markup
// characters: every message names them as the window shows them, and puts no markup of
// theirs into a page.
TEST_F(DeliveryCopyTest, MessagesNameAFolderAsTheWindowShowsIt) {
    // The name mixes accents, a letter outside Windows-1252, '&' and angle brackets, so it tests
    // both the conversion of the name and how markup is handled.
    const std::filesystem::path pasta = scratch / "Prestação ő & <1>";
    std::filesystem::create_directories(pasta);
    WriteBytes(pasta / "texto.zip", "not an archive");
    // Returns the ErroZipador text, or "no error", which does not name the folder, so the check
    // below then fails and shows it.
    const auto erroDe = [](const std::function<void()>& passo) {
        try {
            passo();
        } catch (const mod_zipador::ErroZipador& erro) {
            return std::string(erro.what());
        }
        return std::string("no error");
    };
    const struct {
        const char* what;
        std::function<std::string()> mensagem;
        std::filesystem::path nomeado;
    } casos[] = {
        {"a destination folder that is missing",
         [&] { return Deliver((pasta / "falta" / "entrega.zip").string()).message.value_or(""); }, pasta / "falta"},
        {"a file to pack that is missing",
         [&] {
             // Opens a throwaway archive first, because Zipar needs an open archive before it can
             // report the missing file.
             return erroDe([&] {
                 zipador->AbrirArquivoZIPAnalise((scratch / "x.zip").string(), "senha", fmCreate);
                 zipador->Zipar((pasta / "ausente.txt").string());
             });
         },
         pasta / "ausente.txt"},
        {"an archive that is not one",
         [&] {
             return erroDe([&] { zipador->AbrirArquivoZIP((pasta / "texto.zip").string(), "", mod_zipador::fmOpenRead); });
         },
         pasta / "texto.zip"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.what);
        const std::string mensagem = c.mensagem();
        // The message is searched after ToScreenText, so the folder must appear exactly as the
        // path string once converted for the screen.
        EXPECT_NE(objcomuns::cp1252::ToScreenText(mensagem).find(c.nomeado.string()), std::string::npos) << mensagem;
        // The raw message must hold no '<' or '>', even though the folder name has both.
        EXPECT_EQ(mensagem.find_first_of("<>"), std::string::npos) << mensagem;
        // Closes without copying, so the next case starts with no archive open; in the first case
        // Deliver has already closed it.
        zipador->FecharArquivoZIP(false);
    }
}

// Closing without the copy gives ok false, code -1 and no message at all (not the empty one of a
// success), and writes nothing at the given path.
TEST_F(DeliveryCopyTest, ClosingWithoutCopyReturnsFalseAndMinusOne) {
    ASSERT_TRUE(zipador->AbrirArquivoZIPAnalise((scratch / "x.zip").string(), "senha", fmCreate));
    ASSERT_TRUE(zipador->Zipar(window.InfArquivo.Nome));
    const ResultadoFechamento result = zipador->FecharArquivoZIP(false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.code, -1);
    EXPECT_FALSE(result.message.has_value());
    EXPECT_FALSE(std::filesystem::exists(scratch / "x.zip"));
}

TEST_F(DeliveryCopyTest, NoFileNameAsksTheSaveDialog) {
    // Two spellings of "NONE", an empty name and blanks each open the save dialog. A nullopt
    // answer cancels it, so opening returns false.
    for (const char* name : {"NONE", "none", "", "  "}) {
        SCOPED_TRACE(std::string("[") + name + "]");
        ui.saveAnswers = {std::nullopt};
        EXPECT_FALSE(zipador->AbrirArquivoZIP(name, "senha", fmCreate));
        // Cancelled: nothing was opened.
        EXPECT_THROW(zipador->Zipar(window.InfArquivo.Nome), mod_zipador::ErroZipador);
    }
    EXPECT_EQ(ui.lastSaveDialog.Title, "Informe o arquivo a ser Gerado");
    EXPECT_EQ(ui.lastSaveDialog.Filter, "Arquivo ZIP|*.zip|Todos|*.*");
    EXPECT_EQ(ui.lastSaveDialog.DefaultExt, "zip");

    const std::filesystem::path chosen = scratch / "escolhido.zip";
    ui.saveAnswers = {chosen.string()};
    // The mixed-case "None" also asks the dialog, and this time the chosen path becomes the
    // archive.
    ASSERT_TRUE(zipador->AbrirArquivoZIP("None", "senha", fmCreate));
    ASSERT_TRUE(zipador->Zipar(window.InfArquivo.Nome));
    zipador->FecharArquivoZIP(false);
    // The one member is stored as ARQUIVO_ZELVANI.TXT, not under BAL.TXT's own name.
    EXPECT_EQ(ziptest::RawMemberNames(chosen.string()), std::vector<std::string>{"ARQUIVO_ZELVANI.TXT"});
    // Five dialogs: the four cancelled ones plus the accepted one.
    EXPECT_EQ(ui.Of(testsupport::UiRecorder::Call::SaveDialog).size(), 5u);
}

}  // namespace
