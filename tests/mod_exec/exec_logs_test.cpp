/*
 * Runs the exec driver on small files and checks the two HTML logs it writes, the error log and
 * the alert log, through the LogsTest fixture built on ExecRun. Whole pages are compared with kept
 * golden files after the run's folder path is replaced by a fixed token, so runs in different
 * temporary folders still match; setting ANALISADOR_UPDATE_GOLDEN rewrites those files instead of
 * comparing. Other tests use the recorder's OnProcessMessages or InterruptAtRecord hooks to call
 * root.LogMessage while the run is underway, then check the QdeErro and QdeAlerta counters, the
 * panel text and what each log holds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "exec_run.h"
#include "support/cp1252.h"
#include "support/test_paths.h"

namespace exectest {
namespace {

using testsupport::UiRecorder;

class LogsTest : public ExecRun {
protected:
    // The page with the run's private folder written as {pasta}, so that pages of runs in
    // different folders compare equal.
    std::string Page(const std::filesystem::path& log) const {
        std::string page = ReadFile(log);
        const std::string folder = copy.Folder().string();
        // Each pass finds the first occurrence still left and replaces it, until none remains.
        for (std::size_t at; (at = page.find(folder)) != std::string::npos;) page.replace(at, folder.size(), "{pasta}");
        return page;
    }

    // Compares with the kept page; ANALISADOR_UPDATE_GOLDEN=1 rewrites it instead (review
    // the difference before committing it).
    void ExpectGolden(const std::filesystem::path& log, const std::string& name) const {
        const std::filesystem::path kept = testsupport::SourceDir() / "tests/mod_exec/golden" / name;
        if (std::getenv("ANALISADOR_UPDATE_GOLDEN") != nullptr) {
            // Binary mode keeps the page's \r\n line ends exactly as written. The function returns
            // without comparing, so the test passes while it updates.
            std::ofstream(kept, std::ios::binary) << Page(log);
            return;
        }
        // The kept file is read raw, so it must already hold {pasta} where the folder was. The
        // name is streamed so a failure shows which of the two logs in a test differed.
        EXPECT_EQ(Page(log), ReadFile(kept)) << name;
    }

    bool RunNamed(const std::string& content) {
        // Places the input in the run's folder under a name holding an ampersand and angle
        // brackets, which are markup characters in HTML, so the golden pages pin down how the
        // heads write such a name.
        input = copy.Folder() / "ARQUIVO & <1>.TXT";
        return Run(content);
    }
};

TEST_F(LogsTest, HeaderOnlyRunLeavesTwoPagesHoldingOnlyTheHead) {
    // The municipality name holds bytes above 127, so the golden pages also fix how those bytes
    // reach the head.
    window.InfArquivo.MunicipioStr = "S\xC3O JOS\xC9";
    EXPECT_TRUE(RunNamed(Header()));
    // A run of only the header adds no entries, so both logs must equal the same kept page.
    ExpectGolden(logErro, "header_only.htm");
    ExpectGolden(logAlerta, "header_only.htm");
}

TEST_F(LogsTest, RunWithOneErrorAndOneAlert) {
    window.InfArquivo.MunicipioStr = "S\xC3O JOS\xC9";
    // The run is stopped from inside record 1, so Run reports failure. The FILLER1 value in the
    // header is what the error log is expected to report.
    ui.InterruptAtRecord(1, [this] { root.InterromperProcessarArquivo(); });
    EXPECT_FALSE(RunNamed(Header({{"FILLER1", "X"}}, 1)));
    ExpectGolden(logErro, "one_error.htm");
    ExpectGolden(logAlerta, "one_alert.htm");
    EXPECT_EQ(root.QdeErro(), 1);
    EXPECT_EQ(root.QdeAlerta(), 1);
}

// Accountants keep their files in folders named with accents, and sometimes with a letter
// Windows-1252 lacks: both heads name the file as the window shows it, the code page's
// letters as its bytes, any other by reference.
TEST_F(LogsTest, BothHeadsNameAFileInAFolderWithAccentsAsTheWindowShowsIt) {
    std::filesystem::create_directories(copy.Folder() / "Prestação de Contas ő");
    input = copy.Folder() / "Prestação de Contas ő" / "execução fevereiro.txt";
    EXPECT_TRUE(Run(Header()));
    // Built from the run's folder plus a tail converted with Cp1252, so it matches the log byte
    // for byte. It is searched for in each log rather than compared with the whole page.
    const std::string linha = std::string(35, ' ') + "Arquivo: " + copy.Folder().string() +
                              testsupport::Cp1252("/Prestação de Contas &#337;/execução fevereiro.txt<BR>\r\n");
    for (const std::filesystem::path& log : {logErro, logAlerta}) {
        EXPECT_NE(ReadFile(log).find(linha), std::string::npos) << log;
    }
}

TEST_F(LogsTest, TraceLevelsWriteNothingAndCountNothing) {
    // Logs at levels 2, 3 and 4 on the first ProcessMessages call only. It then checks right there
    // that neither counter moved and that the error log did not grow.
    ui.OnProcessMessages = [this](int count) {
        if (count != 1) return;
        const auto before = std::filesystem::file_size(logErro);
        for (int level : {2, 3, 4}) root.LogMessage(&root, "rastro", level);
        EXPECT_EQ(root.QdeErro(), 0);
        EXPECT_EQ(root.QdeAlerta(), 0);
        EXPECT_EQ(std::filesystem::file_size(logErro), before);
    };
    EXPECT_TRUE(Run(Header()));
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(LogsTest, ErrorPanelGroupsThousands) {
    ui.OnProcessMessages = [this](int count) {
        if (count == 1) {
            // The 1233 errors logged mid-run plus the FILLER1 error of the header make 1234. The
            // panel must show that count with a dot between the thousands.
            for (int i = 0; i < 1233; ++i) root.LogMessage(&root, "erro", 0);
        }
    };
    EXPECT_TRUE(Run(Header({{"FILLER1", "X"}})));
    std::string last;
    for (const auto& e : ui.Of(UiRecorder::Call::StatusText)) {
        // Keeps the last status text sent with value 1, which this test reads as the error count
        // after the run.
        if (e.value == 1) last = e.text;
    }
    EXPECT_EQ(last, "Erros: 1.234");
    EXPECT_EQ(root.QdeErro(), 1234);
}

TEST_F(LogsTest, MessagesNameTheModuleTheyAreAbout) {
    objcomuns::TAnalisadorRegistroPC2003 other;
    other.TipoRegistro = "080";
    other.Sequencial = 42;
    ui.OnProcessMessages = [&](int count) {
        // Logs at level 1 about another module object. The entry must carry that object's
        // Sequencial and TipoRegistro, not the root's, and its angle brackets must come out as
        // HTML entities.
        if (count == 1) root.LogMessage(&other, "saldo <inv\xE1lido>", 1);
    };
    EXPECT_TRUE(Run(Header({}, 3)));
    EXPECT_EQ(Alerts(), (std::vector<LogEntry>{{"42", "080", "saldo &lt;inv\xE1lido&gt;"}}));
}

TEST_F(LogsTest, ALogThatCannotBeCreatedReachesTheCaller) {
    // Points the error log into a folder that does not exist. The failure to create the log must
    // leave Run as std::system_error.
    logErro = copy.Folder() / "no-such-folder" / "ZELVANI2025_ERROS.htm";
    EXPECT_THROW(Run(Header()), std::system_error);
}

}  // namespace
}  // namespace exectest
