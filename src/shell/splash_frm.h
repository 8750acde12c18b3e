#pragma once

#include <QTimer>
#include <QWidget>

#include <string>

#include "shell/court_contact.h"

class QLabel;
class QProgressBar;

namespace shell {

class TitleStrip;

// The start-up window, which is also the about box: picture, title, versions, and during
// the start the waiting label and the progress bar the synchronisation steps.
class TSplashFRM : public QWidget {
    Q_OBJECT
public:
    explicit TSplashFRM(QWidget* parent = nullptr);

    // Start-up mode: stays on top, shows the waiting label and the bar, cannot be closed
    // until the start is over.
    void AjustaStartup();
    // The start is over: closes the window one second from now, ending start-up mode; it
    // may be closed before.
    void LigaTmrClose();

    QLabel* Label1;
    QLabel* lblVersaoAnalisador;
    QLabel* lblTitVersaoLayout;
    QLabel* lblVersaoLayout;
    QLabel* lblTitEmail;
    QLabel* lblEmail;
    QLabel* lblTitEnder;
    QLabel* lblEnder;
    QLabel* lblWWW;
    QLabel* lblAguarde;
    QProgressBar* pbAguarde;
    QLabel* btnHomologa;
    QTimer tmrRefresh;
    QTimer tmrClose;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FitHeight();
    void EsperaSerPintada();
    void tmrCloseTimer();

    TitleStrip* title_;
    // From AjustaStartup until LigaTmrClose: the start still uses the bar and the timers.
    bool inicioEmCurso_ = false;
};

// The start-up window while it exists; null before and after.
extern TSplashFRM* SplashFRM;
// The program's version, four numbers joined by ".", set when the start-up window is made.
extern std::string Versao_Numero;
// The start-up window is in start-up mode: it ignores clicks and closing.
extern bool flgStartup;

}  // namespace shell
