#include "TParamLabel.h"

#include "TBevelPainter.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>

TParamLabel::TParamLabel(QWidget *parent) : TControl(Graphic, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // its face covers it: nothing beneath repaints
}

void TParamLabel::setLines(const QStringList &lines)
{
    if (lines == m_lines)
        return;
    m_lines = lines;
    invalidateLayout();
}

void TParamLabel::setShrinkToFit(bool shrink)
{
    if (shrink == m_shrinkToFit)
        return;
    m_shrinkToFit = shrink;
    invalidateLayout();
}

void TParamLabel::setBevelOuter(TBevelCut cut)
{
    if (cut == m_outer)
        return;
    m_outer = cut;
    update();  // the layout follows the width of the text area by itself
}

void TParamLabel::setBevelInner(TBevelCut cut)
{
    if (cut == m_inner)
        return;
    m_inner = cut;
    update();
}

QRect TParamLabel::textRect() const
{
    const int m = bevelPairWidth(toBevelCut(m_outer), toBevelCut(m_inner));
    return rect().adjusted(m, m, -m, -m);
}

namespace {

// |tokens| in type |smaller| pixels smaller than |base|, each font in
// proportion (a heading stays larger than the text beneath it).
QList<ParamMarkup::Token> shrunk(QList<ParamMarkup::Token> tokens, int base, int smaller)
{
    const qreal scale = qreal(base - smaller) / base;
    for (ParamMarkup::Token &t : tokens) {
        if (t.font.pixelSize() > 0)
            t.font.setPixelSize(qMax(1, qRound(t.font.pixelSize() * scale)));
        else
            t.font.setPointSizeF(t.font.pointSizeF() * scale);
    }
    return tokens;
}

}  // namespace

const ParamMarkup::Layout &TParamLabel::layout() const
{
    // A hidden panel gets no resize event, so the size is checked here.
    const QSize room = textRect().size();
    if (!m_layoutValid || room != m_layoutSize) {
        const QList<ParamMarkup::Token> tokens = ParamMarkup::parse(m_lines.join(QString()), font(), textColor());
        m_layout = ParamMarkup::layOut(tokens, room.width());
        const QFontInfo base(font());
        for (int smaller = 1;
             m_shrinkToFit && m_layout.height() > room.height() && base.pixelSize() - smaller >= MinimumPixelSize;
             ++smaller)
            m_layout = ParamMarkup::layOut(shrunk(tokens, base.pixelSize(), smaller), room.width());
        m_layoutSize = room;
        m_layoutValid = true;
    }
    return m_layout;
}

void TParamLabel::invalidateLayout()
{
    m_layoutValid = false;
    update();
}

// Font and colours reach the panel from its parent as well as from its own
// settings; either way the words must be measured again.
void TParamLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        invalidateLayout();
    TControl::changeEvent(event);
}

void TParamLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), faceColor());
    paintBevelRings(p, rect(), bevelPair(toBevelCut(m_outer), toBevelCut(m_inner), palette()));

    const QRect area = textRect();
    p.setClipRect(area);
    p.translate(area.topLeft());
    for (const ParamMarkup::Line &line : layout().lines) {
        for (const ParamMarkup::Fragment &f : line.fragments) {
            p.setFont(f.font);
            p.setPen(f.color);
            p.drawText(QPointF(f.x, f.baseline), f.text);
        }
    }
}
