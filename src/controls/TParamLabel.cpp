#include "TParamLabel.h"

#include "TBevelPainter.h"

#include <QEvent>
#include <QPainter>

TParamLabel::TParamLabel(QWidget *parent) : TControl(Graphic, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // its face covers it: nothing beneath repaints
}

void TParamLabel::setLines(const QStringList &lines)
{
    m_lines = lines;
    invalidateLayout();
}

void TParamLabel::setBevelOuter(TBevelCut cut)
{
    m_outer = cut;
    invalidateLayout();
}

void TParamLabel::setBevelInner(TBevelCut cut)
{
    m_inner = cut;
    invalidateLayout();
}

QRect TParamLabel::textRect() const
{
    const int m = (m_outer != TPanel::bvNone) + (m_inner != TPanel::bvNone);
    return rect().adjusted(m, m, -m, -m);
}

const ParamMarkup::Layout &TParamLabel::layout() const
{
    // A hidden panel gets no resize event, so the width is checked here.
    const int width = textRect().width();
    if (!m_layoutValid || width != m_layoutWidth) {
        m_layout = ParamMarkup::layOut(m_lines.join(QString()), font(), textColor(), width);
        m_layoutWidth = width;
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
    QRect r = rect();
    p.fillRect(r, faceColor());
    const QColor lit = clBtnHighlight.resolve();
    const QColor shadow = clBtnShadow.resolve();
    if (m_outer != TPanel::bvNone) {
        paintBevel(p, r, toBevelCut(m_outer), lit, shadow);
        r.adjust(1, 1, -1, -1);
    }
    if (m_inner != TPanel::bvNone)
        paintBevel(p, r, toBevelCut(m_inner), lit, shadow);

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
