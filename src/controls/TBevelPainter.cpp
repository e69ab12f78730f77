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

void paintBevel(QPainter &p, const QRect &r, BevelCut cut, const QPalette &palette)
{
    paintBevel(p, r, cut, clBtnHighlight.resolve(palette), clBtnShadow.resolve(palette));
}

int bevelPairWidth(BevelCut outer, BevelCut inner) { return (outer != BevelCut::None) + (inner != BevelCut::None); }

QRect paintBevelPair(QPainter &p, const QRect &r, BevelCut outer, BevelCut inner, const QPalette &palette)
{
    QRect area = r;
    if (outer != BevelCut::None) {
        paintBevel(p, area, outer, palette);
        area.adjust(1, 1, -1, -1);
    }
    if (inner != BevelCut::None) {
        paintBevel(p, area, inner, palette);
        area.adjust(1, 1, -1, -1);
    }
    return area;
}

void paintSunkenEdge(QPainter &p, const QRect &r, const QPalette &palette)
{
    paintBevel(p, r, BevelCut::Lowered, palette);
    paintBevel(p, r.adjusted(1, 1, -1, -1), BevelCut::Lowered, clBtnFace.resolve(palette), clBlack.resolve());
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
