#include "shell/court_contact.h"

#include <QSettings>

namespace shell {

CourtContact Contato;

CourtContact LeContato(const std::string& settings_file) {
    CourtContact contact;
    const QSettings settings(QString::fromStdString(settings_file), QSettings::IniFormat);
    const QString page = settings.value(QStringLiteral("Tribunal/PaginaAnalisador")).toString();
    if (!page.isEmpty()) contact.pagina = page.toStdString();
    return contact;
}

}  // namespace shell
