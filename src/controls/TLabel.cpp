#include "TLabel.h"

#include <QEvent>
#include <QPainter>

Qt::Alignment toQtAlignment(TLabel::TAlignment alignment)
{
    switch (alignment) {
    case TLabel::taCenter:
        return Qt::AlignHCenter;
    case TLabel::taRightJustify:
        return Qt::AlignRight;
    case TLabel::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

namespace {
int leftShift(int grown, TLabel::TAlignment alignment)
{
    return alignment == TLabel::taRightJustify ? grown : alignment == TLabel::taCenter ? grown / 2 : 0;
}
}  // namespace

void keepAlignedEdge(QWidget *control, int grown, TLabel::TAlignment before, TLabel::TAlignment after)
{
    const int dx = leftShift(grown, before) - leftShift(grown, after);
    if (dx != 0)
        control->move(control->pos() + QPoint(dx, 0));
}

QRect givenGeometry(const QWidget *control, int grown, TLabel::TAlignment alignment)
{
    QRect r = control->geometry();
    r.moveLeft(r.left() + leftShift(grown, alignment));
    r.setWidth(r.width() - grown);
    return r;
}

int growToFit(QWidget *control, QSize need, TLabel::TAlignment alignment, int grown)
{
    // Measured against the width the form gives, so the result is the same
    // whatever order the form sets caption, font and alignment in.
    QRect r = control->geometry();
    const int given = r.width() - grown;
    const int grow = qMax(0, need.width() - given);
    r.moveLeft(r.left() + leftShift(grown, alignment) - leftShift(grow, alignment));
    r.setWidth(given + grow);
    r.setHeight(qMax(r.height(), need.height()));
    if (r != control->geometry())
        control->setGeometry(r);
    return grow;
}

TLabel::TLabel(QWidget *parent) : TControl(Graphic, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // until made transparent, its face covers it
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    const QString before = m_caption;
    m_caption = caption;
    fitText();
    update();
    announceTextChange(before);
}

void TLabel::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    keepAlignedEdge(this, m_grown, m_alignment, alignment);
    m_alignment = alignment;
    update();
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

QRect TLabel::formGeometry() const { return givenGeometry(this, m_grown, m_alignment); }

QSize TLabel::sizeHint() const { return fontMetrics().size(Qt::TextSingleLine, m_caption); }

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitText();
    TControl::changeEvent(event);
}

void TLabel::fitText() { m_grown = growToFit(this, sizeHint(), m_alignment, m_grown); }

void TLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), faceColor());
    p.setPen(textColor());
    p.drawText(rect(), toQtAlignment(m_alignment) | Qt::AlignTop, m_caption);
}
