/*
 * Turns a table's columns into a small graph and paints it with the painter it is given. The
 * constructor measures in a fixed order: rows and levels widen the span, the span becomes round
 * axes, the axes' texts decide the plot rectangle, and only then can at() place the fitted lines.
 * Drawing reads those results and changes none, so a picture must be built again once its rows
 * change. Frame, lines and rows are painted in that order as separate steps, so a caller can keep
 * the first two and repaint marks alone. Table and chart are held by reference and must outlive
 * the picture.
 */
#include "MeasurePicture.h"

#include "NotebookTable.h"
#include "ValueText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MarkRadius = 4;
constexpr double RingRadius = 7;
constexpr double TickLength = 4;
constexpr double Inset = 8;  // between the axes and the nearest marks
constexpr int MostTicks = 8;

// Measuring and drawing both take their text from here, so the room left for a label fits what is
// painted.
QString tickLabel(double value) { return ValueText::general(value, 6, ValueText::decimalSeparator()); }

}  // namespace

// The rows decide the span; a tick every 1, 2 or 5 times a power of ten,
// no more than MostTicks of them, the ends on ticks.
MeasurePicture::Axis MeasurePicture::axisOver(double from, double to)
{
    // A span of zero would send log10 to minus infinity, so it counts as 1.
    const double span = to > from ? to - from : 1;
    const double rough = span / MostTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Kept when 1, 2 and 5 times the power all fall short: a span of 48 gives rough 6 and power 1,
    // so the step is 10. A span of 10 gives rough 1.25 and stops at the step 2.
    double step = 10 * power;
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) {
            step = m * power;
            break;
        }
    // The ends move outwards to whole steps: -0.3 with a step of 2 becomes -2. The 1e-9 absorbs
    // rounding in the division: 0.6 / 0.2 comes out just under 3, and a bare floor would start the
    // axis a whole step too early.
    return {std::floor(from / step + 1e-9) * step, std::ceil(to / step - 1e-9) * step, step};
}

MeasurePicture::MeasurePicture(const NotebookTable &table, const MeasureChart &chart, const QRectF &area,
                               const QFont &font, const MeasurePicture *before)
    : m_table(table), m_chart(chart), m_area(area), m_font(font)
{
    double xFrom = chart.xFrom, xTo = chart.xTo, yFrom = chart.yFrom, yTo = chart.yTo;
    const int rows = table.rowCount();
    for (int row = 0; row < rows; ++row) {
        const double x = table.value(row, chart.x);
        xFrom = std::min(xFrom, x);
        xTo = std::max(xTo, x);
        for (const int column : chart.ys) {
            const double y = table.value(row, column);
            yFrom = std::min(yFrom, y);
            yTo = std::max(yTo, y);
        }
    }
    // Without a row there are no levels yet, so the first row can also bring in the legend. The
    // high level is stored before the low one, the order drawLegend relies on to name them, and
    // both widen the span so that their dashes stay inside the axes.
    if (chart.guide == MeasureChart::Guide::BiasLevels && rows > 0)
        for (const int column : {chart.biasPlus, chart.biasMinus}) {
            const double level = table.value(rows - 1, column);
            m_scale.levels.push_back(level);
            yFrom = std::min(yFrom, level);
            yTo = std::max(yTo, level);
        }
    m_scale.x = axisOver(xFrom, xTo);
    m_scale.y = axisOver(yFrom, yTo);

    // The axes' room is measured from their texts, which only the span
    // and the font change: a row within the span keeps it.
    if (before && before->m_scale == m_scale && before->m_area == area && before->m_font == font) {
        m_plot = before->m_plot;
    } else {
        const QFontMetricsF fm(font);
        const double line = fm.height();
        double widestTick = 0;
        // The half step of slack keeps the last tick in the loop when the repeated additions end
        // slightly above the axis' end.
        for (double y = m_scale.y.from; y <= m_scale.y.to + m_scale.y.step / 2; y += m_scale.y.step)
            widestTick = std::max(widestTick, fm.horizontalAdvance(tickLabel(y)));
        // drawAxes ends a label 7 pixels left of the axis, so the widest one starts 7 pixels
        // inside the area.
        const double left = widestTick + TickLength + 10;
        const double right = fm.horizontalAdvance(table.header(chart.x)) + 12;
        // Above: the title, the legend when there are several series, the
        // vertical axis' name; below: the horizontal axis' labels.
        const double above = (hasLegend() ? 3.2 : 2.2) * line + 6;
        m_plot = area.adjusted(left, above, -right, -(line + TickLength + 8));
    }

    if (chart.guide == MeasureChart::Guide::LinesThroughZero)
        for (const int column : chart.ys) {
            // Least squares for y = slope x gives the sum of xy over the sum of xx: the rows (2,
            // 1) and (4, 2) give 10 / 20, a slope of 0.5.
            double xy = 0, xx = 0;
            for (int row = 0; row < rows; ++row) {
                const double x = table.value(row, chart.x);
                xy += x * table.value(row, column);
                xx += x * x;
            }
            // A series with no row off zero still gets a null line, so that an index in m_lines
            // remains the index of its series and colour.
            m_lines.push_back(xx > 0 ? lineThroughZero(xy / xx) : QLineF());
        }
}

