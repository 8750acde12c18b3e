#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSizeGrip>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <csignal>
#include <unistd.h>

#include "objcomuns/end_request.h"
#include "qt_app.h"
#include "shell/end_of_waiting.h"
#include "shell/end_signals.h"
#include "shell/principal_window.h"
#include "shell/qt_user_interface.h"
#include "shell/splash_frm.h"
#include "shell/title_strip.h"
#include "shell/viewer_window.h"
#include "startup_world.h"

namespace shelltest {
namespace {

class Windows : public testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }

    static void Save(QWidget& window, const char* name) {
        const QString path = QString::fromUtf8(ArtifactsFolder()) + u'/' + QString::fromUtf8(name);
        EXPECT_TRUE(window.grab().save(path, "PNG"));
    }
};

TEST_F(Windows, TitleStripButtonsAndHints) {
    QWidget window;
    window.resize(400, 100);
    shell::TitleStrip strip(&window, {shell::TitleButton::Close, shell::TitleButton::MaximizeRestore,
                                      shell::TitleButton::Minimize});
    strip.resize(400, shell::TitleStrip::kHeight);
    window.show();
    EXPECT_EQ(strip.height(), 15);
    struct Expected {
        shell::TitleButton kind;
        const char* tooltip;
        const char* status;
    };
    const Expected expected[] = {
        {shell::TitleButton::Close, "Sair", "Fecha Aplicação"},
        {shell::TitleButton::Minimize, "Minimizar", "Minimiza Aplicação"},
        {shell::TitleButton::MaximizeRestore, "Maximizar", "Maximizar"},
    };
    for (const Expected& e : expected) {
        const QToolButton* button = strip.Button(e.kind);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.tooltip));
        EXPECT_EQ(button->statusTip(), QString::fromUtf8(e.status));
    }
    // Right to left in the order given: close at the right edge, then maximize, then minimize.
    EXPECT_EQ(strip.Button(shell::TitleButton::Close)->geometry().right(), strip.width() - 1);
    EXPECT_LT(strip.Button(shell::TitleButton::MaximizeRestore)->x(), strip.Button(shell::TitleButton::Close)->x());
    EXPECT_LT(strip.Button(shell::TitleButton::Minimize)->x(), strip.Button(shell::TitleButton::MaximizeRestore)->x());
}

TEST_F(Windows, MaximizeHintFollowsTheWindowState) {
    QWidget window;
    shell::TitleStrip strip(&window, {shell::TitleButton::MaximizeRestore});
    window.showMaximized();
    EXPECT_EQ(strip.Button(shell::TitleButton::MaximizeRestore)->toolTip(), QStringLiteral("Restaurar"));
    window.showNormal();
    EXPECT_EQ(strip.Button(shell::TitleButton::MaximizeRestore)->toolTip(), QStringLiteral("Maximizar"));
}

