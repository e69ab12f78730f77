#include "TStaticText.h"

#include "TBevelPainter.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

TStaticText::TStaticText(QWidget *parent) : TControl(Windowed, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // its face covers it: nothing beneath repaints
}

void TStaticText::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    fitText();
    update();
}

void TStaticText::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    keepAlignedEdge(this, m_grown, m_alignment, alignment);
    m_alignment = alignment;
    update();
}

void TStaticText::setBorderStyle(TStaticBorderStyle style)
{
    if (style == m_border)
        return;
    m_border = style;
    fitText();
    update();
}

void TStaticText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitText();
    TControl::changeEvent(event);
}

// Widen (never narrow) to the caption, keeping the edge the alignment keeps.
void TStaticText::fitText()
{
    const int frame = m_border == sbsNone ? 0 : 2;
    const int text = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_caption)));
    m_grown = growToFit(this, QSize(text + frame, 0), m_alignment, m_grown);
}

void TStaticText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, faceColor());
    if (m_border == sbsSingle) {
        paintFrame(p, r, clBlack.resolve());
        r.adjust(1, 1, -1, -1);
    } else if (m_border == sbsSunken) {
        paintBevel(p, r, BevelCut::Lowered, palette());
        r.adjust(1, 1, -1, -1);
    }
    p.setPen(textColor());
    const Qt::Alignment align = toQtAlignment(m_alignment) | Qt::AlignTop;
    // The box has grown to its caption (fitText), so a box one line tall
    // never needs to break it; taller boxes wrap at spaces.
    if (r.height() < 2 * fontMetrics().lineSpacing()) {
        p.drawText(r, align, m_caption);
        return;
    }
    p.drawText(r, align | Qt::TextWordWrap, m_caption);
}
