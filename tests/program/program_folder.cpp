#include "program_folder.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace programtest {

namespace fs = std::filesystem;

QTemporaryDir& Pasta() {
    static QTemporaryDir pasta;
    return pasta;
}

fs::path Raiz() { return Pasta().path().toStdString(); }

fs::path PreparaPastaDoPrograma(const fs::path& raiz, const std::string& endpoint_url) {
    // All of it, as installed: whatever the build puts beside the program goes with it.
    const fs::path construido = fs::path(ANALISADOR_PROGRAM).parent_path();
    const fs::path programa = raiz / "programa";
    fs::copy(construido, programa, fs::copy_options::recursive);
    QSettings ini(QString::fromStdString((programa / "analisador.ini").string()), QSettings::IniFormat);
    ini.setValue(QStringLiteral("WebService/EndpointUrl"), QString::fromStdString(endpoint_url));
    ini.sync();
    return programa;
}

void AdotaCasaPropria(const QString& pasta) {
    const QString home = pasta + QStringLiteral("/home");
    const QString run = pasta + QStringLiteral("/run");
    QDir().mkpath(home + QStringLiteral("/Desktop"));
    QDir().mkpath(run);
    // The runtime folder is the user's alone, or Qt refuses it.
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
}

void AdotaTelaX11() { qputenv("QT_QPA_PLATFORM", "xcb"); }

}  // namespace programtest
