// The analyzer's program: one copy per user, a start-up window while the working database
// is prepared and synchronised, then the main window until the user leaves.

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "database/erro_dm.h"
#include "database/principal_dm.h"
#include "database/tab_apoio_dm.h"
#include "mod_exec/exec_modules.h"
#include "mod_fp/fp_modules.h"
#include "mod_zipador/working_archive_password.h"
#include "mod_zipador/zipador.h"
#include "objcomuns/ini_file.h"
#include "receipts/recibo_dm.h"
#include "shell/aguarde_frm.h"
#include "shell/aviso_frm.h"
#include "shell/court_contact.h"
#include "shell/end_signals.h"
#include "shell/data_module_database.h"
#include "shell/principal_window.h"
#include "shell/qt_translations.h"
#include "shell/qt_user_interface.h"
#include "shell/single_instance.h"
#include "shell/splash_frm.h"
#include "shell/startup_bindings.h"
#include "shell/startup_controller.h"
#include "shell/startup_paths.h"
#include "webservice/service_settings.h"
#include "ws_consumer/consumidor_ws.h"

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    shell::TraduzTextosDoQt(app);

    // 1. Objects made before any window, the single-instance guard first.
    shell::TSingleInstance SingleInstance(shell::TSingleInstance::NomeDaInstancia(QString::fromLocal8Bit(argv[0])));
    if (!SingleInstance.PrimeiraInstancia()) {
        SingleInstance.NotificaInstanciaAtiva();
        return EXIT_SUCCESS;
    }
    DefaultFirebirdLock();
    const std::string exe_path = QCoreApplication::applicationFilePath().toStdString();
    const std::string settings_file = shell::NomeSemExtensao(exe_path) + ".ini";
    shell::Contato = shell::LeContato(settings_file);
    const std::string desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
    mod_zipador::TZipador zipador(mod_zipador::ZipadorEnvironment{desktop});
    mod_zipador::Zipador = &zipador;
    std::optional<objcomuns::IniFile> settings;
    try {
        settings = objcomuns::IniFile::Load(settings_file);
        ws_consumer::CriarConsumidorWs(webservice::ServiceSettings::FromIni(*settings));
    } catch (const std::exception& error) {
        // A settings file nobody can use: say so before any window, and end.
        QMessageBox::critical(nullptr, QStringLiteral("Erro"), QString::fromLocal8Bit(error.what()));
        return EXIT_FAILURE;
    }
    mod_fp::CriarFP_REG000();
    database::TPrincipalDM principal_dm(database::DatabaseSettings::FromIni(*settings));
    database::PrincipalDM = &principal_dm;
    mod_fp::CriarSubRegistrosFP();

    shell::QtUserInterface screen;
    database::userInterface = &screen;

    // 2. The start-up window, in front of everything while the start runs.
    shell::SplashFRM = new shell::TSplashFRM;
    shell::SplashFRM->AjustaStartup();
    screen.SetBoxOwner(shell::SplashFRM, true);
    screen.SetProgressBar(shell::SplashFRM->pbAguarde);
    screen.AddHomologationBadge(shell::SplashFRM->btnHomologa);

    // 3. The application's title.
    QCoreApplication::setApplicationName(QStringLiteral("Zezodudize 2025"));

    // 4. The main window (its creation prepares the working database), then the modules.
    shell::StartupEnvironment environment;
    environment.exe_path = exe_path;
    environment.desktop = desktop;
    environment.senha_banco = mod_zipador::SenhaArquivoBanco(settings_file);
    environment.versao_numero = shell::Versao_Numero;
    environment.pagina_web = shell::Contato.pagina;
    environment.carimbo = [] {
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
    };
    environment.escolhe_pasta = [](const std::string& title, const std::string& start) -> std::optional<std::string> {
        const QString chosen = QFileDialog::getExistingDirectory(shell::SplashFRM, shell::FromCore(title),
                                                                 QString::fromStdString(start));
        if (chosen.isEmpty()) return std::nullopt;
        return chosen.toStdString();
    };
    environment.abre_pagina = [](const std::string& url) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    };
    shell::DataModuleDatabase working_database(principal_dm);
    shell::ZipadorArchive working_archive(zipador);
    shell::ConsumerSynchronisation synchronisation(*ws_consumer::consumidorWs);
    shell::TStartup startup(environment, working_archive, synchronisation, working_database);

    auto* principalFRM = new shell::TprincipalFRM(startup);
    database::principalFRM = principalFRM;
    principalFRM->setAttribute(Qt::WA_DeleteOnClose);
    screen.AddHomologationBadge(principalFRM->btnHomologa);
    QObject::connect(&SingleInstance, &shell::TSingleInstance::OnSecondRun, principalFRM, [principalFRM] {
        // A window still in its start is not shown early.
        if (!principalFRM->isVisible()) return;
        principalFRM->showNormal();
        principalFRM->raise();
        principalFRM->activateWindow();
    });
    SingleInstance.Escuta();
    database::TErroDM erro_dm(principal_dm);
    database::ErroDM = &erro_dm;
    receipts::TreciboDM recibo_dm;
    receipts::reciboDM = &recibo_dm;
    database::TTabApoioDM tab_apoio_dm(principal_dm);
    database::TabApoioDM = &tab_apoio_dm;
    shell::frmAviso = new shell::TfrmAviso;
    shell::frmAguarde = new shell::TfrmAguarde;
    mod_exec::CriarModulosEXEC();

    // 5. The display step, then the message loop until the main window closes.
    int code = EXIT_FAILURE;
    if (principalFRM->FormShow()) {
        screen.SetBoxOwner(principalFRM, false);
        screen.SetProgressBar(principalFRM->ProgressBar);
        screen.SetStatusPanels(principalFRM->StatusPanels);
        principalFRM->show();
        principalFRM->raise();
        // The engine is loaded by now: the system's request to end takes over from its handlers.
        shell::EndSignals end_signals;
        // Nobody is there to answer the exit question.
        QObject::connect(&end_signals, &shell::EndSignals::EndRequested, &app, [&startup] {
            startup.StraightClose = true;
            QCoreApplication::quit();
        });
        code = app.exec();
    } else {
        delete principalFRM;
    }
    shell::flgStartup = false;
    delete shell::SplashFRM;

    delete shell::frmAguarde;
    shell::frmAguarde = nullptr;
    delete shell::frmAviso;
    shell::frmAviso = nullptr;
    database::TabApoioDM = nullptr;
    mod_exec::LiberarModulosEXEC();
    receipts::reciboDM = nullptr;
    database::ErroDM = nullptr;
    database::principalFRM = nullptr;
    database::userInterface = nullptr;
    mod_fp::LiberarModulosFP();
    database::PrincipalDM = nullptr;
    ws_consumer::LiberarConsumidorWs();
    mod_zipador::Zipador = nullptr;
    return code;
}
