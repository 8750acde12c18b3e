// The support-table viewer, the bodies viewer, the about box and the change-log window,
// without a screen, on a private copy of the installed database.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <chrono>

#include "database/tab_apoio_catalogue.h"
#include "database/tab_apoio_dm.h"
#include "objcomuns/cp1252.h"
#include "qt_app.h"
#include "shell/about_box.h"
#include "shell/court_contact.h"
#include "shell/aguarde_frm.h"
#include "shell/aviso_frm.h"
#include "shell/dataset_grid.h"
#include "shell/orgaos_frm.h"
#include "shell/qt_user_interface.h"
#include "shell/splash_frm.h"
#include "shell/tab_apoio_frm.h"
#include "shell/title_strip.h"
#include "shell/viewer_commands.h"
#include "support/open_data_module.h"

namespace shelltest {
namespace {

// Saves a rendering of the window as a PNG in the artifacts folder; a failed save fails the test.
void Save(QWidget& window, const char* name) {
    const QString path = QString::fromUtf8(ArtifactsFolder()) + u'/' + QString::fromUtf8(name);
    EXPECT_TRUE(window.grab().save(path, "PNG"));
}

void Click(QObject* target) {
    // One left press at (2,2), sent straight to the object with no release and no event loop.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

QString Cell(const QTableView* grid, int row, int column) {
    // The display text of one model cell, as the grid shows it.
    return grid->model()->index(row, column).data().toString();
}

QStringList Titles(const QTableView* grid) {
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c) titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titles;
}

class Viewers : public testing::Test {
protected:
    void SetUp() override {
        // The viewers reach their data modules through these globals, so they point at the
        // fixture's until TearDown.
        EnsureApplication();
        database::TabApoioDM = &tab_apoio;
        database::PrincipalDM = &open.dm;
        // The two municipalities go in out of name order, so the grids' sorting shows.
        open.Exec("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (15, 'VILA NOVA')");
        open.Exec("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (7, 'ALTO BELO')");
    }
    void TearDown() override {
        // The viewers stay in these globals across commands; deleting them here makes each test
        // create its own, and deleting a null one does nothing.
        for (QWidget* window : {static_cast<QWidget*>(shell::TabApoioFRM), static_cast<QWidget*>(shell::OrgaosFRM)}) {
            delete window;
        }
        database::TabApoioDM = nullptr;
        database::PrincipalDM = nullptr;
    }

