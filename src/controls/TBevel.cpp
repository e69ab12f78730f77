#include "TBevel.h"

#include "TBevelPainter.h"

#include <QPainter>

TBevel::TBevel(QWidget *parent) : TControl(Graphic, parent) {}

void TBevel::setShape(TBevelShape shape)
{
    m_shape = shape;
    update();
}

void TBevel::setStyle(TBevelStyle style)
{
    m_style = style;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor lit = clBtnHighlight.resolve();
    const QColor shadow = clBtnShadow.resolve();
    const BevelCut cut = m_style == bsRaised ? BevelCut::Raised : BevelCut::Lowered;
    if (m_shape == bsBox) {
        paintBevel(p, rect(), cut, lit, shadow);
        return;
    }
    // A frame is two nested one-pixel rectangles, offset by one pixel, which
    // reads as a groove (lowered) or a ridge (raised).
    const QColor outer = m_style == bsLowered ? shadow : lit;
    const QColor inner = m_style == bsLowered ? lit : shadow;
    paintFrame(p, rect().adjusted(1, 1, 0, 0), inner);
    paintFrame(p, rect().adjusted(0, 0, -1, -1), outer);
}
