#include "shell/form_storage.h"

#include <QStringList>

namespace shell {

TFormStorage::TFormStorage(const std::string& ini_path, const std::string& section)
    : settings_(QString::fromStdString(ini_path), QSettings::IniFormat), section_(QString::fromStdString(section)) {}

std::string TFormStorage::ReadString(const std::string& key, const std::string& default_value) {
    // Another program may have changed the file since it was read.
    settings_.sync();
    const QVariant value = settings_.value(section_ + u'/' + QString::fromStdString(key));
    if (!value.isValid()) return default_value;
    // A hand-written value with a comma reads as a list; the text is what was written.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',').toStdString();
    return value.toString().toStdString();
}

void TFormStorage::WriteString(const std::string& key, const std::string& value) {
    settings_.setValue(section_ + u'/' + QString::fromStdString(key), QString::fromStdString(value));
    settings_.sync();
}

}  // namespace shell
