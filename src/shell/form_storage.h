#pragma once

#include <QSettings>

#include <string>

namespace shell {

// The settings file of a window: one INI section named after the window. Every write
// reaches the file at once, because a start that dies later must find what was written
// (above all ApagarZIP "True" before the working archive is re-packed). Texts are UTF-8.
class TFormStorage {
public:
    TFormStorage(const std::string& ini_path, const std::string& section);

    std::string ReadString(const std::string& key, const std::string& default_value = {});
    void WriteString(const std::string& key, const std::string& value);

private:
    QSettings settings_;
    QString section_;
};

}  // namespace shell