// Linear on both axes, with y turned over because pixels count downwards. The inset keeps a mark
// at the very end of an axis from touching the axis line. This needs m_scale and m_plot to be set
// already.
QPointF MeasurePicture::at(double x, double y) const
{
    const QRectF inner = m_plot.adjusted(Inset, Inset, -Inset, -Inset);
    const Axis &h = m_scale.x, &v = m_scale.y;
    return {inner.left() + inner.width() * (x - h.from) / (h.to - h.from),
            inner.bottom() - inner.height() * (y - v.from) / (v.to - v.from)};
}

// y = slope x over the horizontal axis, cut where it leaves the vertical
// one: a picture's SVG keeps no clipping, so the line is cut here.
QLineF MeasurePicture::lineThroughZero(double slope) const
{
    double from = m_scale.x.from, to = m_scale.x.to;
    if (slope != 0) {
        // These are the x values where the line meets the bottom and top of the vertical axis; a
        // negative slope swaps them, hence the min and max. With axes 0 to 10 and 0 to 1 and a
        // slope of 0.5, they are 0 and 2, so the line stops at (2, 1).
        const double a = m_scale.y.from / slope, b = m_scale.y.to / slope;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
    }
    // Nothing, or a single point, is left inside the axes; drawLines passes over the null line.
    if (from >= to)
        return {};
    // On a 256th of a pixel: a slope fitted again to one more row moves in
    // its last bits, and the line drawn must then be the very same line, or
    // a repaint of the new row's marks alone would leave it drawn two ways.
    const auto snapped = [](QPointF p) {
        return QPointF(std::round(p.x() * 256) / 256, std::round(p.y() * 256) / 256);
    };
    return {snapped(at(from, slope * from)), snapped(at(to, slope * to))};
}

QRectF MeasurePicture::rowRect(int row) const
{
    // The ring's pen is 2 wide and reaches 1 pixel past its radius; the other pixel leaves room
    // for antialiased edges. Too small a margin would leave traces of an old ring after a partial
    // repaint.
    const double r = RingRadius + 2;
    const double x = at(m_table.value(row, m_chart.x), 0).x();
    // The two edges start at the opposite sides of the plot, so the first mark replaces both. The
    // result is one strip from the highest mark of the row to the lowest.
    double top = m_plot.bottom(), bottom = m_plot.top();
    for (const int column : m_chart.ys) {
        const double y = at(0, m_table.value(row, column)).y();
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return QRectF(QPointF(x - r, top - r), QPointF(x + r, bottom + r));
}

void MeasurePicture::draw(QPainter &painter, int cursorRow) const
{
    drawFrame(painter);
    drawLines(painter);
    // No stamps are passed, so marks are drawn as shapes and stay sharp at whatever scale the
    // painter uses.
    drawRows(painter, m_area, cursorRow);
}

void MeasurePicture::drawLines(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t s = 0; s < m_lines.size(); ++s) {
        if (m_lines[s].isNull())
            continue;
        painter.setPen(QPen(QColor::fromRgb(SeriesColours[s % SeriesColours.size()]), 1));
        painter.drawLine(m_lines[s]);
    }
    painter.restore();
}

void MeasurePicture::drawFrame(QPainter &painter) const
{
    painter.save();
    painter.fillRect(m_area, Qt::white);
    // The legend and the axes write with this font and measure with m_font, so the two must agree.
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    const QFontMetricsF fm(m_font);
    painter.drawText(QPointF(m_area.left() + 6, m_area.top() + fm.ascent() + 4), m_chart.title);
    if (hasLegend())
        drawLegend(painter);
    // Levels go first, so that the black axes are painted over the ends of the dashes.
    drawLevels(painter);
    drawAxes(painter);
    painter.restore();
}

// The constructor asks this to size the room above the plot, so the levels must be collected
// before that.
bool MeasurePicture::hasLegend() const { return m_chart.ys.size() > 1 || !m_scale.levels.empty(); }

