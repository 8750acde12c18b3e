/*
 * Lets a window be resized from its edges by filtering its own mouse events. Moves over a band
 * along the border set the resize pointer. A left press there first asks the window system to take
 * the resize, and only when it declines does the filter record the start point and geometry and
 * resize the window itself on each move until the release. A maximized window shows no resize
 * pointer and ignores presses on its edges.
 */
#include "shell/resize_edges.h"

#include <algorithm>

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

// A window dragged smaller than this would lose its title strip's buttons.
constexpr int kMenorLado = 120;

// Corners whose edges lie on the top-left to bottom-right diagonal get the falling diagonal
// pointer; the other two corners get the rising one.
Qt::CursorShape Ponteiro(Qt::Edges bordas) {
    const bool horizontal = bordas & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = bordas & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool descendo = bordas == (Qt::TopEdge | Qt::LeftEdge) || bordas == (Qt::BottomEdge | Qt::RightEdge);
        return descendo ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) return Qt::SizeHorCursor;
    if (vertical) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

}  // namespace

BordasRedimensionaveis::BordasRedimensionaveis(QWidget* janela) : QObject(janela), janela_(janela) {
    janela->setMouseTracking(true);
    janela->installEventFilter(this);
}

Qt::Edges BordasRedimensionaveis::BordasEm(const QPoint& ponto) const {
    const QRect area = janela_->rect();
    Qt::Edges bordas;
    // Near a corner two edges are set together, and a window narrower than twice kLargura can
    // report left and right at once.
    if (ponto.x() < kLargura) bordas |= Qt::LeftEdge;
    if (ponto.x() >= area.width() - kLargura) bordas |= Qt::RightEdge;
    if (ponto.y() < kLargura) bordas |= Qt::TopEdge;
    if (ponto.y() >= area.height() - kLargura) bordas |= Qt::BottomEdge;
    return bordas;
}

bool BordasRedimensionaveis::eventFilter(QObject* watched, QEvent* event) {
    if (watched != janela_) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (arrastando_ == Qt::Edges()) {
                const Qt::Edges bordas = janela_->isMaximized() ? Qt::Edges() : BordasEm(mouse->position().toPoint());
                janela_->setCursor(Ponteiro(bordas));
                return false;
            }
            // The window system did not take the drag: the window follows the mouse.
            const QPoint delta = mouse->globalPosition().toPoint() - inicioGlobal_;
            // The window never shrinks below the larger of its own minimum and kMenorLado. For
            // example, dragging the left edge of a 400-wide window at 0..399 by 350 to the right
            // with a 120 minimum stops the left edge at 279, 120 short of the right edge.
            const QSize minimo = janela_->minimumSize().expandedTo(QSize(kMenorLado, kMenorLado));
            QRect nova = geometriaInicial_;
            if (arrastando_ & Qt::LeftEdge) nova.setLeft(std::min(nova.left() + delta.x(), nova.right() - minimo.width()));
            if (arrastando_ & Qt::RightEdge) nova.setRight(std::max(nova.right() + delta.x(), nova.left() + minimo.width()));
            if (arrastando_ & Qt::TopEdge) nova.setTop(std::min(nova.top() + delta.y(), nova.bottom() - minimo.height()));
            if (arrastando_ & Qt::BottomEdge) {
                nova.setBottom(std::max(nova.bottom() + delta.y(), nova.top() + minimo.height()));
            }
            janela_->setGeometry(nova);
            return true;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || janela_->isMaximized()) return false;
            const Qt::Edges bordas = BordasEm(mouse->position().toPoint());
            if (bordas == Qt::Edges()) return false;
            QWindow* janelaDoSistema = janela_->windowHandle();
            // When the system takes the drag, no state is kept here, and the press is still
            // consumed.
            if (janelaDoSistema != nullptr && janelaDoSistema->startSystemResize(bordas)) return true;
            arrastando_ = bordas;
            inicioGlobal_ = mouse->globalPosition().toPoint();
            geometriaInicial_ = janela_->geometry();
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (arrastando_ == Qt::Edges()) return false;
            arrastando_ = Qt::Edges();
            return true;
        case QEvent::Leave:
            // During a drag the filter runs itself, the pointer keeps its resize shape even when
            // the mouse leaves the window.
            if (arrastando_ == Qt::Edges()) janela_->unsetCursor();
            return false;
        default: return false;
    }
}

}  // namespace shell
