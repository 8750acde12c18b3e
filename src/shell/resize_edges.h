#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace shell {

// Lets the user resize a window without a system frame by dragging its edges and corners:
// a border of kLargura pixels around the window's content (its layout's margins) shows the
// resize pointers and, when pressed, hands the drag to the window system, or follows the
// mouse itself where the system does not take it.
class BordasRedimensionaveis : public QObject {
    Q_OBJECT
public:
    static constexpr int kLargura = 4;

    explicit BordasRedimensionaveis(QWidget* janela);

    // The edges under a point of the window (an OR of Qt::Edge values; none: 0).
    Qt::Edges BordasEm(const QPoint& ponto) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* janela_;
    Qt::Edges arrastando_;
    QPoint inicioGlobal_;
    QRect geometriaInicial_;
};

}  // namespace shell