// Under the title: each series' mark and name when there are several, each
// dashed level's name and value ("V+ = 5 V").
void MeasurePicture::drawLegend(QPainter &painter) const
{
    const QFontMetricsF fm(m_font);
    const QList<NotebookTable::Column> columns = m_table.columns();
    // The middle of the legend's line: marks and dashes are centred on it, and the names' baseline
    // is set half an ascent lower.
    const double y = m_area.top() + 4 + fm.height() + fm.height() / 2 + 2;
    double x = m_area.left() + 6;
    // Writes a name at x and moves x past it, so the entries follow one another from left to
    // right.
    const auto name = [&](const QString &text) {
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, y + fm.ascent() / 2 - 1), text);
        x += fm.horizontalAdvance(text) + 14;
    };
    if (m_chart.ys.size() > 1)
        for (int s = 0; s < int(m_chart.ys.size()); ++s) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            drawMark(painter, s, QPointF(x + MarkRadius, y));
            painter.restore();
            x += 2 * MarkRadius + 4;
            name(columns.at(m_chart.ys[s]).quantity);
        }
    // In the order the constructor stored the levels, so the same index finds both name and value.
    const int levelColumns[] = {m_chart.biasPlus, m_chart.biasMinus};
    for (size_t i = 0; i < m_scale.levels.size(); ++i) {
        const double sample = std::round(y) + 0.5;
        painter.setPen(QPen(QColor::fromRgb(GuideColour), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, sample), QPointF(x + 18, sample));
        x += 22;
        //: A dashed level of a notebook's graph: its name, then its value in volts ("V+ = 5 V")
        name(tr("%1 = %2").arg(columns.at(levelColumns[i]).quantity, ValueText::realVolts(m_scale.levels[i])));
    }
}

void MeasurePicture::drawAxes(QPainter &painter) const
{
    const QFontMetricsF fm(m_font);
    // Zero inside the span: a thin line to read signs against.
    painter.setPen(QPen(QColor::fromRgb(GuideColour), 1));
    const Axis &h = m_scale.x, &v = m_scale.y;
    // A span that merely starts or ends at zero gets no such line.
    if (h.from < 0 && h.to > 0) {
        // The half puts the one-pixel line on the centre of a pixel column rather than on the edge
        // between two.
        const double x = std::round(at(0, 0).x()) + 0.5;
        painter.drawLine(QPointF(x, m_plot.top()), QPointF(x, m_plot.bottom()));
    }
    if (v.from < 0 && v.to > 0) {
        const double y = std::round(at(0, 0).y()) + 0.5;
        painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(m_plot.bottomLeft(), m_plot.topLeft());
    painter.drawLine(m_plot.bottomLeft(), m_plot.bottomRight());
    // Rounded, not truncated: a quotient just under a whole number would otherwise lose the last
    // tick.
    const int xTicks = int(std::lround((h.to - h.from) / h.step));
    // Labels every tick, or every second one when they would crowd.
    double widest = 0;
    for (int i = 0; i <= xTicks; ++i)
        widest = std::max(widest, fm.horizontalAdvance(tickLabel(h.from + i * h.step)));
    const double perTick = at(h.from + h.step, 0).x() - at(h.from, 0).x();
    // Counted from the first tick: an axis from 0 to 10 in steps of 2 that is too narrow shows 0,
    // 4 and 8. The ticks themselves are all drawn.
    const int labelEvery = perTick >= widest + 6 ? 1 : 2;
    for (int i = 0; i <= xTicks; ++i) {
        const double value = h.from + i * h.step;
        const double x = std::round(at(value, 0).x()) + 0.5;
        painter.drawLine(QPointF(x, m_plot.bottom()), QPointF(x, m_plot.bottom() + TickLength));
        if (i % labelEvery != 0)
            continue;
        const QString label = tickLabel(value);
        painter.drawText(QPointF(x - fm.horizontalAdvance(label) / 2, m_plot.bottom() + TickLength + fm.ascent() + 2),
                         label);
    }
    painter.drawText(QPointF(m_plot.right() + 6, m_plot.bottom() + fm.ascent() / 2 - 1), m_table.header(m_chart.x));

    const int yTicks = int(std::lround((v.to - v.from) / v.step));
    for (int i = 0; i <= yTicks; ++i) {
        const double value = v.from + i * v.step;
        const double y = std::round(at(0, value).y()) + 0.5;
        painter.drawLine(QPointF(m_plot.left() - TickLength, y), QPointF(m_plot.left(), y));
        const QString label = tickLabel(value);
        painter.drawText(QPointF(m_plot.left() - TickLength - 3 - fm.horizontalAdvance(label), y + fm.ascent() / 2 - 1),
                         label);
    }
    // Starts level with the left edge of the topmost label, just above the plot.
    painter.drawText(QPointF(m_plot.left() - TickLength - 3 - fm.horizontalAdvance(tickLabel(v.to)),
                             m_plot.top() - fm.descent() - 4),
                     m_chart.yAxis);
}

// The output levels, dashed across the graph; the legend names them.
void MeasurePicture::drawLevels(QPainter &painter) const
{
    painter.setPen(QPen(QColor::fromRgb(GuideColour), 1, Qt::DashLine));
    for (const double level : m_scale.levels) {
        const double y = std::round(at(0, level).y()) + 0.5;
        painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
    }
}

void MeasurePicture::drawMark(QPainter &painter, int series, const QPointF &c)
{
    painter.setPen(QPen(QColor::fromRgb(SeriesColours[size_t(series) % SeriesColours.size()]), 1.5));
    painter.setBrush(Qt::NoBrush);
    const double r = MarkRadius;
    // Five shapes for five colours: a sixth series would look like the first. The shapes are
    // hollow, so marks that overlap can still be told apart.
    switch (series % 5) {
    case 0:
        painter.drawEllipse(c, r, r);
        break;
    case 1:
        painter.drawRect(QRectF(c - QPointF(r * 0.85, r * 0.85), QSizeF(1.7 * r, 1.7 * r)));
        break;
    case 2:
        painter.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0.8 * r), c + QPointF(-r, 0.8 * r)}));
        break;
    case 3:
        painter.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
        break;
    default:
        painter.drawPolygon(QPolygonF({c + QPointF(0, r), c + QPointF(r, -0.8 * r), c + QPointF(-r, -0.8 * r)}));
        break;
    }
}