// The viewers have no system frame, yet the user resizes them by their edges and corners.
TEST_F(Windows, AViewerIsResizedByDraggingItsEdgesOrItsGrip) {
    shell::TViewerWindow janela(QStringLiteral("Tabelas de Apoio -- KRV/QV"));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_TRUE(janela.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QSize inicial = janela.size();

    QTest::mouseMove(&janela, QPoint(1, inicial.height() / 2));
    EXPECT_EQ(janela.cursor().shape(), Qt::SizeHorCursor) << "the left edge shows it can be dragged";
    const QPoint canto(inicial.width() - 2, inicial.height() - 2);
    QTest::mousePress(&janela, Qt::LeftButton, {}, canto);
    QTest::mouseMove(&janela, canto + QPoint(60, 40));
    QTest::mouseRelease(&janela, Qt::LeftButton, {}, canto + QPoint(60, 40));
    EXPECT_EQ(janela.size(), inicial + QSize(60, 40));

    const QList<QSizeGrip*> grips = janela.findChildren<QSizeGrip*>();
    ASSERT_EQ(grips.size(), 1);
    EXPECT_TRUE(grips[0]->isVisible());
    EXPECT_EQ(grips[0]->geometry().bottomRight(), janela.rect().bottomRight()) << "in the corner";
}

TEST_F(Windows, RemoveTitleBarKeepsTheClientSize) {
    QWidget window;
    window.resize(321, 123);
    shell::RemoveTitleBar(&window, true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(321, 123));
    shell::RemoveTitleBar(&window, false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(321, 123));
}

TEST_F(Windows, StartupWindowCannotBeClosedDuringTheStart) {
    auto* splash = new shell::TSplashFRM;
    shell::SplashFRM = splash;
    splash->AjustaStartup();
    EXPECT_TRUE(shell::flgStartup);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash->pbAguarde->isVisible());
    EXPECT_EQ(splash->pbAguarde->maximum(), 20);
    EXPECT_FALSE(splash->lblEmail->isVisible());  // contact data only in the about box
    EXPECT_FALSE(splash->close());
    EXPECT_TRUE(splash->isVisible());

    splash->pbAguarde->setValue(7);
    Save(*splash, "startup_window.png");

    splash->LigaTmrClose();
    for (int i = 0; i < 40 && shell::SplashFRM != nullptr; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    EXPECT_EQ(shell::SplashFRM, nullptr);
    EXPECT_FALSE(shell::flgStartup);
}

// The program ends on SIGTERM as its message loop does: the request closes every window. In
// the start-up window's last second (the main window is up, the start is over) nothing may
// refuse that close, or the request is lost.
TEST_F(Windows, TheSystemsRequestToEndIsNotRefusedInTheStartUpWindowsLastSecond) {
    auto* splash = new shell::TSplashFRM;
    shell::SplashFRM = splash;
    splash->AjustaStartup();
    QWidget principal;
    principal.show();
    splash->LigaTmrClose();
    EXPECT_TRUE(shell::flgStartup) << "clicks are still ignored in that second";

    shell::InstallEndSignals();
    shell::EndSignals end_signals;
    QObject::connect(&end_signals, &shell::EndSignals::EndRequested, qApp, [] { QCoreApplication::quit(); });
    QObject timers;
    QTimer::singleShot(0, &timers, [] { kill(getpid(), SIGTERM); });
    // A lost request leaves the loop running: end it with another code.
    QTimer::singleShot(900, &timers, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(shell::SplashFRM, nullptr);
    EXPECT_FALSE(principal.isVisible());
    EXPECT_FALSE(shell::flgStartup);
    objcomuns::ForgetEndRequest();
}

// Once the system asked the program to end nobody is there to read or answer: no box nor
// dialog opens, and every question gets the answer that changes nothing.
TEST_F(Windows, TheScreenKeepsQuietOnceTheEndWasRequested) {
    shell::QtUserInterface tela;
    QStringList abertas;
    // A box that opens anyway is noted and closed, so that the test fails instead of waiting.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&abertas] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            abertas << modal->windowTitle();
            modal->close();
        }
    });
    vigia.start(20);
    objcomuns::RequestEnd();
    tela.ShowMessage(database::MessageKind::Error, "Houve um problema");
    EXPECT_FALSE(tela.AskYesNo("Deseja realmente sair do programa?", database::MessageKind::Confirmation));
    database::SaveDialogOptions salvar;
    salvar.Title = "Salvar";
    EXPECT_EQ(tela.AskSaveFileName(salvar), std::nullopt);
    EXPECT_EQ(tela.AskFolder("Selecione", "/tmp"), std::nullopt);
    objcomuns::ForgetEndRequest();
    EXPECT_TRUE(abertas.isEmpty()) << abertas.join(u',').toStdString();
}

// The end asked while a question is open closes it with the answer that changes nothing, and
// a dialog that opens afterwards closes as it shows; a window the program keeps is left.
TEST_F(Windows, TheEndClosesWhatWaitsAndWhatOpensAfterIt) {
    QWidget fica;
    fica.show();
    shell::FimDaEspera fim([&fica](QWidget* janela) { return janela == &fica; });
    shell::QtUserInterface tela;
    // A window left waiting is noted and closed, so that the test fails instead of hanging.
    QStringList esperando;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&esperando] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            esperando << modal->windowTitle();
            modal->close();
        }
    });
    QTimer::singleShot(100, [&fim, &vigia] {
        objcomuns::RequestEnd();
        fim.Fecha();
        vigia.start(2000);
    });
    EXPECT_FALSE(tela.AskYesNo("Deseja realmente sair do programa?", database::MessageKind::Confirmation));
    QDialog depois;
    depois.setWindowTitle(QStringLiteral("depois"));
    EXPECT_EQ(depois.exec(), QDialog::Rejected);
    objcomuns::ForgetEndRequest();
    EXPECT_TRUE(esperando.isEmpty()) << esperando.join(u',').toStdString();
    EXPECT_TRUE(fica.isVisible());
}

TEST_F(Windows, MainWindowAfterAStart) {
    StartupWorld world;
    const std::unique_ptr<shell::TStartup> startup = world.MakeStartup();
    shell::TprincipalFRM window(*startup);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zelvani -- Zezodudize de Arquivos 2025 -- KRV/QV"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    ASSERT_TRUE(window.FormShow());
    window.show();
    Save(window, "main_window.png");

    world.ui.answers = {false};
    EXPECT_FALSE(window.close());  // the user said no
    EXPECT_TRUE(window.isVisible());
    world.ui.answers = {true};
    window.SaveDialogInitialDir = QStringLiteral("/home/contador/entregas");
    EXPECT_TRUE(window.close());
    EXPECT_EQ(world.Ini("SaveDialog_InitialDir"), "/home/contador/entregas");
    world.dm.FecharBanco();
}

}  // namespace
}  // namespace shelltest
