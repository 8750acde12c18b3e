// The delivery digest: MD5 of the analysed file, kept in the file-information record and
// written to temp/recibo.md5, which then joins the files to deliver.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "database/arquivos_declaracao.h"
#include "database/principal_dm.h"
#include "database/temp_folder.h"
#include "objcomuns/cp1252.h"
#include "support/fake_main_window.h"
#include "support/scratch_folder.h"

namespace {

using database::TPrincipalDM;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The constructor makes programa and dados under the scratch folder. It points the window's
// AppPath at programa with a trailing slash and installs list as the global ArquivosDeclaracao.
// The destructor clears that global so it never outlives the list.
class DigestTest : public ::testing::Test {
protected:
    DigestTest() {
        std::filesystem::create_directories(scratch / "programa");
        std::filesystem::create_directories(scratch / "dados");
        window.InfArquivo.AppPath = (scratch / "programa").string() + "/";
        database::ArquivosDeclaracao = &list;
    }
    ~DigestTest() override { database::ArquivosDeclaracao = nullptr; }

    // The digest file lives under AppPath in temp/recibo.md5, and saveMD5 makes the temp folder
    // when it is missing.
    std::filesystem::path DigestFile() const { return scratch / "programa" / "temp" / "recibo.md5"; }

    testsupport::ScratchFolder scratch;
    testsupport::FakeMainWindow window;
    database::TArquivosDeclaracao list;
    TPrincipalDM dm;
};

// MD5 returns the digest as upper-case hex, and an empty file is one of the cases.
TEST_F(DigestTest, Rfc1321VectorsInUpperCase) {
    const struct {
        std::string content;
        std::string digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    };
    for (const auto& c : cases) {
        WriteBytes(scratch / "f", c.content);
        EXPECT_EQ(TPrincipalDM::MD5((scratch / "f").string()), c.digest) << c.content;
    }
}

// The fixed seed gives the same content on every run. The extra 17 bytes keep the length from
// being a multiple of 64.
TEST_F(DigestTest, ASeveralMegabyteFileAgreesWithMd5sum) {
    std::mt19937 random(2025);
    std::string content(5 * 1024 * 1024 + 17, '\0');
    for (char& c : content) c = static_cast<char>(random());
    const std::filesystem::path file = scratch / "grande.bin";
    WriteBytes(file, content);

    const testsupport::CommandResult md5sum =
        testsupport::RunCommand(std::string(MD5SUM_PROGRAM) + " " + testsupport::ShellQuote(file.string()));
    // ASSERT stops the test when md5sum is missing or fails, before its output is cut.
    ASSERT_EQ(md5sum.status, 0);
    std::string expected = md5sum.output.substr(0, 32);
    // md5sum prints lower-case hex first, so its first 32 characters are upper-cased to match MD5.
    for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(TPrincipalDM::MD5(file.string()), expected);
}

TEST_F(DigestTest, AnUnreadableFileRaises) {
    EXPECT_THROW(TPrincipalDM::MD5((scratch / "ausente").string()), std::runtime_error);
}

// The digest file holds the digest, '#', the bare file name and CRLF, then one empty CRLF line.
// Hash keeps all 32 characters, HashSubs1 and HashSubs2 take the first and last 16, and the digest
// file is added to the list.
TEST_F(DigestTest, TheDigestFileHoldsExactlyTheDigestTheNameAndAnEmptyLine) {
    const std::filesystem::path analysed = scratch / "dados" / "BAL.TXT";
    WriteBytes(analysed, "");
    ASSERT_TRUE(dm.saveMD5(analysed.string()));

    EXPECT_EQ(ReadBytes(DigestFile()), "D41D8CD98F00B204E9800998ECF8427E#BAL.TXT\r\n\r\n");
    EXPECT_EQ(window.InfArquivo.Hash, "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(window.InfArquivo.HashSubs1, "D41D8CD98F00B204");
    EXPECT_EQ(window.InfArquivo.HashSubs2, "E9800998ECF8427E");
    EXPECT_EQ(list.nomes(), std::vector<std::string>{DigestFile().string()});
}

TEST_F(DigestTest, TheNameIsWrittenInTheWindowsCodePage) {
    const std::filesystem::path analysed = scratch / "dados" / "Balanço.txt";
    WriteBytes(analysed, "abc");
    ASSERT_TRUE(dm.saveMD5(analysed.string()));
    // The 'ç' in the name becomes the single byte \xE7 in the file.
    EXPECT_EQ(ReadBytes(DigestFile()), "900150983CD24FB0D6963F7D28E17F72#Balan\xE7o.txt\r\n\r\n");
}

// The court reads the digest line in its fixed form: the name is not written there as a page
// writes it; a letter without a Windows-1252 byte stays "?", and "&" stays itself.
TEST_F(DigestTest, ANameOutsideTheCodePageKeepsTheLinesFixedForm) {
    const std::filesystem::path analysed = scratch / "dados" / "Balanço ő & cia.txt";
    WriteBytes(analysed, "abc");
    ASSERT_TRUE(dm.saveMD5(analysed.string()));
    EXPECT_EQ(ReadBytes(DigestFile()), "900150983CD24FB0D6963F7D28E17F72#Balan\xE7o ? & cia.txt\r\n\r\n");
}

// A file that cannot be read, or a temp folder that cannot be made, in a folder named with
// accents and a letter Windows-1252 lacks: the box names it as the window shows it.
TEST_F(DigestTest, FailuresNameTheFileAsTheWindowShowsIt) {
    const std::filesystem::path pasta = scratch / "Prestação ő";
    std::filesystem::create_directories(pasta);
    // Writing a plain file named temp makes creating the temp folder fail.
    WriteBytes(pasta / "temp", "a file where the folder should be");
    const struct {
        const char* what;
        std::function<void()> falha;
        std::filesystem::path nomeado;
    } casos[] = {
        {"a file that cannot be read", [&] { TPrincipalDM::MD5((pasta / "ausente.txt").string()); },
         pasta / "ausente.txt"},
        {"a temp folder that cannot be made", [&] { database::PreparaPastaTemp(pasta.string()); }, pasta / "temp"},
    };
    for (const auto& c : casos) {
        try {
            c.falha();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& erro) {
            // The error text is turned into screen text before searching, so the path must come
            // out exactly as the window writes it, accents and all.
            EXPECT_NE(objcomuns::cp1252::ToScreenText(erro.what()).find(c.nomeado.string()), std::string::npos)
                << c.what << ": " << erro.what();
        }
    }
}

// The analysed file is listed by hand first. Regenerating overwrites the digest file with the new
// digest but adds it to the list again, so it appears twice.
TEST_F(DigestTest, GeneratingAgainOverwritesTheFileAndListsItOnceMore) {
    const std::filesystem::path analysed = scratch / "dados" / "BAL.TXT";
    WriteBytes(analysed, "");
    list.Add(analysed.string());
    ASSERT_TRUE(dm.saveMD5(analysed.string()));
    WriteBytes(analysed, "abc");
    ASSERT_TRUE(dm.saveMD5(analysed.string()));

    EXPECT_EQ(ReadBytes(DigestFile()), "900150983CD24FB0D6963F7D28E17F72#BAL.TXT\r\n\r\n");
    EXPECT_EQ(list.nomes(),
              (std::vector<std::string>{analysed.string(), DigestFile().string(), DigestFile().string()}));
}

TEST_F(DigestTest, FailuresEmptyTheHashRemoveTheOldDigestAndListNothing) {
    const std::filesystem::path analysed = scratch / "dados" / "BAL.TXT";
    WriteBytes(analysed, "abc");
    ASSERT_TRUE(dm.saveMD5(analysed.string()));
    list.Clear();

    // The analysed file went away: the digest of the earlier generation must not stay.
    EXPECT_FALSE(dm.saveMD5((scratch / "dados" / "ausente.txt").string()));
    EXPECT_EQ(window.InfArquivo.Hash, "");
    EXPECT_EQ(window.InfArquivo.HashSubs1, "900150983CD24FB0");
    EXPECT_FALSE(std::filesystem::exists(DigestFile()));
    EXPECT_TRUE(list.nomes().empty());

    // A temp folder that cannot be made: the halves keep the new digest, the Hash is empty.
    std::filesystem::remove_all(scratch / "programa" / "temp");
    // A plain file in place of the temp folder makes the folder impossible to create.
    WriteBytes(scratch / "programa" / "temp", "a file where the folder should be");
    WriteBytes(analysed, "");
    EXPECT_FALSE(dm.saveMD5(analysed.string()));
    EXPECT_EQ(window.InfArquivo.Hash, "");
    EXPECT_EQ(window.InfArquivo.HashSubs1, "D41D8CD98F00B204");
    EXPECT_TRUE(list.nomes().empty());
}

// The temp folder is absent before the call, and saveMD5 makes it and writes the digest.
TEST_F(DigestTest, AMissingTempFolderIsCreated) {
    const std::filesystem::path analysed = scratch / "dados" / "BAL.TXT";
    WriteBytes(analysed, "abc");
    ASSERT_FALSE(std::filesystem::exists(scratch / "programa" / "temp"));
    EXPECT_TRUE(dm.saveMD5(analysed.string()));
    EXPECT_TRUE(std::filesystem::exists(DigestFile()));
}

}  // namespace
