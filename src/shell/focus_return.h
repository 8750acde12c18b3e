#pragma once

#include <QObject>

namespace shell {

// Keeps the toolkit's active window the one the window manager gave the keyboard to.
// While a list is open (the file dialog's completion list, say), the toolkit lets the
// window manager's word on the focus pass unheard, the list having the keyboard; a dialog
// confirmed with its list still open so leaves the window under it active for the window
// manager, which says nothing more, and for the toolkit none at all: no control has the
// focus, none shows its frame, and keys reach a control whose leaving the main window no
// longer follows. Once no list is open, the window the window manager named is made the
// active one again, its focus where it was.
class RetornoDoFoco : public QObject {
public:
    RetornoDoFoco();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // At the next turn of the loop: once whatever closed has gone.
    void Agenda();
    void Sincroniza();

    bool agendado_ = false;
};

}  // namespace shell
