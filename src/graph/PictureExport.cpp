/*
 * Turns one drawing callback into an image, PNG bytes or SVG bytes; png() encodes what image()
 * renders, while svg() replays the callback on an SvgDocument.
 */
#include "PictureExport.h"

#include "SvgDocument.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace PictureExport {

QImage image(const QSize &size, const Drawing &draw)
{
    const qreal ratio = 2;
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before painting starts, so the callback works in logical units: a 400 by 300 size gets
    // 800 by 600 pixels but an area of 400 by 300.
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    draw(painter, QRectF(QPointF(), size));
    return picture;
}

QByteArray png(const QSize &size, const Drawing &draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return QImageWriter(&buffer, "png").write(image(size, draw)) ? bytes : QByteArray();
}

QByteArray svg(const QSize &size, const QString &title, const QString &description, const Drawing &draw)
{
    SvgDocument document(size, title, description);
    QPainter painter;
    if (!painter.begin(&document))
        return {};
    draw(painter, QRectF(QPointF(), size));
    return painter.end() ? document.text() : QByteArray();
}

}  // namespace PictureExport
