/*
 * Maps voltages and N values onto a rectangle and paints the transfer curve in two layers: a frame
 * (white ground, title, thresholds, ideal curve, axes) and the visited points over it. The
 * constructor measures the font once to reserve margins for the labels, and at() then turns each
 * (U, N) pair into a position, scaled by the points' reference. draw() paints both layers; a
 * caller that keeps the frame can call drawFrame() and drawPoints() apart and limit the second to
 * a clip. The points are held by reference, so they must outlive the picture, and later visits
 * show without building it again.
 */
#include "StaircasePicture.h"

#include "Converter.h"
#include "ValueText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double DotRadius = 3.5;
constexpr double RingRadius = 6.5;
constexpr double TickLength = 4;
constexpr double Inset = 8;  // between the axes and the first and last points
// The N that would fall on the top edge of the plot. Being above 4, it leaves headroom there: N =
// 4 stands at 4 / 4.5, about 89 % of the inner height.
constexpr double TopN = 4.5;

}  // namespace

StaircasePicture::StaircasePicture(const TransferPoints &points, const QRectF &area, const QFont &font)
    : m_points(points), m_area(area), m_font(font)
{
    const QFontMetricsF fm(font);
    const double line = fm.height();
    const double left = fm.horizontalAdvance(QStringLiteral("N")) + fm.horizontalAdvance(QStringLiteral("4")) + 16;
    //: The horizontal axis: the voltage to measure and its unit
    const double right = fm.horizontalAdvance(tr("U (V)")) + 12;
    // Above: the title line and the thresholds' labels; below: the U labels.
    m_plot = area.adjusted(left, 2.4 * line + 6, -right, -(line + TickLength + 8));
}

QPointF StaircasePicture::at(double u, double n) const
{
    // The top has no inset because TopN already leaves room there. The reference divides U, so it
    // must not be 0. With a reference of 10, U = 5 falls halfway across the inner width; N is
    // subtracted from the bottom because y grows downwards.
    const QRectF inner = m_plot.adjusted(Inset, 0, -Inset, -Inset);
    return {inner.left() + inner.width() * u / m_points.reference(), inner.bottom() - inner.height() * n / TopN};
}

QRectF StaircasePicture::dotRect(TransferPoints::Point p) const
{
    // The ring's pen is 2 wide, so its outer edge reaches 6.5 + 1 = 7.5. The half side of 8.5
    // leaves one unit more for antialiasing and for a stamp's rounding to a device pixel; a
    // smaller rectangle could leave traces of the old ring after a partial repaint.
    const double r = RingRadius + 2;
    return QRectF(at(p) - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

int StaircasePicture::idealN(const TransferPoints &points, int position)
{
    return Converter::code(Converter::inputVolts(position), Converter::thresholds(points.reference()));
}

void StaircasePicture::draw(QPainter &painter, bool ideal) const
{
    drawFrame(painter, ideal);
    drawPoints(painter, m_area);
}

void StaircasePicture::drawFrame(QPainter &painter, bool ideal) const
{
    painter.save();
    painter.fillRect(m_area, Qt::white);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    const QFontMetricsF fm(m_font);
    //: Above the graph: the reference voltage it is drawn for, %1 in volts ("10 V")
    painter.drawText(QPointF(m_area.left() + 6, m_area.top() + fm.ascent() + 4),
                     tr("N(U) pour Vréf = %1").arg(ValueText::integerVolts(m_points.reference())));
    // Painted from back to front: the ideal curve covers the dashed thresholds, and the axes cover
    // both.
    drawThresholds(painter);
    if (ideal)
        drawIdeal(painter);
    drawAxes(painter);
    painter.restore();
}

void StaircasePicture::drawAxes(QPainter &painter) const
{
    const QFontMetricsF fm(m_font);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(m_plot.bottomLeft(), m_plot.topLeft());
    painter.drawLine(m_plot.bottomLeft(), m_plot.bottomRight());

    // U: a tick every volt, labelled every volt or every second one when
    // they would crowd each other.
    const int reference = m_points.reference();
    // at() is linear, so the width of the first volt holds for the whole axis. With 20 units a
    // volt and "15" 16 units wide, a label needs 22, so only every second volt is labelled.
    const double perVolt = at(1, 0).x() - at(0, 0).x();
    const int labelEvery = perVolt >= fm.horizontalAdvance(QStringLiteral("15")) + 6 ? 1 : 2;
    for (int volt = 0; volt <= reference; ++volt) {
        // Half a unit past a whole coordinate is the middle of a pixel column at ratio 1, so a
        // line one unit wide fills one column instead of being spread over two.
        const double x = std::round(at(volt, 0).x()) + 0.5;
        painter.drawLine(QPointF(x, m_plot.bottom()), QPointF(x, m_plot.bottom() + TickLength));
        if (volt % labelEvery != 0)
            continue;
        const QString label = ValueText::integer(volt);
        painter.drawText(QPointF(x - fm.horizontalAdvance(label) / 2, m_plot.bottom() + TickLength + fm.ascent() + 2),
                         label);
    }
    //: The horizontal axis: the voltage to measure and its unit
    const QString uAxis = tr("U (V)");
    painter.drawText(QPointF(m_plot.right() + 6, m_plot.bottom() + fm.ascent() / 2 - 1), uAxis);

    // N: the decoder's binary value, 0 to 4.
    for (int n = 0; n <= TransferPoints::MaxN; ++n) {
        const double y = std::round(at(0, n).y()) + 0.5;
        painter.drawLine(QPointF(m_plot.left() - TickLength, y), QPointF(m_plot.left(), y));
        const QString label = ValueText::integer(n);
        // drawText() takes the baseline, so the label is lowered by about half the ascent to
        // centre it on its tick.
        painter.drawText(QPointF(m_plot.left() - TickLength - 3 - fm.horizontalAdvance(label), y + fm.ascent() / 2 - 1),
                         label);
    }
    //: The vertical axis: the decoder's binary value
    const QString nAxis = tr("N");
    painter.drawText(QPointF(m_plot.left() - fm.horizontalAdvance(nAxis) / 2, m_plot.top() - 4), nAxis);
}

void StaircasePicture::drawThresholds(QPainter &painter) const
{
    const QFontMetricsF fm(m_font);
    QPen dashed(QColor::fromRgb(ThresholdColour), 1, Qt::DashLine);
    for (double threshold : m_points.thresholds()) {
        const double x = std::round(at(threshold, 0).x()) + 0.5;
        painter.setPen(dashed);
        painter.drawLine(QPointF(x, m_plot.top()), QPointF(x, m_plot.bottom()));
        const QString label = ValueText::realVolts(threshold);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x - fm.horizontalAdvance(label) / 2, m_plot.top() - fm.descent() - 3), label);
    }
}

