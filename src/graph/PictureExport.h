#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// A graph's picture outside the screen: on the clipboard, in a PNG, in an
// SVG. Each graph draws itself over the rectangle it is given; this makes
// the three from that one drawing, at the same logical size.
namespace PictureExport {

using Drawing = std::function<void(QPainter &painter, const QRectF &area)>;

// Twice the pixels of |size|: a report printed from it stays sharp.
QImage image(const QSize &size, const Drawing &draw);
// The PNG file's bytes, or nothing when the image could not be encoded.
QByteArray png(const QSize &size, const Drawing &draw);
// The SVG document's bytes, titled and described for readers, or nothing
// when the drawing could not be written.
QByteArray svg(const QSize &size, const QString &title, const QString &description, const Drawing &draw);

}  // namespace PictureExport
