/*
 * Reads the court's contact data from an INI settings file over the struct's defaults, and holds
 * the global copy the start-up fills in.
 */
#include "shell/court_contact.h"

#include <QSettings>

namespace shell {

CourtContact Contato;

CourtContact LeContato(const std::string& settings_file) {
    CourtContact contact;
    const QSettings settings(QString::fromStdString(settings_file), QSettings::IniFormat);
    // Keys that are absent or empty keep the defaults.
    const struct {
        const char* key;
        std::string* value;
    } keys[] = {
        {"Tribunal/PaginaAnalisador", &contact.pagina},
        {"Tribunal/Email", &contact.email},
        {"Tribunal/Endereco", &contact.endereco},
    };
    for (const auto& key : keys) {
        const QString value = settings.value(QString::fromLatin1(key.key)).toString();
        // toStdString stores the setting as UTF-8 bytes in the struct.
        if (!value.isEmpty()) *key.value = value.toStdString();
    }
    return contact;
}

}  // namespace shell
