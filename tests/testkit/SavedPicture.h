#pragma once

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QXmlStreamReader>

#ifdef VELTRANO_QT_SVG
#include <QSvgRenderer>
#endif

namespace TestKit {

// A saved graph as a reader's program shows it: a PNG as it opens, an SVG
// first read as XML (its root and its <title>, into |title>) then drawn by
// Qt SVG at |pixels|. Null when the file does not open, is not well-formed
// or, for an SVG, when this Qt has no Qt SVG to draw it (the caller skips).
// Header-only: only the suites that read SVGs link Qt SVG
// (VELTRANO_QT_SVG), which the Windows build has not.
inline QImage openSavedPicture(const QString &path, const QSize &pixels, QString &title)
{
    if (!path.endsWith(QLatin1String(".svg")))
        return QImage(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    const bool svgRoot = xml.readNextStartElement() && xml.name() == QLatin1String("svg");
    while (!xml.atEnd() && title.isEmpty())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("title"))
            title = xml.readElementText();
    if (!svgRoot || xml.hasError())
        return {};
#ifdef VELTRANO_QT_SVG
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
#else
    Q_UNUSED(pixels);
    return {};
#endif
}

}  // namespace TestKit
