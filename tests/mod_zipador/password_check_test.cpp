// SenhaOK proves the password by reading the first member through.

#include <gtest/gtest.h>
#include <zip.h>

#include "mod_zipador/working_archive_password.h"
#include "zip_fixture.h"

namespace {

using ziptest::BuildArchive;
using ziptest::TestMember;

// The one password for building archives and for every check that expects success.
constexpr const char* kPassword = "senha-do-banco";

class PasswordCheckTest : public ::testing::Test, public ziptest::ZipFixture {
protected:
    // Each call writes a fresh a<N>.zip in scratch, so cases in one test never share an archive.
    std::string Archive(const std::vector<TestMember>& members) {
        const std::string path = (scratch / ("a" + std::to_string(++count_) + ".zip")).string();
        BuildArchive(path, members);
        return path;
    }

    // A wrong password that libzip's one-byte header check lets through, so that only
    // the CRC of the data read can reject it (about one wrong password in 256).
    std::string WrongPasswordPassingTheHeaderCheck(const std::string& archive) {
        // Tries "errada0", "errada1", and so on, and returns the first password that libzip lets
        // open member 0. With about one pass in 256, the search almost surely succeeds well before
        // 100,000 tries. "" means none was found.
        int code = 0;
        zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &code);
        for (int i = 0; i < 100000; ++i) {
            const std::string candidate = "errada" + std::to_string(i);
            zip_file_t* file = zip_fopen_index_encrypted(za, 0, 0, candidate.c_str());
            if (file != nullptr) {
                zip_fclose(file);
                zip_discard(za);
                return candidate;
            }
        }
        zip_discard(za);
        return "";
    }

    // 100,003 bytes, long enough that the member is read through several reads before its CRC is
    // checked.
    const std::string content = std::string(100000, 'x') + "fim";

private:
    int count_ = 0;
};

// The right password passes; a different one and an empty one both fail.
TEST_F(PasswordCheckTest, OnlyTheRightPasswordOpensTheFirstMember) {
    const std::string archive = Archive({{"ZELVANI2025.GDB", content, kPassword}});
    EXPECT_TRUE(zipador->SenhaOK(archive, kPassword));
    EXPECT_FALSE(zipador->SenhaOK(archive, "outra"));
    EXPECT_FALSE(zipador->SenhaOK(archive, ""));
}

TEST_F(PasswordCheckTest, AWrongPasswordThatPassesTheHeaderByteFailsOnTheCrc) {
    const std::string archive = Archive({{"ZELVANI2025.GDB", content, kPassword}});
    const std::string wrong = WrongPasswordPassingTheHeaderCheck(archive);
    ASSERT_FALSE(wrong.empty());
    EXPECT_FALSE(zipador->SenhaOK(archive, wrong));

    // Extracting with it fails too, and leaves nothing under the database's name.
    ASSERT_TRUE(zipador->AbrirArquivoZIP(archive, wrong, mod_zipador::fmOpenRead));
    // Opening succeeds with that password, but extracting it must throw and leave no file under
    // the database's name.
    EXPECT_ANY_THROW(zipador->Extrair(scratch.Path().string(), "ZELVANI2025.GDB"));
    zipador->FecharArquivoZIP(false);
    EXPECT_FALSE(std::filesystem::exists(scratch / "ZELVANI2025.GDB"));
}

TEST_F(PasswordCheckTest, OnlyTheFirstFileMemberCounts) {
    struct Case {
        const char* what;
        std::vector<TestMember> members;
        bool expected;
    };
    // Only the first file member decides the result. A folder entry before it is skipped. A plain
    // first member fails even when a later one uses the password, and a first member under another
    // password fails too.
    const std::vector<Case> cases = {
        {"unencrypted first member", {{"ZELVANI2025.GDB", content, ""}, {"b", content, kPassword}}, false},
        {"a folder before the first file", {{"pasta/", "", ""}, {"ZELVANI2025.GDB", content, kPassword}}, true},
        {"only the first is encrypted", {{"ZELVANI2025.GDB", content, kPassword}, {"b", content, ""}}, true},
        {"first encrypted with another password", {{"a", content, "outra"}, {"b", content, kPassword}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zipador->SenhaOK(Archive(c.members), kPassword), c.expected);
    }
}

TEST_F(PasswordCheckTest, ArchivesWithoutAFileMemberOrUnreadableFail) {
    // The 22-byte end record alone: an archive with no member at all.
    const std::filesystem::path empty = scratch / "vazio.zip";
    testsupport::WriteBytes(empty, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    EXPECT_FALSE(zipador->SenhaOK(empty.string(), kPassword));
    // An archive holding only a folder entry, a path that does not exist, and a file that is not a
    // zip archive must all fail, without throwing.
    EXPECT_FALSE(zipador->SenhaOK(Archive({{"pasta/", "", ""}}), kPassword));
    EXPECT_FALSE(zipador->SenhaOK((scratch / "inexistente.zip").string(), kPassword));
    testsupport::WriteBytes(scratch / "texto.zip", "not an archive");
    EXPECT_FALSE(zipador->SenhaOK((scratch / "texto.zip").string(), kPassword));
}

// The installed base archive must open with the password read from the program's settings file.
// That password is 64 characters, the archive holds only the database member, and `unzip -t`
// reports status 0.
TEST_F(PasswordCheckTest, TheInstalledBaseArchiveOpensWithTheProgramsSetting) {
    const std::string base = ANALISADOR_BASE_ARCHIVE;
    const std::string password = mod_zipador::SenhaArquivoBanco(ANALISADOR_SETTINGS_FILE);
    EXPECT_EQ(password.size(), 64u);
    EXPECT_TRUE(zipador->SenhaOK(base, password));
    EXPECT_EQ(ziptest::RawMemberNames(base), std::vector<std::string>{"ZELVANI2025.GDB"});
    EXPECT_EQ(ziptest::UnzipTest(base, password).status, 0);
}

}  // namespace

namespace {

// The key counts only inside the [banco] section, whatever its case. Blanks and "\r" around the
// value are dropped. A key in another section or a commented-out line gives the default, and so
// does a settings file that does not exist.
TEST(WorkingArchivePasswordTest, TheSettingOverridesTheDefaultOnlyInItsSection) {
    testsupport::ScratchFolder scratch;
    const struct {
        const char* ini;
        std::string expected;
    } cases[] = {
        {"[principalFRM]\nTmpDir=/x\n[banco]\n senhaarquivobanco = outra-senha \r\n", "outra-senha"},
        {"[principalFRM]\nSenhaArquivoBanco=fora-da-secao\n", std::string(mod_zipador::kSenhaArquivoBancoPadrao)},
        {"[Banco]\n;SenhaArquivoBanco=comentada\n", std::string(mod_zipador::kSenhaArquivoBancoPadrao)},
    };
    for (const auto& c : cases) {
        testsupport::WriteBytes(scratch / "analisador.ini", c.ini);
        EXPECT_EQ(mod_zipador::SenhaArquivoBanco((scratch / "analisador.ini").string()), c.expected) << c.ini;
    }
    EXPECT_EQ(mod_zipador::SenhaArquivoBanco((scratch / "ausente.ini").string()), mod_zipador::kSenhaArquivoBancoPadrao);
}

}  // namespace
