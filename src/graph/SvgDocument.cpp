/*
 * Turns QPainter calls into SVG text. SvgDocument is the paint device, which reports size and
 * resolution and hands Qt its engine; SvgEngine appends elements to one string as primitives
 * arrive. QPainter calls begin() first, updateState() when the pen, brush or another setting has
 * changed before a primitive, and end() last, so the text is complete only once the painter has
 * ended. Painting on the same document again starts the text over. The free functions convert Qt
 * values into attributes and coordinates.
 */
#include "SvgDocument.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

namespace {

// Used both for the device's metrics and for turning point sizes into pixels in drawTextItem();
// the two must agree, or the text would not have the size Qt laid it out for.
constexpr int Dpi = 96;

// Seven significant digits, so a third is written 0.3333333. QString::number() uses a decimal
// point whatever the locale, as SVG requires; a decimal comma would break the coordinate lists.
QString number(qreal value) { return QString::number(value, 'g', 7); }

// This form leaves out the alpha, which paint() writes as a separate opacity attribute.
QString colour(const QColor &c) { return c.name(QColor::HexRgb); }

// Fill or stroke: the colour, and its opacity when it is not opaque.
QString paint(const char *what, const QColor &c)
{
    QString out = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(what), colour(c));
    if (c.alpha() != 255)
        out += QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(what), number(c.alphaF()));
    return out;
}

QString fillOf(const QBrush &brush)
{
    // Patterns other than a plain colour are written as their colour; Qt
    // paints gradients and textures as pictures, since the engine does not
    // claim them.
    return brush.style() == Qt::NoBrush ? QStringLiteral(" fill=\"none\"") : paint("fill", brush.color());
}

QString strokeOf(const QPen &pen)
{
    if (pen.style() == Qt::NoPen)
        return QStringLiteral(" stroke=\"none\"");
    const qreal width = pen.widthF() > 0 ? pen.widthF() : 1;  // a cosmetic pen is one pixel wide
    QString out = paint("stroke", pen.color()) + QStringLiteral(" stroke-width=\"%1\"").arg(number(width));
    switch (pen.capStyle()) {
    case Qt::FlatCap:
        out += QStringLiteral(" stroke-linecap=\"butt\"");
        break;
    case Qt::RoundCap:
        out += QStringLiteral(" stroke-linecap=\"round\"");
        break;
    default:
        out += QStringLiteral(" stroke-linecap=\"square\"");
        break;
    }
    switch (pen.joinStyle()) {
    case Qt::RoundJoin:
        out += QStringLiteral(" stroke-linejoin=\"round\"");
        break;
    case Qt::BevelJoin:
        out += QStringLiteral(" stroke-linejoin=\"bevel\"");
        break;
    default:
        out += QStringLiteral(" stroke-linejoin=\"miter\" stroke-miterlimit=\"%1\"").arg(number(pen.miterLimit()));
        break;
    }
    if (pen.style() != Qt::SolidLine) {
        // Qt's dashes are in pen widths.
        QStringList dashes;
        // SVG takes dash lengths in user units, so each is multiplied by the width: a pattern of
        // 4, 2 with a pen 2 wide becomes 8,4. The offset is scaled the same way.
        for (qreal d : pen.dashPattern())
            dashes << number(d * width);
        out += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(',')));
        if (pen.dashOffset() != 0)
            out += QStringLiteral(" stroke-dashoffset=\"%1\"").arg(number(pen.dashOffset() * width));
    }
    return out;
}

QString transformOf(const QTransform &t)
{
    if (t.isIdentity())
        return {};
    // Qt's order of row, row, translation is also that of SVG's matrix: a shift by (10, 20) gives
    // matrix(1,0,0,1,10,20).
    return QStringLiteral(" transform=\"matrix(%1,%2,%3,%4,%5,%6)\"")
        .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()), number(t.dy()));
}

QString pathData(const QPainterPath &path)
{
    QString d;
    // A cubic curve takes three elements in a QPainterPath: a CurveToElement with the first
    // control point, then two CurveToDataElements with the second control point and the end. Only
    // the first writes a letter, giving for example C1,2 3,4 5,6.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QLatin1Char('M');
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L');
            break;
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C');
            break;
        case QPainterPath::CurveToDataElement:
            d += QLatin1Char(' ');
            break;
        }
        d += number(e.x) + QLatin1Char(',') + number(e.y);
    }
    return d;
}

QString pointList(const QPointF *points, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << number(points[i].x()) + QLatin1Char(',') + number(points[i].y());
    return list.join(QLatin1Char(' '));
}

}  // namespace

// Each change of state closes the group of the elements painted before it
// and opens one carrying the new pen, brush, opacity and transformation,
// which the elements inside inherit.
class SvgEngine : public QPaintEngine
{
public:
    // Claiming PrimitiveTransform leaves the transformation to this engine: coordinates arrive
    // untransformed, and the matrix updateState() writes on the group puts them in place. A
    // feature should be claimed only if the methods below write it.
    SvgEngine(const QString &title, const QString &description)
        : QPaintEngine(PrimitiveTransform | PixmapTransform | PainterPaths | Antialiasing | BrushStroke
                       | ConstantOpacity | AlphaBlend),
          m_title(title), m_description(description)
    {}

    QByteArray text() const { return m_out.toUtf8(); }

