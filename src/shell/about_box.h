#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

namespace shell {

class TSplashFRM;

// How the about box opens its mail and web links; tests put a recorder in its place.
extern std::function<bool(const QUrl&)> AbreUrl;

// The about box's reactions to the mouse, none of them while the window is in start-up
// mode: a click on the picture, the versions or the address closes it (the title and the
// badge do nothing); the e-mail and web labels turn blue under the pointer and open the
// mail program or the browser.
class SplashReacoes : public QObject {
public:
    explicit SplashReacoes(TSplashFRM* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormClick();
    void lblEmailClick();
    void lblWWWClick();

    TSplashFRM* form_;
    // The watched labels, compared by address only: the filter also sees the events of a
    // window that is being destroyed, whose members must not be read any more.
    const QObject* title_;
    const QObject* badge_;
    const QObject* email_;
    const QObject* www_;
};

// The about command: a new about box, with the homologation badge exactly when the analyzer
// is in homologation mode, shown modally and discarded when it closes.
void actSobreExecute();

}  // namespace shell
