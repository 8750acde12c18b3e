/*
 * Builds the start-up waiting note as a borderless fixed-size window that stays above others. A
 * title strip sits over a centred line of text, and the strip's only button, Close, is disabled.
 */
#include "shell/aguarde_frm.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/title_strip.h"

namespace shell {

TfrmAguarde* frmAguarde = nullptr;

TfrmAguarde::TfrmAguarde(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Aguarde..."));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new TitleStrip(this, {TitleButton::Close});
    // With the close button disabled, the user cannot dismiss the note from its title strip.
    title->Button(TitleButton::Close)->setEnabled(false);
    layout->addWidget(title);
    auto* text = new QLabel(QStringLiteral("...Coletando Dados para Impressão"), this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text, 1);
    setFixedSize(188, 53);
    RemoveTitleBar(this, true);
}

}  // namespace shell
