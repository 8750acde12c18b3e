/*
 * Starts real child processes of a small probe program to test the guard that lets only one copy
 * of a program run at a time. The fixture gives each test its own runtime folder, which the
 * children see as XDG_RUNTIME_DIR, and a folder of probe copies. Start launches a copy, Line waits
 * for its next output line, and Stop kills it. A copy that holds the guard prints "pronto". When a
 * later copy is refused, it exits with code 0 and no output, and the running copy prints
 * "segunda".
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace shelltest {
namespace {

namespace fs = std::filesystem;

// Two real processes of one small program that holds the guard, each in a runtime folder of
// the test's own (the guard's folder is per user).
class SingleInstance : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        // Owner-only access, replacing the mode QTemporaryDir gave, as a per-user runtime folder
        // has.
        fs::permissions(runtime_.path().toStdString(), fs::perms::owner_all, fs::perm_options::replace);
    }

    // A copy of the probe at `relative` under the test's folder.
    QString Copy(const QString& relative) {
        const fs::path target = fs::path(folders_.path().toStdString()) / relative.toStdString();
        fs::create_directories(target.parent_path());
        // The copy is made only once, so asking twice for one relative path starts the same file
        // again; copy_file would throw on an existing target.
        if (!fs::exists(target)) fs::copy_file(SINGLE_INSTANCE_PROBE, target);
        return QString::fromStdString(target.string());
    }

    std::unique_ptr<QProcess> Start(const QString& program, const QStringList& args = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only this variable changes, so the guard's files land in the test's runtime folder
        // instead of the user's.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process->setProcessEnvironment(env);
        process->start(program, args);
        // EXPECT rather than ASSERT, since gtest's fatal assertions only compile in functions
        // returning void.
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }

    // Waits for one line of the probe's output.
    static QString Line(QProcess& process) {
        while (!process.canReadLine()) {
            // After ten seconds with no data it returns an empty string, so a silent or dead probe
            // fails the comparison instead of hanging.
            if (!process.waitForReadyRead(10000)) return {};
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    static void Stop(QProcess& process) {
        // A kill gives the probe no chance to remove its lock file or socket.
        process.kill();
        process.waitForFinished(5000);
    }

    QTemporaryDir runtime_;
    QTemporaryDir folders_;
};

TEST_F(SingleInstance, SecondStartEndsAtOnceAndTellsTheRunningCopy) {
    // The same file name in another folder is the same program.
    for (const QString& second : {QStringLiteral("um/analisador"), QStringLiteral("dois/analisador")}) {
        SCOPED_TRACE(second.toStdString());
        auto first = Start(Copy(QStringLiteral("um/analisador")));
        // The first copy must report "pronto" before the second starts, so it already holds the
        // guard.
        ASSERT_EQ(Line(*first), QStringLiteral("pronto"));
        auto later = Start(Copy(second));
        ASSERT_TRUE(later->waitForFinished(5000));
        EXPECT_EQ(later->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later->exitCode(), 0);
        EXPECT_TRUE(later->readAllStandardOutput().isEmpty());
        EXPECT_EQ(Line(*first), QStringLiteral("segunda"));
        Stop(*first);
    }
}

TEST_F(SingleInstance, AnotherFileNameIsAnotherProgram) {
    auto first = Start(Copy(QStringLiteral("um/analisador")));
    ASSERT_EQ(Line(*first), QStringLiteral("pronto"));
    auto other = Start(Copy(QStringLiteral("um/analisador-teste")));
    EXPECT_EQ(Line(*other), QStringLiteral("pronto"));
    Stop(*other);
    Stop(*first);
}

TEST_F(SingleInstance, CopyStillStartingIsNotWaitedFor) {
    // With --sem-escuta the first copy stands for one still starting; the later start must still
    // end within five seconds with code 0.
    auto first = Start(Copy(QStringLiteral("um/analisador")), {QStringLiteral("--sem-escuta")});
    ASSERT_EQ(Line(*first), QStringLiteral("pronto"));
    auto later = Start(Copy(QStringLiteral("um/analisador")));
    ASSERT_TRUE(later->waitForFinished(5000));
    EXPECT_EQ(later->exitCode(), 0);
    Stop(*first);
}

TEST_F(SingleInstance, CopyThatDiedLeavesTheProgramFree) {
    auto first = Start(Copy(QStringLiteral("um/analisador")));
    ASSERT_EQ(Line(*first), QStringLiteral("pronto"));
    Stop(*first);  // killed: its lock file and socket stay behind
    auto next = Start(Copy(QStringLiteral("um/analisador")));
    EXPECT_EQ(Line(*next), QStringLiteral("pronto"));
    auto later = Start(Copy(QStringLiteral("um/analisador")));
    ASSERT_TRUE(later->waitForFinished(5000));
    EXPECT_EQ(Line(*next), QStringLiteral("segunda"));
    Stop(*next);
}

}  // namespace
}  // namespace shelltest
