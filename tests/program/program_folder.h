#pragma once

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace programtest {

// The work folder of the whole test program: the program folder as installed, the user's home.
QTemporaryDir& Pasta();
std::filesystem::path Raiz();

// The program folder as the build makes it (the executable, its settings file, the pictures
// of the pages and the base archive) copied to <raiz>/programa, its settings pointing at the
// court's service at endpoint_url. The folder made.
std::filesystem::path PreparaPastaDoPrograma(const std::filesystem::path& raiz, const std::string& endpoint_url);

// The user's home (with its desktop) and runtime folder are <pasta>/home and <pasta>/run,
// for this process and the programs it starts. Before the application object, which reads
// them.
void AdotaCasaPropria(const QString& pasta);

// The windows of this process and of the programs it starts go to the X11 display the tests
// watch, whatever windowing platform the environment names (a headless run often exports
// QT_QPA_PLATFORM=offscreen, which would show them nowhere). Before the application object.
void AdotaTelaX11();

}  // namespace programtest
