#include "TShape.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : TControl(Graphic, parent) {}

void TShape::setShape(TShapeType shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void TShape::setBrushColor(const TColor &color)
{
    if (color == m_brush)
        return;
    m_brush = color;
    update();
    announceValueChange();
}

void TShape::setPenColor(const TColor &color)
{
    if (color == m_pen)
        return;
    m_pen = color;
    update();
}

void TShape::setPenStyle(TPenStyle style)
{
    if (style == m_penStyle)
        return;
    m_penStyle = style;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor pen = m_pen.resolve();
    // A shape one pixel wide or high is a wire: its pen fills it.
    if (width() <= 1 || height() <= 1) {
        p.fillRect(rect(), pen);
        return;
    }
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    QPen qpen(pen, 0, styles[m_penStyle]);
    qpen.setCosmetic(true);
    p.setPen(qpen);
    p.setBrush(m_brush.isNone() ? QBrush(Qt::NoBrush) : QBrush(m_brush.resolve()));
    const int side = qMin(width(), height());
    switch (m_shape) {
    case stRectangle:
        p.drawRect(0, 0, width() - 1, height() - 1);
        break;
    case stRoundRect:
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), side / 8.0, side / 8.0);
        break;
    case stCircle: {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF square((width() - side) / 2.0 + 0.5, (height() - side) / 2.0 + 0.5, side - 1, side - 1);
        p.drawEllipse(square);
        break;
    }
    case stEllipse:
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
        break;
    }
}
