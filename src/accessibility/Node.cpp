#include "Node.h"

#include <QFontMetricsF>

namespace Nodes {

QRect characterInLine(const QString &text, int offset, const QFont &font, const QRect &area, Qt::Alignment align)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    qreal left = area.left();
    if (align & Qt::AlignHCenter)
        left += (area.width() - width) / 2;
    else if (align & Qt::AlignRight)
        left += area.width() - width;
    qreal top = area.top();
    if (align & Qt::AlignVCenter)
        top += (area.height() - metrics.height()) / 2;
    else if (align & Qt::AlignBottom)
        top += area.height() - metrics.height();
    const qreal x = left + metrics.horizontalAdvance(text.left(offset));
    const qreal w = qMax<qreal>(1, metrics.horizontalAdvance(text.at(offset)));
    return QRectF(x, top, w, metrics.height()).toAlignedRect();
}

// Character |offset| of |count| shown as a row of equal cells across |area|:
// a counter's digits, a dot's one level, a whole caption drawn in pieces.
QRect characterInCells(int count, int offset, const QRect &area)
{
    const int left = area.left() + area.width() * offset / count;
    const int right = area.left() + area.width() * (offset + 1) / count;
    return QRect(left, area.top(), qMax(1, right - left), area.height());
}

}  // namespace Nodes
