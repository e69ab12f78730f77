/*
 * Draws a wrapped caption at the top of a filled box with an optional border. Setters store and
 * request a repaint; paintEvent() shrinks the rectangle past the border before placing the text.
 */
#include "TStaticText.h"

#include "TBevelPainter.h"

#include <QPainter>

TStaticText::TStaticText(QWidget *parent) : TControl(Windowed, parent)
{
}

void TStaticText::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TStaticText::setAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    update();
}

void TStaticText::setBorderStyle(TStaticBorderStyle style)
{
    m_border = style;
    update();
}

void TStaticText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, faceColor());
    if (m_border == sbsSingle) {
        p.setPen(clBlack.resolve());
        // A one-pixel pen draws the right and bottom edges one pixel further out, so a width of 20
        // needs a rectangle of 19.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    } else if (m_border == sbsSunken) {
        paintBevel(p, r, BevelCut::Lowered, clBtnHighlight.resolve(), clBtnShadow.resolve());
        r.adjust(1, 1, -1, -1);
    }
    p.setPen(textColor());
    p.drawText(r, toQtAlignment(m_alignment) | Qt::AlignTop | Qt::TextWordWrap, m_caption);
}
