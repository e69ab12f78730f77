#pragma once

#include "MeasureChart.h"
#include "Stamp.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QLineF>
#include <QRectF>

#include <array>
#include <vector>

class NotebookTable;
class QPainter;

// A lesson page's graph drawn over a rectangle, the same way on the screen,
// in a PNG, in an SVG and on the clipboard, in the look of the graph N(U):
// the title, axes with their units and ticks, the guides the page's
// question needs (dashed levels, a line through zero per series), each
// series' rows as hollow marks of its own shape and colour, a legend when
// there are several, and a red ring round the rows the table's cursor is on.
// The axes span the chart's least span and every row, in round steps.
class MeasurePicture
{
    Q_DECLARE_TR_FUNCTIONS(MeasurePicture)

public:
    // A series' colour; shapes tell them apart too.
    static constexpr std::array<QRgb, 5> SeriesColours{0xff000080, 0xff008000, 0xffb04000, 0xff800080, 0xff006080};
    static constexpr QRgb RingColour = 0xffff0000;
    static constexpr QRgb GuideColour = 0xff808080;
    // The size of a saved or copied picture, in logical pixels.
    static constexpr QSize ExportSize{720, 450};

    // |before|, the picture of the same graph before a row came or went,
    // spares measuring the axes' texts again when the span stayed.
    MeasurePicture(const NotebookTable &table, const MeasureChart &chart, const QRectF &area, const QFont &font,
                   const MeasurePicture *before = nullptr);

    // An axis: from, to, a tick every step.
    struct Axis
    {
        double from = 0, to = 1, step = 1;
        bool operator==(const Axis &) const = default;
    };
    // What the frame is drawn from: equal, the frame is the same picture.
    struct Scale
    {
        Axis x, y;
        std::vector<double> levels;  // the dashed levels, high first
        bool operator==(const Scale &) const = default;
    };
    const Scale &scale() const { return m_scale; }
    const QRectF &area() const { return m_area; }

    // Where (x, y) is drawn, in the columns' units.
    QPointF at(double x, double y) const;
    // The pixels the marks of |row| may cover, ring included.
    QRectF rowRect(int row) const;
    // Whether two rows mark the same points: one measurement taken twice.
    bool samePoints(int row, int other) const;
    // Each series' fitted line through zero, inside the axes; none for a
    // series without a row off zero.
    const std::vector<QLineF> &lines() const { return m_lines; }

    // Everything but the rows: background, title, legend, axes, levels.
    void drawFrame(QPainter &painter) const;
    // The fitted lines through zero.
    void drawLines(QPainter &painter) const;
    // The marks and the ring as stamps, for the screen.
    struct Stamps
    {
        Stamps();
        std::vector<Stamp> marks;
        Stamp ring;
    };

    // The marks meeting |clip|, each point once however many rows share
    // it, and the ring round |cursorRow|; from |stamps| when given, else
    // drawn as lines.
    void drawRows(QPainter &painter, const QRectF &clip, int cursorRow, const Stamps *stamps = nullptr,
                  qreal ratio = 1) const;
    void draw(QPainter &painter, int cursorRow = -1) const;

private:
    static Axis axisOver(double from, double to);
    bool hasLegend() const;
    void drawAxes(QPainter &painter) const;
    void drawLevels(QPainter &painter) const;
    void drawLegend(QPainter &painter) const;
    static void drawMark(QPainter &painter, int series, const QPointF &centre);
    static void drawRing(QPainter &painter, const QPointF &centre);
    QLineF lineThroughZero(double slope) const;

    const NotebookTable &m_table;
    const MeasureChart &m_chart;
    QRectF m_area;
    QFont m_font;
    Scale m_scale;
    QRectF m_plot;  // inside the axes
    std::vector<QLineF> m_lines;
};
