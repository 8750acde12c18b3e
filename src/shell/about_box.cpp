/*
 * Shows the about box and handles its clicks. actSobreExecute creates the splash form as an
 * application-modal window, sizes and centres it, and runs a local event loop until the form is
 * destroyed. SplashReacoes filters mouse and hover events on the form and its labels. The email
 * and web labels open a mailto or web address through the reassignable AbreUrl, and other left
 * clicks close the form. While flgStartup is set, no click acts and the links get no hover effect.
 */
#include "shell/about_box.h"

#include <QDesktopServices>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

#include "database/principal_frm.h"
#include "objcomuns/end_request.h"
#include "shell/splash_frm.h"

namespace shell {

// Defaults to the desktop services' openUrl and can be reassigned.
std::function<bool(const QUrl&)> AbreUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

namespace {

const QString kBranco = QStringLiteral("color: white;");
const QString kAzul = QStringLiteral("color: #4fc3ff;");

}  // namespace

SplashReacoes::SplashReacoes(TSplashFRM* form)
    : QObject(form), form_(form), title_(form->Label1), badge_(form->btnHomologa), email_(form->lblEmail),
      www_(form->lblWWW) {
    // Every listed label gets the filter, so a click on any of them reaches FormClick instead of
    // being lost in the label.
    for (QObject* watched : std::initializer_list<QObject*>{
             form, form->Label1, form->btnHomologa, form->lblAguarde, form->lblVersaoAnalisador,
             form->lblTitVersaoLayout, form->lblVersaoLayout, form->lblTitEmail, form->lblTitEnder, form->lblEnder,
             form->lblEmail, form->lblWWW}) {
        watched->installEventFilter(this);
    }
}

bool SplashReacoes::eventFilter(QObject* watched, QEvent* event) {
    const bool link = watched == email_ || watched == www_;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // Other buttons pass through untouched.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            // The title and the badge keep the click to themselves.
            if (watched == title_ || watched == badge_) return true;
            // During startup, presses on the two link labels are swallowed and all others are
            // passed on, so nothing opens or closes.
            if (flgStartup) return link;
            if (watched == email_) {
                lblEmailClick();
            } else if (watched == www_) {
                lblWWWClick();
            } else {
                FormClick();
            }
            return true;
        }
        case QEvent::Enter:
        case QEvent::Leave: {
            // Only the link labels react to hover, and only after startup.
            if (!link || flgStartup) return false;
            auto* label = static_cast<QLabel*>(watched);
            const bool entering = event->type() == QEvent::Enter;
            label->setCursor(entering ? Qt::PointingHandCursor : Qt::ArrowCursor);
            label->setStyleSheet(entering ? kAzul : kBranco);
            // Returns false so the label still receives its own Enter and Leave.
            return false;
        }
        default:
            return false;
    }
}

void SplashReacoes::FormClick() { form_->close(); }

// The address is the label's current text prefixed with "mailto:".
void SplashReacoes::lblEmailClick() { AbreUrl(QUrl(QStringLiteral("mailto:") + form_->lblEmail->text())); }

void SplashReacoes::lblWWWClick() { AbreUrl(QUrl(form_->lblWWW->text())); }

void actSobreExecute() {
    // Nobody is there to read it once the system asked the program to end.
    if (objcomuns::EndRequested()) return;
    // Created without a parent, with the global SplashFRM pointing to it.
    auto* box = new TSplashFRM;
    SplashFRM = box;
    const bool homologacao = database::principalFRM != nullptr && database::principalFRM->EhHomologacao();
    box->btnHomologa->setVisible(homologacao);
    // The badge's line is part of the box only when it is shown.
    box->layout()->activate();
    // The fixed height never shrinks below the layout's hint, so showing the badge grows the box.
    box->setFixedHeight(std::max(box->height(), box->layout()->totalSizeHint().height()));
    // Centres the box on the available area of its own screen.
    if (QScreen* where = box->screen()) box->move(where->availableGeometry().center() - box->rect().center());
    box->setWindowModality(Qt::ApplicationModal);
    QEventLoop modal;
    // The loop ends only when the box is destroyed, not merely hidden.
    QObject::connect(box, &QObject::destroyed, &modal, &QEventLoop::quit);
    box->show();
    modal.exec();
}

}  // namespace shell
