#include "TBevel.h"

#include "PixelGrid.h"
#include "TBevelPainter.h"

#include <QPainter>

TBevel::TBevel(QWidget *parent) : TControl(Graphic, parent) {}

void TBevel::setShape(TBevelShape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void TBevel::setStyle(TBevelStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const BevelCut cut = m_style == bsRaised ? BevelCut::Raised : BevelCut::Lowered;
    if (m_shape == bsBox) {
        paintBevel(p, rect(), cut, palette());
        return;
    }
    const QColor lit = clBtnHighlight.resolve(palette());
    const QColor shadow = clBtnShadow.resolve(palette());
    // A frame is two nested one-pixel rectangles, offset by one pixel, which
    // reads as a groove (lowered) or a ridge (raised).
    const QColor outer = m_style == bsLowered ? shadow : lit;
    const QColor inner = m_style == bsLowered ? lit : shadow;
    const PixelGrid grid(p);
    if (grid.snaps()) {  // the two laid out on the device pixels together
        const QRect d = grid.toDevice(rect());
        const int n = grid.across();
        paintDeviceFrame(p, grid, d.adjusted(n, n, 0, 0), inner);
        paintDeviceFrame(p, grid, d.adjusted(0, 0, -n, -n), outer);
        return;
    }
    paintFrame(p, rect().adjusted(1, 1, 0, 0), inner);
    paintFrame(p, rect().adjusted(0, 0, -1, -1), outer);
}
