/*
 * Paints a text panel with up to two nested one-pixel bevels. The setters store a value and ask
 * for a repaint; paintEvent() draws from the outside in and textRect() keeps the text off the
 * bevels.
 */
#include "TParamLabel.h"

#include "TBevelPainter.h"

#include <QPainter>

TParamLabel::TParamLabel(QWidget *parent) : TControl(Graphic, parent)
{
}

void TParamLabel::setLines(const QStringList &lines)
{
    m_lines = lines;
    update();
}

void TParamLabel::setBevelOuter(TBevelCut cut)
{
    m_outer = cut;
    update();
}

void TParamLabel::setBevelInner(TBevelCut cut)
{
    m_inner = cut;
    update();
}

QRect TParamLabel::textRect() const
{
    // Each bevel present counts as 1, so two of them inset the text by 2 pixels on every side.
    const int m = (m_outer != TPanel::bvNone) + (m_inner != TPanel::bvNone);
    return rect().adjusted(m, m, -m, -m);
}

void TParamLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, faceColor());
    const QColor lit = clBtnHighlight.resolve();
    const QColor shadow = clBtnShadow.resolve();
    if (m_outer != TPanel::bvNone) {
        paintBevel(p, r, toBevelCut(m_outer), lit, shadow);
        // Moves the inner bevel inside the outer one.
        r.adjust(1, 1, -1, -1);
    }
    if (m_inner != TPanel::bvNone)
        paintBevel(p, r, toBevelCut(m_inner), lit, shadow);
    // Markup layout comes with the text panel's own work.
    p.setPen(textColor());
    p.drawText(textRect(), Qt::TextWordWrap, m_lines.join(QString()));
}
