// The delivery archive as the court's readers see it: members, names, deflate, encryption.

#include <gtest/gtest.h>

#include "mod_zipador/zip_error.h"
#include "objcomuns/cp1252.h"
#include "zip_fixture.h"

namespace {

using mod_zipador::fmCreate;
using testsupport::WriteBytes;

// The password is used both to create every archive here and to read it back with external tools.
constexpr const char* kPassword = "base-0000001234101";

class DeliveryArchiveTest : public ::testing::Test, public ziptest::ZipFixture {
protected:
    // The analysed file, the receipt and the digest, as a delivery lists them.
    std::vector<std::string> DeliveryFiles(const std::string& analysedName) {
        // The analysed file is placed in its own folder under scratch, and the window's file
        // information is pointed at it.
        std::filesystem::create_directories(scratch / "dados");
        const std::filesystem::path analysed = scratch / "dados" / analysedName;
        // 200,000 repeated bytes give deflate something to compress.
        WriteBytes(analysed, std::string(200000, 'A') + "\r\n");
        window.InfArquivo.Nome = analysed.string();
        WriteBytes(Desktop() / "Recibo.htm", "<html>recibo</html>\r\n");
        std::filesystem::create_directories(scratch / "program" / "temp");
        // The digest sits in the program's temp folder. A later test replaces that folder with a
        // file or removes it.
        WriteBytes(scratch / "program" / "temp" / "recibo.md5", "ABC#x\r\n\r\n");
        return {analysed.string(), (Desktop() / "Recibo.htm").string(),
                (scratch / "program" / "temp" / "recibo.md5").string()};
    }

    // Opens the archive for analysis, adds each file, and closes with true. Failures are reported
    // through EXPECT, so the path is still returned for inspection.
    std::string Deliver(const std::vector<std::string>& files) {
        const std::string destination = (scratch / "destino.zip").string();
        EXPECT_TRUE(zipador->AbrirArquivoZIPAnalise(destination, kPassword, fmCreate));
        for (const std::string& file : files) EXPECT_TRUE(zipador->Zipar(file));
        const mod_zipador::ResultadoFechamento result = zipador->FecharArquivoZIP(true);
        EXPECT_TRUE(result.ok) << result.message.value_or("");
        return destination;
    }
};

TEST_F(DeliveryArchiveTest, IndependentReadersAcceptTheArchiveWithItsPassword) {
    // External tools must accept the archive only with the right password; both readers must exit
    // with status 0.
    const std::string archive = Deliver(DeliveryFiles("BAL.TXT"));

    const testsupport::CommandResult unzip = ziptest::UnzipTest(archive, kPassword);
    EXPECT_EQ(unzip.status, 0) << unzip.output;
    const testsupport::CommandResult sevenZip = ziptest::SevenZipTest(archive, kPassword);
    EXPECT_EQ(sevenZip.status, 0) << sevenZip.output;
    EXPECT_NE(sevenZip.output.find("Everything is Ok"), std::string::npos) << sevenZip.output;

    // A wrong password must make both readers exit with a non-zero status.
    EXPECT_NE(ziptest::UnzipTest(archive, "wrong password").status, 0);
    EXPECT_NE(ziptest::SevenZipTest(archive, "wrong password").status, 0);
}

TEST_F(DeliveryArchiveTest, EveryMemberIsDeflatedFastAndEncryptedWithoutZip64) {
    const std::string archive = Deliver(DeliveryFiles("BAL.TXT"));
    const std::string info = ziptest::ZipInfo(archive).output;

    // Counts every occurrence of a text in the listing. The search resumes one byte past each
    // match.
    auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = info.find(text); at != std::string::npos; at = info.find(text, at + 1)) ++n;
        return n;
    };
    // There are three members (analysed file, receipt and digest), so each property must appear
    // three times.
    EXPECT_EQ(count("compression method:                             deflated"), 3u) << info;
    EXPECT_EQ(count("compression sub-type (deflation):               fast"), 3u) << info;
    EXPECT_EQ(count("file security status:                           encrypted"), 3u) << info;
    EXPECT_EQ(count("Zip64"), 0u) << info;
}

TEST_F(DeliveryArchiveTest, TheAnalysedFileIsAlwaysDeliveredAsArquivoZelvani) {
    // By its name alone the first two would have kept their names and the court would
    // have received a delivery without the member it reads.
    for (const char* name : {"recibo.txt", "x.gdb.txt", "BAL.TXT", "remessa"}) {
        SCOPED_TRACE(name);
        const std::string archive = Deliver(DeliveryFiles(name));
        // Whatever its name, the analysed file must be stored as ARQUIVO_ZELVANI.TXT, while the
        // other two keep their names.
        EXPECT_EQ(ziptest::RawMemberNames(archive),
                  (std::vector<std::string>{"ARQUIVO_ZELVANI.TXT", "Recibo.htm", "recibo.md5"}));
    }
}

TEST_F(DeliveryArchiveTest, DatabaseFilesKeepTheirNamesForTheWorkingArchive) {
    const std::filesystem::path database = scratch / "ZELVANI2025_20261214120000.GDB";
    WriteBytes(database, std::string(5000, '\0'));
    const std::string archive = (scratch / "ZELVANI2025.ZIP").string();

    // The working archive is opened with AbrirArquivoZIP, not the analysis variant.
    ASSERT_TRUE(zipador->AbrirArquivoZIP(archive, kPassword, fmCreate));
    ASSERT_TRUE(zipador->Zipar(database.string()));
    // The member loses the timestamp in its file name and is stored as ZELVANI2025.GDB.
    ASSERT_TRUE(zipador->Renomear(database.string(), "ZELVANI2025.GDB"));
    // A close with false is expected to report no message.
    EXPECT_FALSE(zipador->FecharArquivoZIP(false).message.has_value());

    EXPECT_EQ(ziptest::RawMemberNames(archive), std::vector<std::string>{"ZELVANI2025.GDB"});
    EXPECT_EQ(ziptest::UnzipTest(archive, kPassword).status, 0);
}