    bool begin(QPaintDevice *device) override
    {
        const QString w = QString::number(device->width()), h = QString::number(device->height());
        // All four values go into one arg() call, which fills the placeholders in a single pass,
        // so a "%1" inside the title or description stays as it is.
        m_out =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                           " version=\"1.2\" baseProfile=\"tiny\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                           "<title>%3</title>\n<desc>%4</desc>\n")
                .arg(w, h, m_title.toHtmlEscaped(), m_description.toHtmlEscaped());
        // Without this, the first updateState() of a second painting could close a group that the
        // new text never opened.
        m_groupOpen = false;
        return true;
    }

    bool end() override
    {
        closeGroup();
        m_out += QStringLiteral("</svg>\n");
        return true;
    }

    void updateState(const QPaintEngineState &state) override
    {
        // Kept because drawTextItem() needs the pen's colour as a fill, which the group's own
        // attributes do not give.
        m_pen = state.pen();
        closeGroup();
        // The groups stand side by side, not nested, so a new one inherits nothing from the last.
        // All its attributes are therefore written, whichever setting changed.
        m_out += QStringLiteral("<g") + fillOf(state.brush()) + strokeOf(m_pen) + transformOf(state.transform());
        if (state.opacity() < 1)
            m_out += QStringLiteral(" opacity=\"%1\"").arg(number(state.opacity()));
        m_out += QStringLiteral(">\n");
        m_groupOpen = true;
    }

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                         .arg(number(rects[i].x()), number(rects[i].y()), number(rects[i].width()),
                              number(rects[i].height()));
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_out +=
                QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                    .arg(number(lines[i].x1()), number(lines[i].y1()), number(lines[i].x2()), number(lines[i].y2()));
    }

    void drawEllipse(const QRectF &r) override
    {
        m_out +=
            QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"/>\n")
                .arg(number(r.center().x()), number(r.center().y()), number(r.width() / 2), number(r.height() / 2));
    }

    void drawPath(const QPainterPath &path) override
    {
        const QString rule = path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero");
        m_out += QStringLiteral("<path fill-rule=\"%1\" d=\"%2\"/>\n").arg(rule, pathData(path));
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode) {
            // The group's brush would fill an open line as if it were closed, so the element
            // overrides it.
            m_out += QStringLiteral("<polyline fill=\"none\" points=\"%1\"/>\n").arg(pointList(points, count));
            return;
        }
        // Both winding and convex polygons are written as nonzero; for a convex shape the two
        // rules fill the same area.
        const QString rule = mode == OddEvenMode ? QStringLiteral("evenodd") : QStringLiteral("nonzero");
        m_out += QStringLiteral("<polygon fill-rule=\"%1\" points=\"%2\"/>\n").arg(rule, pointList(points, count));
    }

    // Text stays text, filled with the pen's colour as Qt paints it.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QFont font = item.font();
        // pixelSize() is -1 for a font set in points; its size is then converted, 9 pt giving 9 *
        // 96 / 72 = 12 pixels.
        const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * Dpi / 72;
        m_out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\" font-weight=\"%5\"")
                     .arg(number(p.x()), number(p.y()), font.family().toHtmlEscaped(), number(size))
                     .arg(font.weight());
        // Oblique fonts are written as italic too.
        if (font.style() != QFont::StyleNormal)
            m_out += QStringLiteral(" font-style=\"italic\"");
        // The fill and stroke here override the group's, which would otherwise fill the letters
        // with the brush and outline them with the pen. Preserving spaces keeps runs of them from
        // collapsing.
        m_out += paint("fill", m_pen.color()) + QStringLiteral(" stroke=\"none\" xml:space=\"preserve\">")
                 + item.text().toHtmlEscaped() + QStringLiteral("</text>\n");
    }

    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &source) override
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Only the part in use is embedded, widened to whole pixels. The element is then stretched
        // to the target rectangle without keeping proportions.
        QImageWriter(&buffer, "png").write(pixmap.copy(source.toAlignedRect()).toImage());
        m_out += QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" preserveAspectRatio=\"none\""
                                " xlink:href=\"data:image/png;base64,%5\"/>\n")
                     .arg(number(r.x()), number(r.y()), number(r.width()), number(r.height()),
                          QString::fromLatin1(png.toBase64()));
    }

    Type type() const override { return User; }

private:
    // Does nothing when no group is open, so it can be called before the first state and at the
    // end alike.
    void closeGroup()
    {
        if (m_groupOpen)
            m_out += QStringLiteral("</g>\n");
        m_groupOpen = false;
    }

    QString m_title;
    QString m_description;
    QString m_out;
    QPen m_pen;
    bool m_groupOpen = false;
};

SvgDocument::SvgDocument(const QSize &size, const QString &title, const QString &description)
    : m_size(size), m_engine(std::make_unique<SvgEngine>(title, description))
{}

// Defined here, where SvgEngine is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
SvgDocument::~SvgDocument() = default;

QPaintEngine *SvgDocument::paintEngine() const { return m_engine.get(); }

QByteArray SvgDocument::text() const { return m_engine->text(); }

int SvgDocument::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres follow from the pixels and the resolution: 450 pixels give 450 * 25.4 / 96 =
        // 119.06, so 119.
        return qRound(m_size.width() * 25.4 / Dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / Dpi);
    case PdmNumColors:
        // The largest int, since the number of 32-bit colours would not fit.
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Dpi;
    case PdmDevicePixelRatio:
        return 1;
    default:
        return QPaintDevice::metric(metric);
    }
}
