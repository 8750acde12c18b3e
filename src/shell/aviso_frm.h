#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace shell {

// "Log de modificações neste analisador": the analyzer's version history as the start-up
// synchronisation wrote it. Made once at start-up; opening it again shows the same text.
class TfrmAviso : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAviso(QWidget* parent = nullptr);

    // Adds one line of the change log. A line cut at a line feed keeps it; the memo's own
    // line break takes its place, so no blank line appears that the log does not have.
    void AdicionaLinha(const QString& line);

    QPlainTextEdit* mmLog;
};

// The change-log window, made at start-up; null before.
extern TfrmAviso* frmAviso;

}  // namespace shell