TEST_F(DeliveryArchiveTest, ARepeatedDigestReplacesItsMember) {
    // The list names the digest once more at each generation of the same file.
    std::vector<std::string> files = DeliveryFiles("BAL.TXT");
    // The digest is listed twice, yet the archive must still hold three members and pass the
    // reader's test.
    files.push_back(files.back());
    const std::string archive = Deliver(files);
    EXPECT_EQ(ziptest::RawMemberNames(archive).size(), 3u);
    EXPECT_EQ(ziptest::UnzipTest(archive, kPassword).status, 0);
}

TEST_F(DeliveryArchiveTest, MemberNamesAreStoredInTheOemCodePage) {
    const std::filesystem::path file = scratch / "Relatório.gdb";
    WriteBytes(file, "x");
    const std::string archive = (scratch / "oem.zip").string();
    // An empty password is used, so the names can be read back without decryption.
    ASSERT_TRUE(zipador->AbrirArquivoZIP(archive, "", fmCreate));
    ASSERT_TRUE(zipador->Zipar(file.string()));
    ASSERT_TRUE(zipador->Renomear(file.string(), "Ação.GDB"));
    zipador->FecharArquivoZIP(false);

    // CP850: "ç" is 0x87, "ã" is 0xC6; no UTF-8 flag, made on a DOS file system.
    EXPECT_EQ(ziptest::RawMemberNames(archive), std::vector<std::string>{"A\x87\xC6o.GDB"});
    // The host system recorded for the members is checked in the listing's text.
    EXPECT_NE(ziptest::ZipInfo(archive).output.find("MS-DOS, OS/2 or NT FAT"), std::string::npos);
    // An independent reader decodes "ó" (the same byte in CP437, which it assumes) back.
    ASSERT_TRUE(zipador->AbrirArquivoZIP(archive, "", fmCreate));
    ASSERT_TRUE(zipador->Zipar(file.string()));
    zipador->FecharArquivoZIP(false);
    // The reader prints the first member's name as UTF-8 bytes, so it can be compared with a UTF-8
    // literal.
    const testsupport::CommandResult python = testsupport::RunCommand(
        "python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).namelist()[0]"
        ".encode())' " + testsupport::ShellQuote(archive));
    EXPECT_EQ(python.output, "Relatório.gdb");
}

TEST_F(DeliveryArchiveTest, OperationsWithoutAnOpenArchiveOrAFileFailClearly) {
    // Adding a file before any archive is open must throw.
    EXPECT_THROW(zipador->Zipar((scratch / "x.txt").string()), mod_zipador::ErroZipador);
    ASSERT_TRUE(zipador->AbrirArquivoZIP((scratch / "a.zip").string(), kPassword, fmCreate));
    try {
        // With an archive open, a missing file must throw an error whose text names the file.
        zipador->Zipar((scratch / "ausente.txt").string());
        FAIL() << "a missing file was added";
    } catch (const mod_zipador::ErroZipador& error) {
        EXPECT_NE(std::string(error.what()).find("ausente.txt"), std::string::npos) << error.what();
    }
    EXPECT_THROW(zipador->Renomear("nada.gdb", "outro.gdb"), mod_zipador::ErroZipador);
    // A mode value other than the named ones must throw.
    EXPECT_THROW(zipador->AbrirArquivoZIP((scratch / "b.zip").string(), kPassword, 2), mod_zipador::ErroZipador);
    // The archive library's reason is told in the user's words.
    WriteBytes(scratch / "texto.zip", "not an archive");
    try {
        zipador->AbrirArquivoZIP((scratch / "texto.zip").string(), kPassword, mod_zipador::fmOpenRead);
        FAIL() << "a text file was opened as an archive";
    } catch (const mod_zipador::ErroZipador& error) {
        // The "_cp" literal is converted to the same code page as the error text.
        EXPECT_NE(std::string(error.what()).find("(não é um arquivo compactado ZIP)"_cp), std::string::npos)
            << error.what();
    }
}

TEST_F(DeliveryArchiveTest, AProgramFolderWhoseTempCannotBeMadeStopsBeforeAnyArchive) {
    // A file stands where the temp folder should be, so the folder cannot be created.
    WriteBytes(scratch / "program" / "temp", "a file where the folder should be");
    try {
        zipador->AbrirArquivoZIPAnalise((scratch / "destino.zip").string(), kPassword, fmCreate);
        FAIL() << "opened an archive in an unusable temp folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("pasta temporária"_cp), std::string::npos) << error.what();
    }
    // The failure must come before the destination archive is created.
    EXPECT_FALSE(std::filesystem::exists(scratch / "destino.zip"));
}

TEST_F(DeliveryArchiveTest, AMissingTempFolderIsCreated) {
    const std::string archive = Deliver(DeliveryFiles("BAL.TXT"));
    // The temp folder is removed after a first delivery; the second open must create it again.
    std::filesystem::remove_all(scratch / "program" / "temp");
    const std::vector<std::string> files = {window.InfArquivo.Nome};
    ASSERT_TRUE(zipador->AbrirArquivoZIPAnalise(archive, kPassword, fmCreate));
    ASSERT_TRUE(zipador->Zipar(files[0]));
    EXPECT_TRUE(zipador->FecharArquivoZIP(true).ok);
    // TempZip's path must exist after the close.
    EXPECT_TRUE(std::filesystem::exists(TempZip()));
}

}  // namespace
