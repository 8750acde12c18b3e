#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

namespace programtest {

// The title of the program's start-up window, by which the display tells it apart.
extern const QString kJanelaDePartida;

// What a short outside program wrote to its standard output.
QString Saida(const QString& programa, const QStringList& argumentos);

// Where the window of this title is on the screen, when it is mapped (xwininfo's word).
std::optional<QRect> OndeEsta(const QString& titulo);
bool Visivel(const QString& titulo);

// Starts the program of the folder as a user starts it, its output passed through.
void Inicia(QProcess& processo, const std::filesystem::path& programa);

// The stand-in's failures, set while it runs (tools/court_service/README.md): POST with a
// body sets one, DELETE clears them.
void FalhaDoTribunal(int porta, const char* metodo, const QString& corpo = {});

}  // namespace programtest
