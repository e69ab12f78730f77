#include "TPanel.h"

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

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, faceColor());
    if (m_border == bsSingle) {
        paintSunkenEdge(p, r, palette());
        r.adjust(2, 2, -2, -2);
    }
    paintBevelPair(p, r, toBevelCut(m_outer), toBevelCut(m_inner), palette());
    if (!m_caption.isEmpty()) {
        p.setPen(textColor());
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}
