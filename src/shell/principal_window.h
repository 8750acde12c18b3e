#pragma once

#include <QWidget>

#include <array>

#include "database/principal_frm.h"
#include "shell/startup_controller.h"

class QAction;
class QLabel;
class QProgressBar;
class QStatusBar;

namespace shell {

class TitleStrip;
class TPrincipalPanel;

// The main window: its own title strip, the working area, the footer with the version and
// the status bar whose fourth panel holds the progress bar. Creating it runs the start-up's
// FormCreate; FormShow runs before it is first shown; closing it asks first.
class TprincipalFRM : public QWidget, public database::MainWindowBase {
    Q_OBJECT
public:
    explicit TprincipalFRM(TStartup& startup);

    bool EhHomologacao() const override;

    // The start's display step; false when the program must end instead of showing the window.
    bool FormShow();

    QWidget* cntPrincipal;  // the working area
    TPrincipalPanel* Painel;  // its look-ups, file pick, information and commands
    QLabel* lblVersaoAnalisador;
    QLabel* btnHomologa;
    QStatusBar* StatusBar;
    std::array<QLabel*, 3> StatusPanels;
    QProgressBar* ProgressBar;
    // The commands that open the other windows (viewer_commands.h, about_box.h).
    QAction* actVisualizarTabelas;
    QAction* actVisualizarOrgaos;
    QAction* actLog;
    QAction* actSobre;
    // The folder the delivery save dialog starts in, kept in the settings file.
    QString SaveDialogInitialDir;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();

    TStartup& startup_;
    TitleStrip* title_;
    // The destination folder the settings file gave at display.
    QString pastaEntregaLida_;
};

}  // namespace shell
