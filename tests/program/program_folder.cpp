#include "program_folder.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <string>
#include <vector>

namespace programtest {

namespace fs = std::filesystem;

QTemporaryDir& Pasta() {
    static QTemporaryDir pasta;
    return pasta;
}

fs::path Raiz() { return Pasta().path().toStdString(); }

fs::path PreparaPastaDoPrograma(const fs::path& raiz, const std::string& endpoint_url) {
    // What the build installs, by name: a working archive or settings that a start of the
    // built program left beside it must not make the tests' first start another one.
    const fs::path construido = fs::path(ANALISADOR_PROGRAM).parent_path();
    const fs::path programa = raiz / "programa";
    fs::create_directories(programa / "baseib");
    std::vector<std::string> arquivos{"analisador", "analisador.ini", "baseib/ZELVANI2025_BASE.ZIP"};
    for (const char* imagem : {ANALISADOR_PAGE_IMAGES}) arquivos.emplace_back(imagem);
    for (const std::string& arquivo : arquivos) fs::copy_file(construido / arquivo, programa / arquivo);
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
