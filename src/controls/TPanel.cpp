#include "TPanel.h"

#include "PixelGrid.h"
#include "TBevelPainter.h"

#include <QPainter>

TPanel::TPanel(QWidget *parent) : TControl(Windowed, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // its face covers it: nothing beneath repaints
    updateMargins();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    if (cut == m_outer)
        return;
    m_outer = cut;
    updateMargins();
}

void TPanel::setBevelInner(TBevelCut cut)
{
    if (cut == m_inner)
        return;
    m_inner = cut;
    updateMargins();
}

void TPanel::setBorderStyle(TBorderStyle style)
{
    if (style == m_border)
        return;
    m_border = style;
    updateMargins();
}

void TPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

// Client-aligned children fill what lies inside the border and the bevels.
void TPanel::updateMargins()
{
    const int m = borderWidth() + bevelPairWidth(toBevelCut(m_outer), toBevelCut(m_inner));
    setContentsMargins(m, m, m, m);
    update();
}

// On a grid that is not whole, the lines round the edge are as broad as
// every line of the page, thinner than the form pixels they stand on: on a
// side where a child lies right against them they are laid against the
// child's edge (nothing of the face between), and the device pixels left
// over at the panel's edge show the parent's face, as the room beside the
// panel does.
void TPanel::paintOnDevice(QPainter &p, const PixelGrid &grid)
{
    const int m = contentsMargins().left();
    const QRect whole = grid.toDevice(rect());
    QRect d = whole;
    if (m > 0) {
        const QRect within = grid.clipped(rect().adjusted(m, m, -m, -m));
        const int lines = m * grid.across();
        const QRect inside = rect().adjusted(m, m, -m, -m);
        for (const QObject *o : children()) {
            const auto *child = qobject_cast<const QWidget *>(o);
            if (!child || child->isWindow() || child->isHidden())
                continue;
            const QRect g = child->geometry();
            if (g.left() == inside.left())
                d.setLeft(within.left() - lines);
            if (g.top() == inside.top())
                d.setTop(within.top() - lines);
            if (g.right() == inside.right())
                d.setRight(within.right() + lines);
            if (g.bottom() == inside.bottom())
                d.setBottom(within.bottom() + lines);
        }
    }
    if (d != whole)
        p.fillRect(rect(), parentWidget() ? parentWidget()->palette().color(QPalette::Window) : faceColor());
    grid.fillDevice(p, d, faceColor());
    if (m_border == bsSingle)
        d = paintDeviceBevelRings(p, grid, d, sunkenEdge(palette()));
    paintDeviceBevelRings(p, grid, d, bevelPair(toBevelCut(m_outer), toBevelCut(m_inner), palette()));
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const PixelGrid grid(p);
    if (grid.snaps()) {
        paintOnDevice(p, grid);
        paintCaption(p);
        return;
    }
    QRect r = rect();
    p.fillRect(r, faceColor());
    if (m_border == bsSingle)
        r = paintBevelRings(p, r, sunkenEdge(palette()));
    paintBevelRings(p, r, bevelPair(toBevelCut(m_outer), toBevelCut(m_inner), palette()));
    paintCaption(p);
}

void TPanel::paintCaption(QPainter &p)
{
    if (!m_caption.isEmpty()) {
        p.setPen(textColor());
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}
