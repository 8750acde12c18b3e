#include "shell/programa.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <stdexcept>

#include "database/arquivos_declaracao.h"
#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "database/tab_apoio_dm.h"
#include "mod_exec/exec_modules.h"
#include "mod_fp/fp_modules.h"
#include "mod_zipador/working_archive_password.h"
#include "mod_zipador/zipador.h"
#include "objcomuns/end_request.h"
#include "objcomuns/ini_file.h"
#include "receipts/recibo_dm.h"
#include "shell/aguarde_frm.h"
#include "shell/aviso_frm.h"
#include "shell/court_contact.h"
#include "shell/court_wait.h"
#include "shell/data_module_database.h"
#include "shell/end_of_waiting.h"
#include "shell/end_signals.h"
#include "shell/error_text.h"
#include "shell/focus_return.h"
#include "shell/principal_panel.h"
#include "shell/principal_window.h"
#include "shell/qt_translations.h"
#include "shell/regional_numbers.h"
#include "shell/qt_user_interface.h"
#include "shell/single_instance.h"
#include "shell/splash_frm.h"
#include "shell/startup_bindings.h"
#include "shell/startup_controller.h"
#include "shell/startup_paths.h"
#include "webservice/service_settings.h"
#include "ws_consumer/consumidor_ws.h"

namespace shell {

namespace {

// The embedded engine keeps its lock files in a folder of the user's own, not in a shared
// /tmp/firebird another user may own.
void DefaultFirebirdLock() {
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK")) return;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/firebird");
    QDir().mkpath(folder);
    qputenv("FIREBIRD_LOCK", folder.toLocal8Bit());
}

StartupEnvironment AmbienteDaPartida(const AmbienteDoPrograma& ambiente, const std::string& settings_file,
                                     QtUserInterface& tela) {
    StartupEnvironment environment;
    environment.exe_path = ambiente.exe_path;
    environment.desktop = ambiente.desktop;
    environment.senha_banco = mod_zipador::SenhaArquivoBanco(settings_file);
    environment.versao_numero = Versao_Numero;
    environment.pagina_web = Contato.pagina;
    environment.carimbo = [] {
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
    };
    environment.escolhe_pasta = [&tela](const std::string& title, const std::string& start) {
        return tela.AskFolder(title, start);
    };
    environment.abre_pagina = [](const std::string& url) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    };
    return environment;
}

}  // namespace

AmbienteDoPrograma AmbienteDoPrograma::DoSistema(const char* argv0) {
    AmbienteDoPrograma ambiente;
    ambiente.exe_path = QCoreApplication::applicationFilePath().toStdString();
    ambiente.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
    ambiente.instancia = TSingleInstance::NomeDaInstancia(QString::fromLocal8Bit(argv0));
    return ambiente;
}

// Everything the program creates, in the order it creates it; Liberta undoes it backwards.
struct TPrograma::Partes {
    std::unique_ptr<TSingleInstance> guarda;
    std::string settings_file;
    std::unique_ptr<mod_zipador::TZipador> zipador;
    std::unique_ptr<database::TPrincipalDM> principal_dm;
    std::unique_ptr<QtUserInterface> tela;
    std::unique_ptr<DataModuleDatabase> banco_de_trabalho;
    std::unique_ptr<ZipadorArchive> arquivo_de_trabalho;
    std::unique_ptr<ConsumerSynchronisation> sincronizacao;
    std::unique_ptr<TStartup> partida;
    TprincipalFRM* janela = nullptr;  // deletes itself when closed
    std::unique_ptr<database::TErroDM> erro_dm;
    std::unique_ptr<receipts::TreciboDM> recibo_dm;
    std::unique_ptr<database::TTabApoioDM> tab_apoio_dm;
    std::unique_ptr<database::TArquivosDeclaracao> arquivos_declaracao;
    bool modulos_exec = false;
    bool modulos_fp = false;
    bool consumidor = false;
    std::unique_ptr<EndSignals> sinais_de_fim;
    std::unique_ptr<FimDaEspera> fim_da_espera;
    std::unique_ptr<RetornoDoFoco> retorno_do_foco;
    // Mostra put the main window up: from then on the end waits for a run to stop.
    bool no_ar = false;
};

