#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class SvgEngine;

// A paint device that writes what is painted on it as an SVG document, at
// 96 dots per inch as on the screen: filled rectangles, lines, ellipses,
// paths, polygons, text (as text, in its family, size, weight and slant)
// and pictures (as embedded PNG), each in the pen, brush, opacity and
// transformation it was painted with. Gradients are painted by Qt as
// pictures; clipping is not written.
//
// Kept instead of Qt SVG's generator (QSvgGenerator) for the Windows version:
// it is cross-built from Debian's own Qt sources, and Debian serves qtbase's
// source here but not Qt SVG's, so Qt SVG cannot be built for it. With this
// device both versions write the same SVG from qtbase alone.
class SvgDocument : public QPaintDevice
{
public:
    SvgDocument(const QSize &size, const QString &title, const QString &description);
    ~SvgDocument() override;

    QPaintEngine *paintEngine() const override;
    // The whole document once the painter has ended.
    QByteArray text() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<SvgEngine> m_engine;
};
