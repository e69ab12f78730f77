#pragma once

#include <QPixmap>
#include <QPointF>

#include <functional>

class QPainter;

// A graph's mark (a dot, a ring) drawn once for a pixel ratio and then
// copied wherever it stands: copying costs a fraction of stroking an
// ellipse or a polygon again, which is most of what a point or a row
// taken adds to the screen. Put on a whole device pixel, within half a
// device pixel of where the mark drawn as lines would stand.
class Stamp
{
public:
    // |draw| draws the mark centred on the point it is given, within
    // |radius| of it (its pen included).
    Stamp(double radius, std::function<void(QPainter &painter, const QPointF &centre)> draw);

    void put(QPainter &painter, const QPointF &centre, qreal ratio) const;

private:
    double m_radius;
    std::function<void(QPainter &, const QPointF &)> m_draw;
    mutable QPixmap m_made;  // for m_ratio
    mutable qreal m_ratio = 0;
};
