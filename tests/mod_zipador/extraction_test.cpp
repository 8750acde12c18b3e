// Extrair writes one member under the given folder and nowhere else, whole or not at all.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "mod_zipador/zip_error.h"
#include "objcomuns/cp1252.h"
#include "zip_fixture.h"

namespace {

using mod_zipador::ErroZipador;
using mod_zipador::fmOpenRead;
using testsupport::ReadBytes;
using testsupport::WriteBytes;
using ziptest::BuildArchive;
using ziptest::TestMember;

// Used both to build the test archives and to open them, so only the archive's content decides
// each result.
constexpr const char* kPassword = "senha-do-banco";
constexpr const char* kDatabase = "ZELVANI2025.GDB";

// The target is trabalho/dentro inside trabalho. A member that escapes one level up would land in
// Outside() and show up in WrittenFiles().
class ExtractionTest : public ::testing::Test, public ziptest::ZipFixture {
protected:
    ExtractionTest() {
        std::filesystem::create_directories(Target());
        std::filesystem::create_directories(Outside());
    }

    std::filesystem::path Target() const { return scratch / "trabalho" / "dentro"; }
    std::filesystem::path Outside() const { return scratch / "trabalho"; }

    // Every file under the scratch folder other than the archives themselves.
    std::vector<std::string> WrittenFiles() const {
        std::vector<std::string> files;
        // Only trabalho is walked; the archives sit directly in scratch and never appear. Paths
        // are relative to trabalho and sorted, so they can be compared as a list.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch / "trabalho")) {
            if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(scratch / "trabalho").string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // The archive is closed even when Extrair throws, then the error is rethrown, so the next call
    // finds nothing open. A failed ASSERT returns only from this helper.
    void Extract(const std::string& archive, const std::string& name) {
        ASSERT_TRUE(zipador->AbrirArquivoZIP(archive, kPassword, fmOpenRead));
        try {
            zipador->Extrair(Target().string(), name);
        } catch (...) {
            zipador->FecharArquivoZIP(false);
            throw;
        }
        zipador->FecharArquivoZIP(false);
    }

    // The error's text, or "" when the extraction went through.
    std::string ExtractionError(const std::string& archive, const std::string& name) {
        try {
            Extract(archive, name);
        } catch (const ErroZipador& error) {
            return error.what();
        }
        return "";
    }

    std::string Archive(const std::vector<TestMember>& members) {
        // Each call writes a fresh a<N>.zip, numbered by count_, so no archive overwrites another
        // within a test.
        const std::string path = (scratch / ("a" + std::to_string(++count_) + ".zip")).string();
        BuildArchive(path, members);
        return path;
    }

private:
    int count_ = 0;
};

TEST_F(ExtractionTest, TheMemberArrivesWholeUnderTheRequestedName) {
    const std::string content(3000000, 'D');
    Extract(Archive({{"outro", "x", kPassword}, {kDatabase, content, kPassword}}), kDatabase);
    EXPECT_EQ(ReadBytes(Target() / kDatabase), content);
    EXPECT_EQ(WrittenFiles(), std::vector<std::string>{"dentro/ZELVANI2025.GDB"});
}

// Five escaping member names, each asked for under three names, must each give exactly dentro/x.
// For example, member "a/../../x" asked as "../../x" writes only x under the target.
TEST_F(ExtractionTest, MemberNamesWithFoldersNeverLeaveTheFolder) {
    const std::string outsideAbsolute = (Outside() / "x").string();
    for (const std::string& member : {std::string("../x"), std::string("..\\x"), std::string("a/../../x"),
                                     outsideAbsolute, std::string("/etc/x")}) {
        for (const char* requested : {"x", "../x", "../../x"}) {
            SCOPED_TRACE(member + " asked as " + std::string(requested));
            std::filesystem::remove_all(Target());
            std::filesystem::create_directories(Target());
            Extract(Archive({{member, "conteudo", kPassword}}), requested);
            EXPECT_EQ(WrittenFiles(), std::vector<std::string>{"dentro/x"});
        }
    }
}

TEST_F(ExtractionTest, HostileArchivesAreRefusedWithoutWritingAnything) {
    const std::string good = Archive({{kDatabase, std::string(200000, 'G'), kPassword}});
    const std::string whole = ReadBytes(good);
    // rfind finds the last central directory header; with a single member it is the only one.
    const std::size_t centralDirectory = whole.rfind(std::string("PK\x01\x02", 4));
    ASSERT_NE(centralDirectory, std::string::npos);

    // Keeping half the bytes loses the central directory and the end record.
    std::string truncated = whole.substr(0, whole.size() / 2);
    std::string corruptDirectory = whole;
    corruptDirectory.replace(centralDirectory, 4, "XXXX");
    std::string corruptOffset = whole;
    corruptOffset[whole.size() - 6] = '\x7F';  // the directory's offset, in the end record

    for (const auto& [what, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"truncated", truncated}, {"corrupt central directory", corruptDirectory},
             {"directory offset past the end", corruptOffset}}) {
        SCOPED_TRACE(what);
        const std::filesystem::path archive = scratch / "hostil.zip";
        WriteBytes(archive, bytes);
        // Each broken archive must throw on opening, fail SenhaOK, and leave trabalho empty.
        EXPECT_THROW(zipador->AbrirArquivoZIP(archive.string(), kPassword, fmOpenRead), ErroZipador);
        EXPECT_FALSE(zipador->SenhaOK(archive.string(), kPassword));
        EXPECT_TRUE(WrittenFiles().empty());
    }
}

TEST_F(ExtractionTest, ASymbolicLinkMemberIsNotExtracted) {
    const std::string error = ExtractionError(
        Archive({{"x", "/etc/passwd", kPassword, S_IFLNK | 0777}}), "x");
    EXPECT_NE(error.find("não é um arquivo comum"_cp), std::string::npos) << error;
    EXPECT_TRUE(WrittenFiles().empty());
}

TEST_F(ExtractionTest, AMissingMemberIsNamedInTheError) {
    const std::string error = ExtractionError(Archive({{"outro.txt", "x", kPassword}}), kDatabase);
    EXPECT_NE(error.find(kDatabase), std::string::npos) << error;
    EXPECT_TRUE(WrittenFiles().empty());
}

TEST_F(ExtractionTest, TenThousandMembersAreSearchedAndOnlyTheOneAskedIsWritten) {
    std::vector<TestMember> members;
    // 10,000 unencrypted members with escaping names come before the one encrypted database
    // member, so the search passes them all. An absent name must still produce an error.
    for (int i = 0; i < 10000; ++i) members.push_back({"../m" + std::to_string(i), "c", ""});
    members.push_back({kDatabase, "banco", kPassword});
    const std::string archive = Archive(members);

    Extract(archive, kDatabase);
    EXPECT_EQ(WrittenFiles(), std::vector<std::string>{"dentro/ZELVANI2025.GDB"});
    EXPECT_NE(ExtractionError(archive, "ausente.gdb"), "");
}

TEST_F(ExtractionTest, AMemberInflatingBeyondTheLimitStopsAndKeepsTheOldDatabase) {
    WriteBytes(Target() / kDatabase, "banco anterior");
    // The limit is 1 MiB; a new TZipador is built from the environment carrying it.
    environment.extractionLimit = 1 << 20;
    zipador = std::make_unique<mod_zipador::TZipador>(environment);

    // 64 MB of zeros deflate to a few dozen KB.
    const std::string bomb = Archive({{kDatabase, std::string(64 << 20, '\0'), kPassword}});
    EXPECT_NE(ExtractionError(bomb, kDatabase).find("excede o tamanho"), std::string::npos);
    EXPECT_FALSE(zipador->SenhaOK(bomb, kPassword));

    // The same member recording a small size: the reading itself must stop.
    std::string lying = ReadBytes(bomb);
    // The loop rewrites the uncompressed-size field of every central header, stepping past each
    // signature it finds.
    for (std::size_t at = 0; (at = lying.find(std::string("PK\x01\x02", 4), at)) != std::string::npos; ++at) {
        lying.replace(at + 24, 4, std::string("\x10\x00\x00\x00", 4));  // uncompressed size: 16
    }
    // The single member's local header starts at offset 0, so its size field is at a fixed
    // position. Extraction must then stop by counting the bytes it reads, not by trusting the
    // recorded size.
    lying.replace(22, 4, std::string("\x10\x00\x00\x00", 4));  // and in the local header
    const std::filesystem::path liar = scratch / "mentira.zip";
    WriteBytes(liar, lying);
    EXPECT_NE(ExtractionError(liar.string(), kDatabase), "");
    EXPECT_FALSE(zipador->SenhaOK(liar.string(), kPassword));

    // Neither refused extraction touched the earlier database, nor left any other file.
    EXPECT_EQ(ReadBytes(Target() / kDatabase), "banco anterior");
    EXPECT_EQ(WrittenFiles(), std::vector<std::string>{"dentro/ZELVANI2025.GDB"});
}

}  // namespace
