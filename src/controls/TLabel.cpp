#include "TLabel.h"

#include <QPainter>

TLabel::TLabel(QWidget *parent) : TCaptionedText(Graphic, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // until made transparent, its face covers it
}

void TLabel::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    // A transparent control shows what lies beneath: that must repaint with it.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

QSize TLabel::sizeHint() const { return fontMetrics().size(Qt::TextSingleLine, caption()); }

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), faceColor());
    p.setPen(textColor());
    p.drawText(rect(), toQtAlignment(alignment()) | Qt::AlignTop, caption());
}
