#include "TCaptionedText.h"

#include <QEvent>

namespace {

int leftShift(int grown, FormEnums::TAlignment alignment)
{
    return alignment == FormEnums::taRightJustify ? grown : alignment == FormEnums::taCenter ? grown / 2 : 0;
}

}  // namespace

TCaptionedText::TCaptionedText(Kind kind, QWidget *parent) : TControl(kind, parent) {}

void TCaptionedText::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    const QString before = m_caption;
    m_caption = caption;
    fitText();
    update();
    captionChanged(before);
}

void TCaptionedText::captionChanged(const QString &) {}

// A control already grown whose alignment changes moves, so that the new
// alignment's edge is where the form puts it.
void TCaptionedText::setAlignment(TAlignment alignment)
{
    if (alignment == m_alignment)
        return;
    const int dx = leftShift(m_grown, m_alignment) - leftShift(m_grown, alignment);
    if (dx != 0)
        move(pos() + QPoint(dx, 0));
    m_alignment = alignment;
    update();
}

QRect TCaptionedText::formGeometry() const
{
    QRect r = geometry();
    r.moveLeft(r.left() + leftShift(m_grown, m_alignment));
    r.setWidth(r.width() - m_grown);
    return r;
}

void TCaptionedText::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitText();
    TControl::changeEvent(event);
}

// An empty caption needs no room, and is not measured: a form sets the
// captions last, and measuring nothing in a face whose size is still to come
// would make Qt load that face at a size no control shows.
void TCaptionedText::fitText()
{
    const QSize need = m_caption.isEmpty() ? QSize(0, 0) : captionRoom();
    QRect r = geometry();
    const int given = r.width() - m_grown;
    const int grow = qMax(0, need.width() - given);
    r.moveLeft(r.left() + leftShift(m_grown, m_alignment) - leftShift(grow, m_alignment));
    r.setWidth(given + grow);
    r.setHeight(qMax(r.height(), need.height()));
    if (r != geometry())
        setGeometry(r);
    m_grown = grow;
}