TPrograma::TPrograma(AmbienteDoPrograma ambiente) : ambiente_(std::move(ambiente)), partes_(std::make_unique<Partes>()) {
    // Before anything else: a second copy only tells the first and ends.
    partes_->guarda = std::make_unique<TSingleInstance>(ambiente_.instancia);
    if (!partes_->guarda->PrimeiraInstancia()) partes_->guarda->NotificaInstanciaAtiva();
    partes_->sinais_de_fim = std::make_unique<EndSignals>();
    // The main window and, while the start runs, the start-up window end with the program.
    partes_->fim_da_espera = std::make_unique<FimDaEspera>([this](QWidget* janela) {
        return janela == partes_->janela || (!partes_->no_ar && janela == SplashFRM);
    });
    QObject::connect(partes_->sinais_de_fim.get(), &EndSignals::EndRequested, [this] { FimPedido(); });
    partes_->retorno_do_foco = std::make_unique<RetornoDoFoco>();
}

bool TPrograma::PrimeiraInstancia() const { return partes_->guarda->PrimeiraInstancia(); }

bool TPrograma::Monta() {
    Partes& p = *partes_;
    // Nothing was touched yet: the working folder stays exactly as the last start left it.
    if (objcomuns::EndRequested()) return false;
    TraduzTextosDoQt(*QCoreApplication::instance());
    PintaDuranteChamadas();
    AdotaSeparadoresDoUsuario();
    DefaultFirebirdLock();
    p.settings_file = NomeSemExtensao(ambiente_.exe_path) + ".ini";
    Contato = LeContato(p.settings_file);

    // 1. Objects made before any window; the screen first, whose boxes keep quiet once
    // the system asked the program to end.
    p.tela = std::make_unique<QtUserInterface>();
    database::userInterface = p.tela.get();
    p.zipador = std::make_unique<mod_zipador::TZipador>(mod_zipador::ZipadorEnvironment{ambiente_.desktop});
    mod_zipador::Zipador = p.zipador.get();
    std::optional<objcomuns::IniFile> settings;
    try {
        settings = objcomuns::IniFile::Load(p.settings_file);
        ws_consumer::CriarConsumidorWs(webservice::ServiceSettings::FromIni(*settings));
        p.consumidor = true;
    } catch (const std::exception& error) {
        // A settings file nobody can use: say so before any window, and end.
        p.tela->ShowMessage(database::MessageKind::Error, TextoDoErro(error));
        return false;
    }
    mod_fp::CriarFP_REG000();
    p.modulos_fp = true;
    p.principal_dm = std::make_unique<database::TPrincipalDM>(database::DatabaseSettings::FromIni(*settings));
    database::PrincipalDM = p.principal_dm.get();
    mod_fp::CriarSubRegistrosFP();

    // 2. The start-up window, in front of everything while the start runs.
    SplashFRM = new TSplashFRM;
    SplashFRM->AjustaStartup();
    p.tela->SetBoxOwner(SplashFRM, true);
    p.tela->SetProgressBar(SplashFRM->pbAguarde);
    p.tela->AddHomologationBadge(SplashFRM->btnHomologa);

    // 3. The application's title: its name, not a display name, which the window system
    // would append to every box's own title.
    QCoreApplication::setApplicationName(QStringLiteral("Zezodudize 2025"));

    // 4. The main window (its creation prepares the working database), then the modules.
    p.banco_de_trabalho = std::make_unique<DataModuleDatabase>(*p.principal_dm);
    p.arquivo_de_trabalho = std::make_unique<ZipadorArchive>(*p.zipador);
    p.sincronizacao = std::make_unique<ConsumerSynchronisation>(*ws_consumer::consumidorWs);
    p.partida = std::make_unique<TStartup>(AmbienteDaPartida(ambiente_, p.settings_file, *p.tela), *p.arquivo_de_trabalho,
                                           *p.sincronizacao, *p.banco_de_trabalho);
    p.janela = new TprincipalFRM(*p.partida);
    database::principalFRM = p.janela;
    p.janela->setAttribute(Qt::WA_DeleteOnClose);
    p.tela->AddHomologationBadge(p.janela->btnHomologa);
    TprincipalFRM* janela = p.janela;
    QObject::connect(p.guarda.get(), &TSingleInstance::OnSecondRun, janela, [janela] {
        // A window still in its start is not shown early.
        if (!janela->isVisible()) return;
        janela->showNormal();
        janela->raise();
        janela->activateWindow();
    });
    QObject::connect(janela, &QObject::destroyed, [this] { partes_->janela = nullptr; });
    p.guarda->Escuta();
    p.erro_dm = std::make_unique<database::TErroDM>(*p.principal_dm);
    database::ErroDM = p.erro_dm.get();
    p.recibo_dm = std::make_unique<receipts::TreciboDM>();
    receipts::reciboDM = p.recibo_dm.get();
    p.tab_apoio_dm = std::make_unique<database::TTabApoioDM>(*p.principal_dm);
    database::TabApoioDM = p.tab_apoio_dm.get();
    frmAviso = new TfrmAviso;
    p.arquivos_declaracao = std::make_unique<database::TArquivosDeclaracao>();
    database::ArquivosDeclaracao = p.arquivos_declaracao.get();
    frmAguarde = new TfrmAguarde;
    mod_exec::CriarModulosEXEC();
    p.modulos_exec = true;
    return true;
}

