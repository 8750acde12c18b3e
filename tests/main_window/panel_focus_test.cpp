// The main window's working area on a screen without a display: when a look-up is left, as
// the real focus events of Qt tell it.

#include <gtest/gtest.h>

// The test support first: Qt's "slots" keyword would change its names.
#include "main_window_world.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "shell/principal_panel.h"
#include "shell/qt_app.h"
#include "shell/qt_translations.h"

namespace mainwindowtest {
namespace {

// Lets Qt work until the condition holds or the time is up; the condition's last value.
// (Qt Test's QTRY macros report to Qt Test's own runner, which gtest does not read.)
bool Espera(const std::function<bool()>& condicao, int ms = 5000) {
    for (int passado = 0; !condicao() && passado < ms; passado += 10) QTest::qWait(10);
    return condicao();
}

class PanelFocus : public MainWindowWorld {
protected:
    PanelFocus() {
        shelltest::EnsureApplication();
        janela_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(janela_.get());
        painel = new shell::TPrincipalPanel(janela.InfArquivo, controller->Servicos(), janela_.get());
        layout->addWidget(painel);
        painel->Inicia();
        janela_->show();
        janela_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    }

    QComboBox* Combo(Campo campo) const { return painel->findChildren<QComboBox*>()[static_cast<int>(campo)]; }