    testsupport::OpenDataModule open;
    // Built on open.dm, which is declared first and so constructed first.
    database::TTabApoioDM tab_apoio{open.dm};
};

TEST_F(Viewers, SupportTablesOpenOnMunicipalitiesAndRereadEveryChoice) {
    shell::actVisualizarTabelasExecute();
    shell::TTabApoioFRM* viewer = shell::TabApoioFRM;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Tabelas de Apoio -- KRV/QV"));
    EXPECT_EQ(viewer->lblTitulo->text(), QStringLiteral("Municípios"));
    EXPECT_EQ(Titles(viewer->grdDados), (QStringList{"CODMUNICIPIO", "DESCRICAO"}));
    ASSERT_EQ(viewer->grdDados->model()->rowCount(), 2);
    // Row 0 holds the municipality inserted second, so the rows are sorted by name.
    EXPECT_EQ(Cell(viewer->grdDados, 0, 1), QStringLiteral("ALTO BELO"));  // by name

    // A row written meanwhile shows when the same table is chosen again.
    open.Exec("insert into AUX_MUNIC (CODMUNICIPIO, DESCRICAO) values (3, 'AGUA CLARA')");
    // Choosing the table again reads it again, so the new row shows.
    viewer->Acao("actMunicipio")->trigger();
    EXPECT_EQ(viewer->grdDados->model()->rowCount(), 3);

    // The list offers the listed tables only, in the catalogue's order.
    QStringList listed;
    // Every push button of the viewer is a link of the list.
    for (const QPushButton* link : viewer->findChildren<QPushButton*>()) listed << link->text();
    EXPECT_EQ(listed.size(), 12);
    EXPECT_EQ(listed.front(), QStringLiteral("Municípios"));
    EXPECT_EQ(listed.at(1), QStringLiteral("Plano de Contas"));
    EXPECT_FALSE(listed.contains(QStringLiteral("Funções")));
    Save(*viewer, "support_tables.png");
}

TEST_F(Viewers, EveryTableOfTheCatalogueOpensWithItsColumns) {
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) values (15, 1234, 'CAMARA', 'S')");
    shell::actVisualizarTabelasExecute();
    shell::TTabApoioFRM* viewer = shell::TabApoioFRM;
    for (const database::TabelaApoio& tabela : database::CatalogoTabApoio()) {
        SCOPED_TRACE(tabela.action);
        viewer->Acao(tabela.action)->trigger();
        if (*tabela.query == '\0') continue;  // the command that does nothing
        EXPECT_EQ(viewer->lblTitulo->text(), shell::FromCore(tabela.caption));
        // Only entries that list their columns are counted.
        if (!tabela.columns.empty()) {
            EXPECT_EQ(viewer->grdDados->model()->columnCount(), static_cast<int>(tabela.columns.size()));
        }
    }
    // No table of the catalogue raised a message box.
    EXPECT_TRUE(open.ui.Of(testsupport::UiRecorder::Call::Message).empty());
    viewer->Acao("actOrgaos")->trigger();
    EXPECT_EQ(Titles(viewer->grdDados).front(), QStringLiteral("Código do Órgão"));
    // The body code is padded to six digits, 1234 becoming "001234", and municipality code 15
    // shows as its name.
    EXPECT_EQ(Cell(viewer->grdDados, 0, 0), QStringLiteral("001234"));
    EXPECT_EQ(Cell(viewer->grdDados, 0, 1), QStringLiteral("VILA NOVA"));
}

TEST_F(Viewers, ChartOfAccountsIsMaskedWithTheRawAccountHidden) {
    open.Exec("insert into AUX_PLANOUNICO (CONTA, DESCRICAO, ANALIT, TAMANHO) values ('111110100', 'Caixa', 'S', 9)");
    open.Exec("insert into AUX_PLANOUNICO (CONTA, DESCRICAO, ANALIT, TAMANHO) values ('1', 'Ativo', 'N', 1)");
    open.Exec("insert into AUX_RECEITAS (CONTA, DESCRICAO, ANALIT) values ('1112500100', 'IPTU', 'S')");
    shell::actVisualizarTabelasExecute();
    shell::TTabApoioFRM* viewer = shell::TabApoioFRM;
    viewer->Acao("actPlano")->trigger();
    EXPECT_EQ(viewer->lblTitulo->text(), QStringLiteral("Plano de Contas Único"));
    // The raw account column is hidden: three titles only.
    EXPECT_EQ(Titles(viewer->grdDados), (QStringList{"Conta", "Analít(S/N)", "Descrição"}));
    // Rows come by account: '1' of size 1 keeps its digit and fills the rest with X, while
    // '111110100' splits into 1.1.1.1.1.01.00.
    EXPECT_EQ(Cell(viewer->grdDados, 0, 0), QStringLiteral("1.X.X.X.X.XX.XX"));
    EXPECT_EQ(Cell(viewer->grdDados, 1, 0), QStringLiteral("1.1.1.1.1.01.00"));
    EXPECT_EQ(Cell(viewer->grdDados, 1, 2), QStringLiteral("Caixa"));
    Save(*viewer, "support_tables_chart.png");

    viewer->Acao("actClassRec")->trigger();
    // The revenue classification uses a grouping of its own.
    EXPECT_EQ(Cell(viewer->grdDados, 0, 0), QStringLiteral("1.1.1.2.50.0.1"));
}

TEST_F(Viewers, OneViewerThatComesBackAtNormalSize) {
    shell::actVisualizarTabelasExecute();
    QPointer<shell::TTabApoioFRM> first = shell::TabApoioFRM;
    first->Acao("actEventos")->trigger();
    // Minimized after showing another table; the next command must bring back the same window with
    // the same table at normal size.
    first->showMinimized();
    shell::actVisualizarTabelasExecute();
    EXPECT_EQ(shell::TabApoioFRM, first);
    EXPECT_EQ(first->lblTitulo->text(), QStringLiteral("Eventos"));  // brought back as it was
    EXPECT_FALSE(first->isMinimized());
    EXPECT_FALSE(first->isMaximized());

    first->actMaximizeRestoreExecute();
    EXPECT_TRUE(first->isMaximized());
    // While maximized the button offers to restore.
    EXPECT_EQ(first->Title()->Button(shell::TitleButton::MaximizeRestore)->toolTip(), QStringLiteral("Restaurar"));
    first->actMaximizeRestoreExecute();
    EXPECT_FALSE(first->isMaximized());

    // Closing discards it; the next command makes a new one.
    first->Title()->Button(shell::TitleButton::Close)->click();
    // The close button deletes the window later, so deferred deletes are run before checking the
    // pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    shell::actVisualizarTabelasExecute();
    EXPECT_FALSE(shell::TabApoioFRM.isNull());
}

TEST_F(Viewers, BodiesTreeOfTheChosenMunicipality) {
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA, DATA_ATIVACAO) "
              "values (15, 1, 'PREFEITURA MUNICIPAL', 'S', null, '2025-01-02')");
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA) "
              "values (15, 2, 'CAMARA MUNICIPAL', 'S', null)");
    // Body 11 manages nothing and has body 1 as manager, so it hangs under it.
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA) "
              "values (15, 11, 'FUNDO MUNICIPAL DE SAUDE', 'N', 1)");
    // Body 900, with GESTORA 'X', does not show among body 1's children.
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA) "
              "values (15, 900, 'SECRETARIA DE OBRAS', 'X', 1)");
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA) "
              "values (7, 3, 'PREFEITURA DE ALTO BELO', 'S', null)");
    database::OrdCntRow officer;
    officer.ORDENADOR_CONTADOR = "1";
    // The officer is tied to body 1 by this padded code, the accountant below to body 11.
    officer.ORGAO = "0000000001";
    officer.NOME = "JOSE DA SILVA";
    officer.CPF = "12345678909";
    officer.DATAINICIO = std::chrono::sys_days(std::chrono::year(2025) / 1 / 1);
    database::OrdCntRow accountant = officer;
    accountant.ORDENADOR_CONTADOR = "2";
    accountant.NOME = "MARIA SOUZA";
    accountant.ORGAO = "0000000011";
    open.dm.cdOrdCntQRT.Append(officer);
    open.dm.cdOrdCntQRT.Append(accountant);
    // The two accounts at bank 001 show as one line, and bank 399 has no known name.
    for (const char* bank : {"001", "104", "001", "399"}) {
        database::CCBancoRow& account = open.dm.cdCCBanco.Append();
        account.ORGAO = "1";
        account.BANCO = bank;
    }

    // The command asks the lambda for the municipality code each time it is pressed.
    shell::actVisualizarOrgaosExecute([] { return std::string("15"); });
    shell::TOrgaosFRM* viewer = shell::OrgaosFRM;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Órgãos e Autoridades -- KRV/QV"));
    QTreeWidget* tree = viewer->tvOrgaos;
    ASSERT_EQ(tree->topLevelItemCount(), 2);  // the body of another municipality is not there
    QTreeWidgetItem* prefeitura = tree->topLevelItem(0);
    EXPECT_EQ(prefeitura->text(0), QStringLiteral("(000001) PREFEITURA MUNICIPAL - Ativado em: 02/01/2025"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("(000002) CAMARA MUNICIPAL - Ativado em: "));
    QStringList children;
    for (int i = 0; i < prefeitura->childCount(); ++i) children << prefeitura->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{
                            "(000011) FUNDO MUNICIPAL DE SAUDE",
                            "Ordenador: (12345678909) JOSE DA SILVA - de 01/01/2025 até ",
                            "000001 Banco 001 - BANCO DO BRASIL S.A.",
                            "000001 Banco 104 - CAIXA ECONÔMICA FEDERAL",
                            "000001 Banco 399 - BANCO NÃO IDENTIFICADO",
                        }));
    // The accountant of body 11 sits under that body's line.
    EXPECT_EQ(prefeitura->child(0)->child(0)->text(0).left(9), QStringLiteral("Contador:"));
    tree->expandAll();
    Save(*viewer, "bodies_tree.png");
}