// N(U) of ideal comparators: flat between thresholds, a step of one at each.
void StaircasePicture::drawIdeal(QPainter &painter) const
{
    QPainterPath path(at(0, idealN(m_points, 0)));
    // Every slider position is tried, a tenth of a volt apart, and the path gets corners only
    // where N changes.
    for (int p = 1; p <= m_points.maxPosition(); ++p) {
        const int before = idealN(m_points, p - 1);
        const int now = idealN(m_points, p);
        if (now == before)
            continue;
        // The thresholds run from highest to lowest while N counts from the lowest: N becoming 1
        // takes index 3 (1.0 V in the default set), N becoming 4 takes index 0 (7.0 V). This
        // relies on N rising one step at a time; a fall back to 0 would give index 4, past the
        // end. The riser stands at the threshold itself, not at the slider position where the new
        // N is first seen, so the points' thresholds must agree with those idealN() gets from
        // Converter.
        const double step = m_points.thresholds()[TransferPoints::MaxN - now];  // the threshold just passed
        path.lineTo(at(step, before));
        path.lineTo(at(step, now));
    }
    path.lineTo(at(m_points.reference(), idealN(m_points, m_points.maxPosition())));
    painter.setPen(QPen(QColor::fromRgb(IdealColour), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void StaircasePicture::drawDot(QPainter &painter, const QPointF &centre)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(PointColour));
    painter.drawEllipse(centre, DotRadius, DotRadius);
}

void StaircasePicture::drawRing(QPainter &painter, const QPointF &centre)
{
    painter.setPen(QPen(QColor::fromRgb(CurrentColour), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, RingRadius, RingRadius);
}

// The dot has no pen, so its radius is its full extent; the ring needs one unit more for the outer
// half of its 2-wide pen.
StaircasePicture::Stamps::Stamps()
    : dot(DotRadius, &StaircasePicture::drawDot), ring(RingRadius + 1, &StaircasePicture::drawRing)
{}

void StaircasePicture::drawPoints(QPainter &painter, const QRectF &clip, const Stamps *stamps, qreal ratio) const
{
    // The dots and the ring change pen, brush and render hint; restoring them lets the caller go
    // on with its own settings.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TransferPoints::Point &p : m_points.points()) {
        if (!dotRect(p).intersects(clip))
            continue;
        if (stamps)
            stamps->dot.put(painter, at(p), ratio);
        else
            drawDot(painter, at(p));
    }
    // The ring comes after all the dots, since points a tenth of a volt apart can overlap and a
    // neighbour's dot would otherwise cover it.
    const TransferPoints::Point current = m_points.current();
    if (dotRect(current).intersects(clip)) {
        if (stamps)
            stamps->ring.put(painter, at(current), ratio);
        else
            drawRing(painter, at(current));
    }
    painter.restore();
}
