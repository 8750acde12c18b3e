/*
 * Helpers for the end-to-end tests: one runs an outside command and returns its standard output,
 * two find a titled window through xwininfo, one starts the program under test with its output
 * forwarded, and one tells the local court service over HTTP to start or stop failing.
 */
#include "program_process.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace programtest {

const QString kJanelaDePartida = QStringLiteral("Zezodudize de Arquivos 2025 -- Sobre -- KRV/QV");

// Waits at most five seconds; a command still running by then gives only what it had written so
// far, and standard error is never read.
QString Saida(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    processo.waitForFinished(5000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}

std::optional<QRect> OndeEsta(const QString& titulo) {
    const QString saida = Saida(QStringLiteral(XWININFO_PROGRAM), {QStringLiteral("-name"), titulo});
    // A window that exists but is not mapped counts as absent, so Visivel is false for it.
    if (!saida.contains(QStringLiteral("Map State: IsViewable"))) return std::nullopt;
    const auto valor = [&saida](const char* nome) {
        // One pattern per field: a line "Width:   800" gives 800. The optional sign admits windows
        // placed partly off-screen, and a missing field gives 0.
        const QRegularExpression linha(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(nome)));
        return linha.match(saida).captured(1).toInt();
    };
    return QRect(valor("Absolute upper-left X"), valor("Absolute upper-left Y"), valor("Width"), valor("Height"));
}

bool Visivel(const QString& titulo) { return OndeEsta(titulo).has_value(); }

void Inicia(QProcess& processo, const std::filesystem::path& programa) {
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start(QString::fromStdString((programa / "analisador").string()), {});
}

void FalhaDoTribunal(int porta, const char* metodo, const QString& corpo) {
    // With -c, sys.argv[1..3] are the URL, method and body; an empty body becomes None, so a
    // DELETE sends none, and urlopen raises on an HTTP error status, which makes the exit code
    // nonzero.
    const QString script = QStringLiteral(
        "import sys, urllib.request\n"
        "r = urllib.request.Request(sys.argv[1], data=sys.argv[3].encode() or None, method=sys.argv[2],"
        " headers={'Content-Type': 'application/json'})\n"
        "urllib.request.urlopen(r).read()\n");
    const QString url = QStringLiteral("http://127.0.0.1:%1/_control/fail").arg(porta);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, url, QString::fromLatin1(metodo), corpo});
    python.waitForFinished(10000);
    // A failed request marks the current test as failed without stopping it, and prints Python's
    // standard error.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

}  // namespace programtest
