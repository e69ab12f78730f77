#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRegion>

// Copies the parts of |region| from |frame|, a graph's kept background
// drawn at the widget's size, each part clipped to itself. A repaint of a
// few marks far apart (a row's new marks, the ring it takes from the row
// before) is a region of several rects: copied through that region as the
// repaint's clip, Qt's raster engine took up to thirty times as long as
// through each rect (100 µs for a row's marks), and the bounding rect
// copies the pixels between the parts for nothing.
inline void copyFrame(QPainter &painter, const QPixmap &frame, const QRegion &region)
{
    const qreal ratio = frame.devicePixelRatio();
    painter.save();
    for (const QRect &part : region) {
        painter.setClipRect(part);
        painter.drawPixmap(part, frame, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
    painter.restore();
}
