#pragma once

#include <QWidget>

#include <functional>

class QSizeGrip;

namespace shell {

class TitleStrip;

// What the two viewers share: a window of 576 by 432 pixels, centred on the screen, owned
// by the application, with the title strip's minimize, maximize/restore and close
// buttons, resized by dragging its edges or the grip in its corner. Closing it discards it.
class TViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit TViewerWindow(const QString& caption);

    // Maximized from normal size; back to normal size from maximized or minimized.
    void actMaximizeRestoreExecute();

    TitleStrip* Title() const { return title_; }

protected:
    // The window's content below the title strip.
    void SetBody(QWidget* body);
    // The close button: the window's own farewell, then the window closes.
    virtual void btnCloseClick() { close(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    TitleStrip* title_;
    QSizeGrip* grip_;
};

// Runs a command of a window; an error it raises is shown in an error box, as every
// command of the program shows what went wrong, and the window stays usable.
void ExecutaComando(const std::function<void()>& command);

// Shows the one window of a kind: a minimized one comes back at normal size, and it is
// brought to the front.
void MostraNaFrente(TViewerWindow* window);

}  // namespace shell
