#include "TPanel.h"

#include <QPainter>

BevelCut toBevelCut(TPanel::TBevelCut cut)
{
    switch (cut) {
    case TPanel::bvLowered:
        return BevelCut::Lowered;
    case TPanel::bvRaised:
        return BevelCut::Raised;
    case TPanel::bvNone:
        break;
    }
    return BevelCut::None;
}

TPanel::TPanel(QWidget *parent) : TControl(Windowed, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // its face covers it: nothing beneath repaints
    updateMargins();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    m_outer = cut;
    updateMargins();
}

void TPanel::setBevelInner(TBevelCut cut)
{
    m_inner = cut;
    updateMargins();
}

void TPanel::setBorderStyle(TBorderStyle style)
{
    m_border = style;
    updateMargins();
}

void TPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

// Client-aligned children fill what lies inside the border and the bevels.
void TPanel::updateMargins()
{
    const int m = borderWidth() + (m_outer != bvNone) + (m_inner != bvNone);
    setContentsMargins(m, m, m, m);
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, faceColor());
    if (m_border == bsSingle) {
        paintSunkenEdge(p, r);
        r.adjust(2, 2, -2, -2);
    }
    const QColor lit = clBtnHighlight.resolve();
    const QColor shadow = clBtnShadow.resolve();
    if (m_outer != bvNone) {
        paintBevel(p, r, toBevelCut(m_outer), lit, shadow);
        r.adjust(1, 1, -1, -1);
    }
    if (m_inner != bvNone)
        paintBevel(p, r, toBevelCut(m_inner), lit, shadow);
    if (!m_caption.isEmpty()) {
        p.setPen(textColor());
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}
