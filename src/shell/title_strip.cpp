/*
 * Draws the caption strip that replaces the system title bar. The constructor makes one tool
 * button for each requested kind, taking its icon and hint from kButtonLooks, wires it to the
 * strip's matching signal, adds up the button widths and filters the host window's events. A title
 * change repaints the caption, and a state change swaps the maximize/restore icon and hint.
 * resizeEvent places the buttons from the right edge, and paintEvent fills the space left of them
 * with stripes and the caption. A mouse press hands the move to the window system.
 */
#include "shell/title_strip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace shell {

namespace {

struct ButtonLook {
    TitleButton kind;
    QStyle::StandardPixmap icon;
    const char* hint;
};

// One row per kind of button: its glyph and its hint ("tooltip|status text").
const ButtonLook kButtonLooks[] = {
    {TitleButton::Close, QStyle::SP_TitleBarCloseButton, "Sair|Fecha Aplicação"},
    {TitleButton::Minimize, QStyle::SP_TitleBarMinButton, "Minimizar|Minimiza Aplicação"},
    {TitleButton::MaximizeRestore, QStyle::SP_TitleBarMaxButton, "Maximizar"},
};

// Every TitleButton value needs a row in kButtonLooks, since the result of find_if is dereferenced
// unchecked.
const ButtonLook& LookOf(TitleButton kind) {
    return *std::find_if(std::begin(kButtonLooks), std::end(kButtonLooks),
                         [kind](const ButtonLook& look) { return look.kind == kind; });
}

}  // namespace

void RemoveTitleBar(QWidget* window, bool Hide) {
    // Qt keeps the client size when the frame changes; only the outer size follows.
    const QSize client = window->size();
    // Changing a window flag hides a visible window, so it is shown again only if it was visible
    // before.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint, Hide);
    window->resize(client);
    if (visible) window->show();
}

TitleStrip::TitleStrip(QWidget* window, const std::vector<TitleButton>& buttons)
    : QWidget(window), window_(window) {
    setFixedHeight(kHeight);
    for (TitleButton kind : buttons) {
        const ButtonLook& look = LookOf(kind);
        auto* button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // With kHeight 15 each button is 18 by 15 pixels, with an 11 by 11 icon.
        button->setFixedSize(kHeight + 3, kHeight);
        button->setIconSize(QSize(kHeight - 4, kHeight - 4));
        button->setIcon(style()->standardIcon(look.icon, nullptr, this));
        // The MaximizeRestore hint has no "|", so its tooltip and its status text both read
        // "Maximizar".
        ApplyHint(button, QString::fromUtf8(look.hint));
        buttons_.emplace_back(kind, button);
        switch (kind) {
            case TitleButton::Close:
                connect(button, &QToolButton::clicked, this, &TitleStrip::closeClicked);
                break;
            case TitleButton::Minimize:
                connect(button, &QToolButton::clicked, this, &TitleStrip::minimizeClicked);
                break;
            case TitleButton::MaximizeRestore:
                connect(button, &QToolButton::clicked, this, &TitleStrip::maximizeRestoreClicked);
                break;
        }
    }
    // Summed once, after every button exists; the sizes are fixed, so the sum stays valid: three
    // buttons take 54 pixels.
    for (auto& entry : buttons_) buttons_width_ += entry.second->width();
    // The strip watches its host window for title and state changes; see eventFilter.
    window_->installEventFilter(this);
}

// The first button of that kind, or null when the strip was not given one.
QToolButton* TitleStrip::Button(TitleButton which) const {
    for (const auto& [kind, button] : buttons_) {
        if (kind == which) return button;
    }
    return nullptr;
}

void TitleStrip::ApplyHint(QToolButton* button, const QString& hint) {
    // Split at the first "|": "Sair|Fecha Aplicação" gives tooltip "Sair" and status "Fecha
    // Aplicação"; with no bar, both get the whole hint.
    const qsizetype bar = hint.indexOf(u'|');
    button->setToolTip(bar < 0 ? hint : hint.left(bar));
    button->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// Does nothing when the strip has no MaximizeRestore button.
void TitleStrip::UpdateMaximizeHint() {
    if (QToolButton* button = Button(TitleButton::MaximizeRestore)) {
        const bool maximized = window_->isMaximized();
        ApplyHint(button, maximized ? QStringLiteral("Restaurar") : QStringLiteral("Maximizar"));
        button->setIcon(style()->standardIcon(
            maximized ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton, nullptr, this));
    }
}

bool TitleStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::WindowTitleChange) update();
        if (event->type() == QEvent::WindowStateChange) UpdateMaximizeHint();
    }
    // The events are only observed; they are always passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

void TitleStrip::resizeEvent(QResizeEvent*) {
    // Right to left in the order given.
    int x = width();
    for (auto& entry : buttons_) {
        x -= entry.second->width();
        entry.second->move(x, 0);
    }
}

void TitleStrip::paintEvent(QPaintEvent*) {
    // Only the part left of the buttons: 540 - 54 leaves 486 pixels for stripes and caption.
    const QRect area(0, 0, width() - buttons_width_, height());

    QPainter painter(this);
    // A one-pixel grey line on every second row, one pixel in from both ends.
    painter.setPen(QColor(128, 128, 128));
    // A strip 15 high gets lines at y 0, 2, ..., 14: eight lines.
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        painter.drawLine(area.left() + 1, y, area.right() - 1, y);
    }
    // The caption with one blank on each side, on the window's colour, cut with an ellipsis.
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    // Elided to the width of the area, so the caption never runs under the buttons.
    const QString caption = metrics.elidedText(QStringLiteral(" %1 ").arg(window_->windowTitle()),
                                               Qt::ElideRight, area.width());
    QRect text_rect = metrics.boundingRect(caption);
    text_rect.setHeight(area.height());
    text_rect.moveCenter(area.center());
    // The box is as high as the strip and centred on the area, so it clears the stripes behind the
    // text; drawText below centres the text in the same area, so it lands on that box.
    painter.fillRect(text_rect.intersected(area), window_->palette().color(QPalette::Window));
    painter.setPen(window_->palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
    // Before the window has a native handle there is nothing to move; the press is accepted either
    // way, so it does not reach the parent.
    if (QWindow* handle = window_->windowHandle()) handle->startSystemMove();
    event->accept();
}

}  // namespace shell