void MeasurePicture::drawRing(QPainter &painter, const QPointF &centre)
{
    painter.setPen(QPen(QColor::fromRgb(RingColour), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, RingRadius, RingRadius);
}

// Each box is a little larger than its shape to hold the pen's width. The series number is
// captured by value, so each stamp keeps its own shape and colour.
MeasurePicture::Stamps::Stamps() : ring(RingRadius + 1, &MeasurePicture::drawRing)
{
    for (int s = 0; s < int(SeriesColours.size()); ++s)
        marks.emplace_back(MarkRadius + 1, [s](QPainter &painter, const QPointF &c) { drawMark(painter, s, c); });
}

// Only the plotted columns count, compared exactly; rows that differ elsewhere in the table are
// still the same points.
bool MeasurePicture::samePoints(int row, int other) const
{
    if (m_table.value(row, m_chart.x) != m_table.value(other, m_chart.x))
        return false;
    return std::all_of(m_chart.ys.begin(), m_chart.ys.end(),
                       [&](int column) { return m_table.value(row, column) == m_table.value(other, column); });
}

void MeasurePicture::drawRows(QPainter &painter, const QRectF &clip, int cursorRow, const Stamps *stamps,
                              qreal ratio) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int rows = m_table.rowCount();
    // A measurement taken again marks the same points: drawn over the
    // first, its marks' antialiased edges would darken with every copy.
    std::vector<int> drawn;
    for (int row = 0; row < rows; ++row) {
        // Rows with the same points have the same rectangle, so a row rejected by the clip never
        // hides a copy that should be drawn.
        if (!rowRect(row).intersects(clip)
            || std::any_of(drawn.begin(), drawn.end(), [&](int other) { return samePoints(row, other); }))
            continue;
        drawn.push_back(row);
        const double x = m_table.value(row, m_chart.x);
        for (int s = 0; s < int(m_chart.ys.size()); ++s) {
            const QPointF centre = at(x, m_table.value(row, m_chart.ys[s]));
            if (stamps)
                stamps->marks[size_t(s) % stamps->marks.size()].put(painter, centre, ratio);
            else
                drawMark(painter, s, centre);
        }
    }
    // After all the marks, so the ring lies on top, and apart from them, so a repeated row can be
    // ringed too. A cursor of -1 or past the last row draws none.
    if (cursorRow >= 0 && cursorRow < rows && rowRect(cursorRow).intersects(clip)) {
        const double x = m_table.value(cursorRow, m_chart.x);
        for (const int column : m_chart.ys) {
            const QPointF centre = at(x, m_table.value(cursorRow, column));
            if (stamps)
                stamps->ring.put(painter, centre, ratio);
            else
                drawRing(painter, centre);
        }
    }
    painter.restore();
}
