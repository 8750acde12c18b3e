#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "qt_app.h"
#include "startup_world.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program as the build made it (executable, settings file, base archive), started in a
// folder and a home of its own, pointed at the stand-in of the court's service, no screen.
class ProgramStart : public testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(work_.isValid());
        root_ = work_.path().toStdString();
        const fs::path built = fs::path(ANALISADOR_PROGRAM).parent_path();
        fs::create_directories(root_ / "programa" / "baseib");
        fs::create_directories(root_ / "run");
        fs::permissions(root_ / "run", fs::perms::owner_all, fs::perm_options::replace);
        fs::copy_file(ANALISADOR_PROGRAM, Program());
        fs::copy_file(built / "baseib" / "ZELVANI2025_BASE.ZIP", root_ / "programa" / "baseib" / "ZELVANI2025_BASE.ZIP");

        standin_.start(QStringLiteral(ANALISADOR_PYTHON3),
                       {QStringLiteral(ANALISADOR_STANDIN), QStringLiteral("--quiet"), QStringLiteral("--log"),
                        QString::fromStdString((root_ / "requests").string())});
        ASSERT_TRUE(standin_.waitForReadyRead(30000));
        const QString port = QString::fromUtf8(standin_.readLine()).trimmed();
        QSettings ini(QString::fromStdString((root_ / "programa" / "analisador.ini").string()), QSettings::IniFormat);
        ini.setValue(QStringLiteral("WebService/EndpointUrl"),
                     QStringLiteral("http://127.0.0.1:%1/krv-qv-ws/services/analisadorV1").arg(port));
    }

    void TearDown() override {
        for (QProcess* process : {&program_, &standin_}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    std::string Program() const { return (root_ / "programa" / "analisador").string(); }

    void Start(QProcess& process) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), QString::fromStdString((root_ / "home").string()));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((root_ / "run").string()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QString::fromStdString(Program()), {});
        ASSERT_TRUE(process.waitForStarted(5000));
    }

    QTemporaryDir work_;
    fs::path root_;
    QProcess standin_;
    QProcess program_;
};

TEST_F(ProgramStart, SynchronisesRepacksAndStaysTheOneCopy) {
    Start(program_);
    const fs::path ini = root_ / "programa" / "analisador.ini";
    const fs::path archive = root_ / "home" / "Desktop" / "ZELVANI_KRVQV" / "ZELVANI2025.ZIP";
    const std::string base = Slurp(root_ / "programa" / "baseib" / "ZELVANI2025_BASE.ZIP");
    // The configuration is the synchronisation's last call; then the working archive, first
    // a copy of the base archive, is packed anew and ApagarZIP turns "False" again.
    bool packed = false;
    for (int i = 0; i < 600 && !packed && program_.state() == QProcess::Running; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        packed = Slurp(root_ / "requests").find("configuracaoAnalisador") != std::string::npos &&
                 Slurp(ini).find("ApagarZIP=False") != std::string::npos && fs::exists(archive) &&
                 Slurp(archive) != base;
    }
    ASSERT_TRUE(packed) << Slurp(ini);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(program_.state(), QProcess::Running);  // the version matched: the main window is up

    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(program_.state(), QProcess::Running);

    EXPECT_EQ(MemberNames(archive.string()), "ZELVANI2025.GDB\n");

    // The end of the session ends the running program, whatever the database engine does with
    // it. The request is repeated: the program listens once its main window is up, which a
    // slow build (sanitizers) reaches a little after the archive is packed.
    for (int i = 0; i < 40 && program_.state() == QProcess::Running; ++i) {
        program_.terminate();
        program_.waitForFinished(500);
    }
    ASSERT_EQ(program_.state(), QProcess::NotRunning);
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
}

}  // namespace
}  // namespace shelltest
