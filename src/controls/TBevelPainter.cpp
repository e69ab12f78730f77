#include "TBevelPainter.h"

#include "TColor.h"

void paintBevel(QPainter &p, const QRect &r, BevelCut cut, const QColor &lit, const QColor &shadow)
{
    if (cut == BevelCut::None || r.width() < 2 || r.height() < 2)
        return;
    const QColor topLeft = cut == BevelCut::Raised ? lit : shadow;
    const QColor bottomRight = cut == BevelCut::Raised ? shadow : lit;
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

void paintSunkenEdge(QPainter &p, const QRect &r)
{
    paintBevel(p, r, BevelCut::Lowered, clBtnHighlight.resolve(), clBtnShadow.resolve());
    paintBevel(p, r.adjusted(1, 1, -1, -1), BevelCut::Lowered, clBtnFace.resolve(), clBlack.resolve());
}

void paintFrame(QPainter &p, const QRect &r, const QColor &color)
{
    if (r.width() < 2 || r.height() < 2) {
        p.fillRect(r, color);
        return;
    }
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), color);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), color);
}
