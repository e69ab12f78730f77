/*
 * Draws bevels and frames as solid one-line fills, the painting functions for form pixels asking
 * PixelGrid whether lines must be snapped. On a plain grid they fill in form pixels; otherwise the
 * rectangle is converted to device pixels and the edges are laid out there, each grid.across()
 * wide. Nested edges travel as BevelRing arrays, built for instance by bevelPair() or
 * sunkenEdge(), and are painted from the outside in.
 */
#include "TBevelPainter.h"

#include "PixelGrid.h"
#include "TColor.h"

namespace {

void paintDeviceBevel(QPainter &p, const PixelGrid &grid, const QRect &d, BevelCut cut, const QColor &lit,
                      const QColor &shadow)
{
    const int n = grid.across();
    if (cut == BevelCut::None || d.width() < 2 * n || d.height() < 2 * n)
        return;
    const QColor topLeft = cut == BevelCut::Raised ? lit : shadow;
    const QColor bottomRight = cut == BevelCut::Raised ? shadow : lit;
    // The top and left lines stop one line short, leaving the top-right and bottom-left corners to
    // the other colour: 10 pixels wide with n = 2, the top covers columns 0 to 7 and the right
    // side 8 and 9.
    grid.fillDevice(p, QRect(d.left(), d.top(), d.width() - n, n), topLeft);
    grid.fillDevice(p, QRect(d.left(), d.top(), n, d.height() - n), topLeft);
    // QRect::bottom() is the last row itself, hence the + 1: for rows 0 to 9 and n = 2 the line
    // starts at row 8.
    grid.fillDevice(p, QRect(d.left(), d.bottom() + 1 - n, d.width(), n), bottomRight);
    grid.fillDevice(p, QRect(d.right() + 1 - n, d.top(), n, d.height()), bottomRight);
}

QRect inside(const PixelGrid &grid, const QRect &d)
{
    const int n = grid.across();
    return d.adjusted(n, n, -n, -n);
}

}  // namespace

void paintBevel(QPainter &p, const QRect &r, BevelCut cut, const QColor &lit, const QColor &shadow)
{
    if (cut == BevelCut::None || r.width() < 2 || r.height() < 2)
        return;
    const PixelGrid grid(p);
    if (grid.snaps()) {
        paintDeviceBevel(p, grid, grid.toDevice(r), cut, lit, shadow);
        return;
    }
    const QColor topLeft = cut == BevelCut::Raised ? lit : shadow;
    const QColor bottomRight = cut == BevelCut::Raised ? shadow : lit;
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

QRect paintDeviceBevelRings(QPainter &p, const PixelGrid &grid, const QRect &d, std::span<const BevelRing> rings)
{
    QRect onDevice = d;
    for (const BevelRing &ring : rings) {
        if (ring.cut == BevelCut::None)
            continue;
        paintDeviceBevel(p, grid, onDevice, ring.cut, ring.lit, ring.shadow);
        // Only a ring that is cut moves the next one inwards, so a None ring takes up no space.
        onDevice = inside(grid, onDevice);
    }
    return onDevice;
}

QRect paintBevelRings(QPainter &p, const QRect &r, std::span<const BevelRing> rings)
{
    const PixelGrid grid(p);
    // On a snapping grid this call paints all the rings; the loop below then only works out the
    // form-pixel area to return.
    if (grid.snaps())
        paintDeviceBevelRings(p, grid, grid.toDevice(r), rings);
    QRect area = r;
    for (const BevelRing &ring : rings) {
        if (ring.cut == BevelCut::None)
            continue;
        if (!grid.snaps())
            paintBevel(p, area, ring.cut, ring.lit, ring.shadow);
        area.adjust(1, 1, -1, -1);
    }
    return area;
}

void paintBevel(QPainter &p, const QRect &r, BevelCut cut, const QPalette &palette)
{
    paintBevel(p, r, cut, clBtnHighlight.resolve(palette), clBtnShadow.resolve(palette));
}

// Each comparison counts as 0 or 1, matching the one pixel paintBevelRings() steps in for each cut
// ring.
int bevelPairWidth(BevelCut outer, BevelCut inner) { return (outer != BevelCut::None) + (inner != BevelCut::None); }

std::array<BevelRing, 2> bevelPair(BevelCut outer, BevelCut inner, const QPalette &palette)
{
    const QColor lit = clBtnHighlight.resolve(palette), shadow = clBtnShadow.resolve(palette);
    return {{{outer, lit, shadow}, {inner, lit, shadow}}};
}

std::array<BevelRing, 2> sunkenEdge(const QPalette &palette)
{
    // Both rings are lowered, so their second colour lies on the top and left: shadow outside
    // black there, highlight outside face on the bottom and right.
    return {{{BevelCut::Lowered, clBtnHighlight.resolve(palette), clBtnShadow.resolve(palette)},
             {BevelCut::Lowered, clBtnFace.resolve(palette), clBlack.resolve()}}};
}

void paintDeviceFrame(QPainter &p, const PixelGrid &grid, const QRect &d, const QColor &color)
{
    const int n = grid.across();
    // Without an interior the opposite sides would meet or overlap, so one fill covers the whole
    // rectangle.
    if (d.width() <= 2 * n || d.height() <= 2 * n) {
        grid.fillDevice(p, d, color);
        return;
    }
    grid.fillDevice(p, QRect(d.left(), d.top(), d.width(), n), color);
    grid.fillDevice(p, QRect(d.left(), d.bottom() + 1 - n, d.width(), n), color);
    // The sides leave out the rows already filled at top and bottom, so no pixel is painted twice,
    // which would show with a translucent colour.
    grid.fillDevice(p, QRect(d.left(), d.top() + n, n, d.height() - 2 * n), color);
    grid.fillDevice(p, QRect(d.right() + 1 - n, d.top() + n, n, d.height() - 2 * n), color);
}

void paintFrame(QPainter &p, const QRect &r, const QColor &color)
{
    const PixelGrid grid(p);
    if (grid.snaps()) {
        paintDeviceFrame(p, grid, grid.toDevice(r), color);
        return;
    }
    if (r.width() < 2 || r.height() < 2) {
        p.fillRect(r, color);
        return;
    }
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), color);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), color);
}