// The command shows the municipality chosen when it is pressed, in the same viewer whether it
// was left open or minimized since another municipality was shown.
TEST_F(Viewers, BodiesViewerPressedAgainShowsTheMunicipalityChosenSince) {
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA) "
              "values (15, 1, 'PREFEITURA DE VILA NOVA', 'S', null)");
    open.Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA) "
              "values (7, 3, 'PREFEITURA DE ALTO BELO', 'S', null)");
    std::string escolhido = "15";
    // Reads escolhido when called, so each press sees the value set just before it.
    const auto municipio = [&escolhido] { return escolhido; };
    shell::actVisualizarOrgaosExecute(municipio);
    const QPointer<shell::TOrgaosFRM> viewer = shell::OrgaosFRM;
    ASSERT_FALSE(viewer.isNull());
    const struct {
        const char* name;
        std::string municipio;
        bool minimized;
        QString top;
    } cases[] = {
        {"left open", "7", false, QStringLiteral("(000003) PREFEITURA DE ALTO BELO - Ativado em: ")},
        {"minimized", "15", true, QStringLiteral("(000001) PREFEITURA DE VILA NOVA - Ativado em: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the second case minimizes first; in both, the same window must rebuild its tree and
        // show at normal size.
        if (c.minimized) viewer->showMinimized();
        escolhido = c.municipio;
        shell::actVisualizarOrgaosExecute(municipio);
        EXPECT_EQ(shell::OrgaosFRM, viewer);
        ASSERT_EQ(viewer->tvOrgaos->topLevelItemCount(), 1);
        EXPECT_EQ(viewer->tvOrgaos->topLevelItem(0)->text(0), c.top);
        EXPECT_FALSE(viewer->isMinimized());
    }
}

TEST_F(Viewers, AboutBoxWithContactsBadgeAndLinks) {
    open.window.Homologacao = true;
    std::vector<QUrl> opened;
    const auto previous = shell::AbreUrl;
    // Records instead of opening, and is put back after the modal box returns.
    shell::AbreUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    bool checked = false;
    // actSobreExecute runs the box modally and returns only when it closes, so the checks run from
    // a zero-delay timer inside its loop.
    QTimer::singleShot(0, [&] {
        shell::TSplashFRM* box = shell::SplashFRM;
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isModal());
        EXPECT_TRUE(box->btnHomologa->isVisible());
        EXPECT_TRUE(box->lblEmail->isVisible());
        EXPECT_TRUE(box->lblWWW->isVisible());
        EXPECT_FALSE(box->lblAguarde->isVisible());
        Save(*box, "about_box.png");

        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Hover gives the link a pointing hand and the highlight colour; leaving brings back
        // white.
        QCoreApplication::sendEvent(box->lblEmail, &enter);
        EXPECT_EQ(box->lblEmail->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(box->lblEmail->styleSheet().contains(QStringLiteral("#4fc3ff")));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(box->lblEmail, &leave);
        EXPECT_TRUE(box->lblEmail->styleSheet().contains(QStringLiteral("white")));

        Click(box->lblEmail);
        Click(box->lblWWW);
        // Of these five clicks only the email and page links open an address, and only the last
        // one closes the box.
        Click(box->Label1);  // the title keeps the box open
        Click(box->btnHomologa);
        EXPECT_TRUE(box->isVisible());
        checked = true;
        Click(box->lblEnder);  // the address closes it
    });
    shell::actSobreExecute();
    // The box is deleted later; running deferred deletes lets SplashFRM be checked as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::AbreUrl = previous;
    EXPECT_TRUE(checked);
    EXPECT_EQ(shell::SplashFRM, nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    // The email address travels as the path of a mailto URL.
    EXPECT_EQ(opened[0].path(), QString::fromStdString(shell::Contato.email));
    EXPECT_EQ(opened[1].toString(), QString::fromStdString(shell::Contato.pagina));
}

TEST_F(Viewers, StartupWindowLinksDoNothing) {
    std::vector<QUrl> opened;
    const auto previous = shell::AbreUrl;
    shell::AbreUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    auto* splash = new shell::TSplashFRM;
    // In startup mode the links get no highlight, open nothing and keep the window open.
    splash->AjustaStartup();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(splash->lblWWW, &enter);
    EXPECT_FALSE(splash->lblWWW->styleSheet().contains(QStringLiteral("#4fc3ff")));
    Click(splash->lblEmail);
    Click(splash->lblWWW);
    Click(splash->lblVersaoAnalisador);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(splash->isVisible());
    shell::AbreUrl = previous;
    // Left false, so later tests in this process do not run in startup mode.
    shell::flgStartup = false;
    delete splash;
}

TEST_F(Viewers, AboutBoxWithoutBadgeOutsideHomologation) {
    QTimer::singleShot(0, [] {
        // Homologacao is false here, so the badge stays hidden; closing ends the modal call.
        EXPECT_FALSE(shell::SplashFRM->btnHomologa->isVisible());
        shell::SplashFRM->close();
    });
    shell::actSobreExecute();
}

TEST_F(Viewers, ChangeLogLinesKeepTheirOwnBreaksOnly) {
    shell::TfrmAviso aviso;
    // The screen writes the change log into the window this global points at.
    shell::frmAviso = &aviso;
    shell::QtUserInterface screen;
    screen.ClearChangeLog();
    // Each line's own trailing "\n" or "\r\n" is dropped and lines are joined by one "\n", empty
    // ones included: nine lines give eight breaks, the last three after the second version line.
    for (const char* line : {"VERSÃO 1.0.0.7"_cp, "Nova crítica do registro 100\n"_cp, "Correção do recibo\r\n"_cp,
                             "", "", "VERSÃO 1.0.0.6"_cp, "", "", ""}) {
        screen.AddChangeLogLine(line);
    }
    EXPECT_EQ(aviso.mmLog->toPlainText(), QStringLiteral("VERSÃO 1.0.0.7\nNova crítica do registro 100\n"
                                                         "Correção do recibo\n\n\nVERSÃO 1.0.0.6\n\n\n"));
    EXPECT_EQ(aviso.windowTitle(), QStringLiteral("Log de modificações neste analisador"));
    EXPECT_TRUE(aviso.mmLog->isReadOnly());
    aviso.show();
    Save(aviso, "change_log.png");
    screen.ClearChangeLog();
    EXPECT_TRUE(aviso.mmLog->toPlainText().isEmpty());
    shell::frmAviso = nullptr;

    shell::TfrmAguarde aguarde;
    EXPECT_TRUE(aguarde.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The wait window cannot be closed from its title strip.
    EXPECT_FALSE(aguarde.findChild<shell::TitleStrip*>()->Button(shell::TitleButton::Close)->isEnabled());
    EXPECT_FALSE(aguarde.isVisible());
}

TEST(CourtContact, SettingsReplaceTheDefaultsTheyName) {
    const QString file = QString::fromUtf8(ArtifactsFolder()) + QStringLiteral("/contato.ini");
    // Removed first, so no earlier run's keys remain.
    QFile::remove(file);
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Tribunal/Email"), QStringLiteral("atendimento@tribunal.example"));
        settings.setValue(QStringLiteral("Tribunal/Endereco"), QStringLiteral("Rua A, 1\nCentro\nCapital"));
    }
    const shell::CourtContact contact = shell::LeContato(file.toStdString());
    EXPECT_EQ(contact.email, "atendimento@tribunal.example");
    EXPECT_EQ(contact.endereco, "Rua A, 1\nCentro\nCapital");
    // A key the file does not name keeps the default.
    EXPECT_EQ(contact.pagina, shell::CourtContact{}.pagina);
}

}  // namespace
}  // namespace shelltest
