#pragma once

#include <QWidget>

namespace shell {

// "Aguarde...": a small waiting note kept on top, with a close button that cannot be used.
// Made once at start-up and kept hidden.
class TfrmAguarde : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguarde(QWidget* parent = nullptr);
};

// The waiting window, made at start-up; null before.
extern TfrmAguarde* frmAguarde;

}  // namespace shell
