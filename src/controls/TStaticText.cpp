#include "TStaticText.h"

#include "TBevelPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

TStaticText::TStaticText(QWidget *parent) : TCaptionedText(Windowed, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // its face covers it: nothing beneath repaints
}

void TStaticText::setBorderStyle(TStaticBorderStyle style)
{
    if (style == m_border)
        return;
    m_border = style;
    fitText();
    update();
}

// The caption on one line, inside the border.
QSize TStaticText::captionRoom() const
{
    const int frame = m_border == sbsNone ? 0 : 2;
    return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(caption()))) + frame, 0};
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
    const Qt::Alignment align = toQtAlignment(alignment()) | Qt::AlignTop;
    // The box has grown to its caption (fitText), so a box one line tall
    // never needs to break it; taller boxes wrap at spaces.
    if (r.height() < 2 * fontMetrics().lineSpacing()) {
        p.drawText(r, align, caption());
        return;
    }
    p.drawText(r, align | Qt::TextWordWrap, caption());
}