bool TPrograma::Mostra() {
    Partes& p = *partes_;
    if (!p.janela->FormShow()) {
        delete p.janela;
        return false;
    }
    p.tela->SetBoxOwner(p.janela, false);
    p.tela->SetProgressBar(p.janela->ProgressBar);
    p.tela->SetStatusPanels(p.janela->StatusPanels);
    p.janela->show();
    p.janela->raise();
    p.no_ar = true;
    return true;
}

int TPrograma::Executa(QApplication& app) {
    // Asked during the start, after its last look at the request: the loop ends at its first turn.
    if (objcomuns::EndRequested()) QTimer::singleShot(0, [this] { Encerra(); });
    return app.exec();
}

void TPrograma::FimPedido() {
    Partes& p = *partes_;
    // Nobody is there to answer the exit question.
    if (p.partida) p.partida->StraightClose = true;
    // A box, dialog or list already open would wait for its answer, and with it the run or
    // the start under it.
    p.fim_da_espera->Fecha();
    // The start reads the request itself between its steps.
    if (p.no_ar) Encerra();
}

void TPrograma::Encerra() {
    Partes& p = *partes_;
    if (p.janela == nullptr || p.janela->Painel->Controller().PodeFechar()) {
        QCoreApplication::quit();
        return;
    }
    // A run stops after its current record and a fetch from the court gives up; a run that
    // began after this look is stopped at the next one.
    p.janela->Painel->Controller().InterrompePorFim();
    QTimer::singleShot(50, p.sinais_de_fim.get(), [this] { Encerra(); });
}

TprincipalFRM* TPrograma::Janela() const { return partes_->janela; }

QtUserInterface& TPrograma::Tela() const { return *partes_->tela; }

TPrograma::~TPrograma() {
    Partes& p = *partes_;
    p.sinais_de_fim.reset();
    p.fim_da_espera.reset();
    p.retorno_do_foco.reset();
    flgStartup = false;
    delete SplashFRM;
    SplashFRM = nullptr;
    // A main window still open (a test that ends the program without closing it) goes with
    // the program.
    delete p.janela;
    database::principalFRM = nullptr;

    delete frmAguarde;
    frmAguarde = nullptr;
    database::ArquivosDeclaracao = nullptr;
    delete frmAviso;
    frmAviso = nullptr;
    database::TabApoioDM = nullptr;
    if (p.modulos_exec) mod_exec::LiberarModulosEXEC();
    receipts::reciboDM = nullptr;
    database::ErroDM = nullptr;
    database::userInterface = nullptr;
    if (p.modulos_fp) mod_fp::LiberarModulosFP();
    database::PrincipalDM = nullptr;
    if (p.consumidor) ws_consumer::LiberarConsumidorWs();
    mod_zipador::Zipador = nullptr;
}

}  // namespace shell
