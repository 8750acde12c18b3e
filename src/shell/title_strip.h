#pragma once

#include <QWidget>

#include <vector>

class QToolButton;

namespace shell {

// Removes (Hide true) or gives back the system caption of a window, keeping its client
// size: the window's own title strip takes the caption's place.
void RemoveTitleBar(QWidget* window, bool Hide);

// The buttons a title strip can carry, right to left in the order given.
enum class TitleButton { Close, Minimize, MaximizeRestore };

// The thin strip along the top of every window: grey lines on every second row, the
// window's caption centred in bold, the window's own buttons at the right edge. Pressing
// a mouse button over it moves the window, as a system caption would.
class TitleStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 15;

    TitleStrip(QWidget* window, const std::vector<TitleButton>& buttons);

    QToolButton* Button(TitleButton which) const;

    // The button's tooltip and status text, from a hint of the form "tooltip|status".
    static void ApplyHint(QToolButton* button, const QString& hint);

signals:
    void closeClicked();
    void minimizeClicked();
    void maximizeRestoreClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateMaximizeHint();

    QWidget* window_;
    std::vector<std::pair<TitleButton, QToolButton*>> buttons_;
    int buttons_width_ = 0;
};

}  // namespace shell
