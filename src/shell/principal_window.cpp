#include "shell/principal_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "database/principal_dm.h"
#include "shell/about_box.h"
#include "shell/generation.h"
#include "shell/principal_panel.h"
#include "shell/program_services.h"
#include "shell/splash_frm.h"
#include "shell/title_strip.h"
#include "shell/viewer_commands.h"

namespace shell {

namespace {

constexpr const char* kSaveDialogKey = "SaveDialog_InitialDir";
constexpr int kStatusWidths[] = {350, 75, 75};
// The bar takes the rest of the status bar: a run of tens of thousands of records must be
// readable at a glance beside the driver's text.
constexpr int kProgressMinimumWidth = 200;

}  // namespace

TprincipalFRM::TprincipalFRM(TStartup& startup) : startup_(startup) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new TitleStrip(this, {TitleButton::Close, TitleButton::Minimize});
    connect(title_, &TitleStrip::closeClicked, this, &QWidget::close);
    connect(title_, &TitleStrip::minimizeClicked, this, &QWidget::showMinimized);
    layout->addWidget(title_);

    cntPrincipal = new QWidget(this);
    layout->addWidget(cntPrincipal, 1);
    auto* working = new QVBoxLayout(cntPrincipal);
    working->setContentsMargins(0, 0, 0, 0);
    Painel = new TPrincipalPanel(InfArquivo, ServicosDoPrograma(), cntPrincipal);
    working->addWidget(Painel);
    connect(Painel->Botao(Comando::Sair), &QPushButton::clicked, this, &QWidget::close);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(8, 2, 8, 2);
    lblVersaoAnalisador = new QLabel(this);
    footer->addWidget(lblVersaoAnalisador);
    footer->addStretch(1);
    btnHomologa = new QLabel(QStringLiteral("HOMOLOGAÇÃO"), this);
    btnHomologa->setStyleSheet(QStringLiteral(
        "color: #7a1f00; background: #ffd74a; font-weight: bold; padding: 1px 8px; border-radius: 4px;"));
    btnHomologa->hide();
    footer->addWidget(btnHomologa);
    Painel->VigiaSelo(btnHomologa);
    layout->addLayout(footer);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setFixedWidth(kStatusWidths[i]);
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar->addWidget(StatusPanels[i]);
    }
    // The progress bar lives in the status bar's fourth panel.
    ProgressBar = new QProgressBar(StatusBar);
    ProgressBar->setMinimumWidth(kProgressMinimumWidth);
    ProgressBar->setTextVisible(false);
    ProgressBar->setValue(0);
    StatusBar->addWidget(ProgressBar, 1);
    layout->addWidget(StatusBar);

    actVisualizarTabelas = new QAction(QStringLiteral("Visualizar Tabelas de Apoio"), this);
    connect(actVisualizarTabelas, &QAction::triggered, this, [] { actVisualizarTabelasExecute(); });
    actVisualizarOrgaos = new QAction(QStringLiteral("Visualizar Órgãos e Autoridades do Município"), this);
    actVisualizarOrgaos->setEnabled(false);  // until a valid file is picked
    // The command is enabled only while the picked file matches the choices, so the file's
    // municipality is the chosen one.
    connect(actVisualizarOrgaos, &QAction::triggered, this,
            [this] { actVisualizarOrgaosExecute([this] { return InfArquivo.Municipio; }); });
    actLog = new QAction(QStringLiteral("Log de alterações"), this);
    connect(actLog, &QAction::triggered, this, [] { actLogExecute(); });
    actSobre = new QAction(QStringLiteral("Sobre o analisador"), this);
    connect(actSobre, &QAction::triggered, this, [] { actSobreExecute(); });

    // The panel's buttons are these commands; their state follows the controller's.
    const std::pair<Comando, QAction*> comandos[] = {{Comando::VisualizarTabelas, actVisualizarTabelas},
                                                     {Comando::VisualizarOrgaos, actVisualizarOrgaos},
                                                     {Comando::Log, actLog},
                                                     {Comando::Sobre, actSobre}};
    for (const auto& [comando, acao] : comandos) {
        connect(Painel->Botao(comando), &QPushButton::clicked, acao, &QAction::trigger);
    }
    connect(Painel, &TPrincipalPanel::Atualizado, this, [this, comandos] {
        for (const auto& [comando, acao] : comandos) acao->setEnabled(Painel->Controller().Habilitado(comando));
    });

    setFixedSize(780, 560);
    FormCreate();
}

void TprincipalFRM::FormCreate() {
    RemoveTitleBar(this, true);
    setWindowTitle(QStringLiteral("Zelvani -- Zezodudize de Arquivos 2025 -- KRV/QV"));
    lblVersaoAnalisador->setText(
        QString::fromStdString(Versao_Numero + " - " + std::string(kDataVersao)));
    startup_.FormCreate(InfArquivo);
}

bool TprincipalFRM::EhHomologacao() const { return Painel->Controller().EhHomologacao(); }

bool TprincipalFRM::FormShow() {
    const TStartup::ShowOutcome outcome = startup_.FormShow(InfArquivo);
    if (outcome.fechar) return false;
    SaveDialogInitialDir = QString::fromStdString(startup_.FormStorage().ReadString(kSaveDialogKey));
    Painel->Controller().SaveDialogInitialDir = SaveDialogInitialDir.toStdString();
    pastaEntregaLida_ = SaveDialogInitialDir;
    // The look-ups read the global data module; a window shown without one (the start-up's
    // own tests) has no lists to read.
    if (database::PrincipalDM != nullptr) Painel->Inicia();
    if (outcome.liga_tmrClose && SplashFRM != nullptr) SplashFRM->LigaTmrClose();
    if (QScreen* where = screen()) move(where->availableGeometry().center() - rect().center());
    return true;
}

void TprincipalFRM::closeEvent(QCloseEvent* event) {
    // Closing inside a running analysis would destroy the window under it: the interrupt
    // button is the way out.
    if (!Painel->Controller().PodeFechar()) {
        event->ignore();
        return;
    }
    // A generation chose another destination folder: that is the one to remember.
    const QString escolhida = QString::fromStdString(Painel->Controller().SaveDialogInitialDir);
    if (escolhida != pastaEntregaLida_) SaveDialogInitialDir = escolhida;
    if (!startup_.FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (!startup_.Falhou() && InfArquivo.StartupOK) {
        startup_.FormStorage().WriteString(kSaveDialogKey, SaveDialogInitialDir.toStdString());
    }
    event->accept();
}

}  // namespace shell
