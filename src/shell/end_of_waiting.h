#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace shell {

// Once the system asked the program to end nobody is there to answer: every window that waits
// for the user (a box, a question, a file or folder dialog, the about box, the change log, an
// open list, a viewer) is closed with the answer that changes nothing, and one that opens
// later is closed as it shows. The windows `fica` names (the main window, the start-up window)
// end with the program instead.
class FimDaEspera : public QObject {
public:
    explicit FimDaEspera(std::function<bool(QWidget*)> fica);

    // Closes the windows that wait now, and from now on those that open.
    void Fecha();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QWidget*)> fica_;
    bool vigiando_ = false;
};

}  // namespace shell