    // Picks a key in the look-up's open list, as the user does with the keyboard.
    void EscolheNaLista(Campo campo, const QString& chave) {
        QComboBox* combo = Combo(campo);
        combo->showPopup();
        ASSERT_TRUE(combo->view()->isVisible());
        combo->view()->setCurrentIndex(combo->model()->index(combo->findData(chave), 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        ASSERT_FALSE(combo->view()->isVisible());
        // Without a display a popup takes the activation with it; a desktop gives it back.
        ASSERT_TRUE(Espera([&] {
            janela_->activateWindow();
            return QApplication::focusWidget() == combo;
        }));
        QTest::qWait(50);
        ASSERT_EQ(QApplication::focusWidget(), combo);
    }

    // Municipality, period, its document and body, each picked in its list and left for
    // the next field; the focus ends in the body field.
    void EscolheTudo() {
        Foca(Campo::Municipio);
        EscolheNaLista(Campo::Municipio, QStringLiteral("15"));
        Foca(Campo::Referencia);
        EscolheNaLista(Campo::Referencia, QStringLiteral("101"));
        Foca(Campo::Documento);
        Foca(Campo::Orgao);
        EscolheNaLista(Campo::Orgao, QStringLiteral("1234"));
    }

    void Foca(Campo campo) {
        ASSERT_TRUE(Espera([&] {
            janela_->activateWindow();
            Combo(campo)->setFocus(Qt::TabFocusReason);
            return QApplication::focusWidget() == Combo(campo);
        }));
        QTest::qWait(30);
    }

    std::unique_ptr<QWidget> janela_;
    shell::TPrincipalPanel* painel = nullptr;
};

TEST_F(PanelFocus, OnlyAnotherControlOfTheWindowLeavesTheField) {
    Foca(Campo::Municipio);
    // The list opens (Qt's focus-outs with the popup and the "other" reasons) and the pick
    // is made in it: the field is not left, and the pick stands.
    EscolheNaLista(Campo::Municipio, QStringLiteral("15"));
    QFocusEvent outra(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(Combo(Campo::Municipio), &outra);
    QTest::qWait(60);
    EXPECT_EQ(orgaosBuscados, std::vector<int>{});
    EXPECT_EQ(painel->Controller().Estado(Campo::Municipio).chave, "15");

    // Another program comes to the front and goes away again.
    QWidget outroPrograma;
    outroPrograma.show();
    outroPrograma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outroPrograma));
    janela_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    QTest::qWait(60);
    EXPECT_EQ(orgaosBuscados, std::vector<int>{}) << "switching programs is not leaving the field";
    EXPECT_EQ(Combo(Campo::Municipio), QApplication::focusWidget());

    // Tab to the period: now the field is left, once.
    QTest::keyClick(Combo(Campo::Municipio), Qt::Key_Tab);
    EXPECT_EQ(Combo(Campo::Referencia), QApplication::focusWidget());
    EXPECT_TRUE(Espera([this] { return !orgaosBuscados.empty(); }));
    QTest::qWait(60);
    EXPECT_EQ(orgaosBuscados, std::vector<int>{15});
}

TEST_F(PanelFocus, TheClickThatLeavesTheFieldRunsTheFetchAndThenItsCommand) {
    EscolheTudo();
    ASSERT_TRUE(Espera([this] { return !orgaosBuscados.empty(); }));
    EXPECT_EQ(orgaosBuscados, std::vector<int>{15});

    std::vector<std::string> passos;
    painel->Controller().Servicos().buscaOrgao = [&](std::int32_t) {
        passos.push_back("busca");
        return true;
    };
    QObject::connect(painel->Botao(Comando::VisualizarTabelas), &QPushButton::clicked,
                     [&] { passos.push_back("tabelas"); });
    QObject::connect(painel->Botao(Comando::Log), &QPushButton::clicked, [&] {
        passos.push_back("log");
        QDialog log(janela_.get());
        QTimer::singleShot(100, &log, [&] {
            passos.push_back("log fechado");
            log.accept();
        });
        log.exec();
    });
    const std::pair<Comando, std::vector<std::string>> casos[] = {
        {Comando::VisualizarTabelas, {"busca", "tabelas"}},
        {Comando::Log, {"busca", "log", "log fechado"}},
    };
    for (const auto& caso : casos) {
        // Named apart: clang does not let a lambda capture a structured binding.
        const Comando comando = caso.first;
        const std::vector<std::string>& esperados = caso.second;
        Foca(Campo::Orgao);
        passos.clear();
        QPushButton* botao = painel->Botao(comando);
        QTest::mousePress(botao, Qt::LeftButton);
        QTest::qWait(60);
        EXPECT_EQ(passos, std::vector<std::string>{"busca"}) << "the field is left while the button is held";
        EXPECT_FALSE(botao->isDown());
        QTest::mouseRelease(botao, Qt::LeftButton);
        Espera([&] { return passos.size() == esperados.size(); });
        EXPECT_EQ(passos, esperados) << "then the command, on the one click";
        EXPECT_FALSE(botao->isDown());
        EXPECT_EQ(botao, janela_->focusWidget());
    }
}

// The body list opened by the click that leaves the municipality opens once the bodies
// were fetched, so it shows the municipality now chosen.
TEST_F(PanelFocus, TheListOpenedFromAnotherFieldOpensAfterThatFieldIsLeft) {
    EscolheTudo();
    Foca(Campo::Municipio);
    ASSERT_TRUE(Espera([this] { return orgaosBuscados.size() == 2; }));

    QComboBox* orgaos = Combo(Campo::Orgao);
    std::vector<bool> listaAbertaNaBusca;
    painel->Controller().Servicos().buscaOrgao = [&](std::int32_t) {
        listaAbertaNaBusca.push_back(orgaos->view()->isVisible());
        return true;
    };
    QTest::mouseClick(orgaos, Qt::LeftButton);
    ASSERT_TRUE(Espera([&] { return orgaos->view()->isVisible(); }));
    EXPECT_EQ(listaAbertaNaBusca, std::vector<bool>{false});
    EXPECT_EQ(QApplication::focusWidget(), orgaos->view()) << "the list has the focus, the field the window's";
    orgaos->hidePopup();
    QTest::qWait(60);
    EXPECT_EQ(listaAbertaNaBusca.size(), 1u) << "the field entered by the click is not left by its own list";
}

// Qt's own texts speak the program's language, and the filters show their captions only.
TEST_F(PanelFocus, TheFileDialogSpeaksPortugueseWithTheCaptionsOfItsFilters) {
    ASSERT_TRUE(shell::TraduzTextosDoQt(*QCoreApplication::instance()));
    QFileDialog dialogo;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    shell::PreparaDialogoDeOrigem(dialogo, QString::fromStdString(pasta.Path().string()));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Arquivo de Origem para Análise"));
    auto* filtros = dialogo.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filtros, nullptr);
    QStringList legendas;
    for (int i = 0; i < filtros->count(); ++i) legendas << filtros->itemText(i);
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("Arquivos de Texto (*.txt)"), QStringLiteral("Todos os Arquivos (*.*)")}));
    const QDialogButtonBox* botoes = dialogo.findChild<QDialogButtonBox*>();
    ASSERT_NE(botoes, nullptr);
    QStringList textos;
    for (const QAbstractButton* botao : botoes->buttons()) textos << botao->text();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("&Abrir"), QStringLiteral("Cancelar")}));
}

}  // namespace
}  // namespace mainwindowtest
