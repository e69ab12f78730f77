#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QTransform>

class QPainter;

// Where a control's thin lines fall on the device pixels. At a display scale
// or zoom that is not a whole number a form pixel covers one device pixel
// here and two there, so a line one form pixel wide, filled as it is, comes
// out thin or thick by where it stands. Lines go through this grid instead:
// a line one form pixel wide is as many whole device pixels across as every
// form pixel holds (one from 125 % to 175 %, two at 200 % and 250 %),
// wherever it stands: the window gives a control one form pixel wide (a
// wire) that many device pixels at some places and one more at others, so
// no line can be broader everywhere. Near a control's edges (its bevels,
// frames and the lines just inside them) the form pixels are counted in such
// lines from the edge, so that nested edges lie one against the other and the
// outer ones end where the window's clip ends the control; further in, an
// edge falls on the device pixel nearest its place. At a whole scale (100 %
// on a plain screen) the grid is the form's own and nothing moves.
class PixelGrid
{
public:
    // How far in from a control's edge, in form pixels, lines are counted
    // from it: a frame, two bevels and the line inside them.
    static constexpr int EdgeBand = 4;

    explicit PixelGrid(const QPainter &p);

    // Device pixels per form pixel, along x.
    qreal scale() const { return m_x.scale; }
    // Device pixels across a line |formPixels| wide (at least one).
    int across(int formPixels = 1) const;
    // |r| on the device pixels: a side of up to two form pixels is a line's
    // breadth, across(); a longer side runs from edge to placed edge.
    QRect toDevice(const QRect &r) const;
    // |r| as the window's clip puts a control there: every edge on the device
    // pixel nearest its place, as a child's edges fall.
    QRect clipped(const QRect &r) const;
    // Fills |r| (form pixels) as toDevice() places it.
    void fill(QPainter &p, const QRect &r, const QColor &color) const;
    // Fills |deviceRect| (device pixels) exactly.
    void fillDevice(QPainter &p, const QRect &deviceRect, const QColor &color) const;
    // Whether lines are moved at all: false on a whole-pixel grid, or when the
    // painter turns or shears.
    bool snaps() const { return m_snaps; }

private:
    struct Axis
    {
        qreal scale;
        qreal offset;  // the control's edge, in device pixels
        int length;    // the control's length, in form pixels; 0: unknown
        int line;      // device pixels across a one-pixel line
        int place(int formEdge) const;
        // The device pixel nearest |formEdge|, as the window's clip puts a child's edge.
        int nearest(int formEdge) const { return qRound(offset + formEdge * scale); }
        void side(int from, int length, int &start, int &size) const;
    };

    QTransform m_toDevice;
    bool m_snaps;
    Axis m_x{}, m_y{};
};
