#pragma once

#include "Stamp.h"
#include "TransferPoints.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRectF>

class QPainter;

// The transfer curve N(U) drawn over a rectangle, the same way on the
// screen, in a PNG, in an SVG and on the clipboard: axes with their units and
// ticks, the thresholds as dashed verticals labelled with their voltages, the
// ideal staircase when asked for, every visited point as a dot and the point
// the page shows as a red ring.
class StaircasePicture
{
    Q_DECLARE_TR_FUNCTIONS(StaircasePicture)

public:
    // The colours a reader of the picture tells apart.
    static constexpr QRgb PointColour = 0xff000080;    // navy
    static constexpr QRgb CurrentColour = 0xffff0000;  // red
    static constexpr QRgb IdealColour = 0xff008080;    // teal
    static constexpr QRgb ThresholdColour = 0xff808080;
    // The size of a saved or copied picture, in logical pixels.
    static constexpr QSize ExportSize{720, 450};

    StaircasePicture(const TransferPoints &points, const QRectF &area, const QFont &font);

    // Where (U, N) is drawn.
    QPointF at(double u, double n) const;
    QPointF at(TransferPoints::Point p) const { return at(p.position / 10.0, p.n); }
    // The pixels the dot of |p| may cover, current ring included.
    QRectF dotRect(TransferPoints::Point p) const;

    // Everything that stays while the student moves U.
    void drawFrame(QPainter &painter, bool ideal) const;
    // The dot and the ring as stamps, for the screen.
    struct Stamps
    {
        Stamps();
        Stamp dot, ring;
    };

    // The visited points that meet |clip|, and the current point; from
    // |stamps| when given, else drawn as lines.
    void drawPoints(QPainter &painter, const QRectF &clip, const Stamps *stamps = nullptr, qreal ratio = 1) const;
    void draw(QPainter &painter, bool ideal) const;

    // N for U on the ideal staircase: the converter's own code for U at the
    // points' reference, a comparator switching to 1 only above its threshold.
    static int idealN(const TransferPoints &points, int position);

private:
    void drawAxes(QPainter &painter) const;
    void drawThresholds(QPainter &painter) const;
    void drawIdeal(QPainter &painter) const;
    static void drawDot(QPainter &painter, const QPointF &centre);
    static void drawRing(QPainter &painter, const QPointF &centre);

    const TransferPoints &m_points;
    QRectF m_area;
    QFont m_font;
    QRectF m_plot;  // U from 0 to Vréf, N from 0 to 4, inside the axes
};
