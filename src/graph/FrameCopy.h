#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRegion>

// Copies the parts of |region| from |frame|, a graph's kept background
// drawn at the widget's size, rect by rect: a repaint of a few marks far
// apart then reads none of the frame's pixels between them, which cost
// more than the marks once the page's own repaint has left them out of
// the processor's caches.
//
// Each part is clipped to itself: through the repaint's own clip, a region
// of several rects, Qt's raster engine copied some parts scanline by
// scanline, thirty times slower (100 µs for a row's marks).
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
