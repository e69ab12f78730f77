#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>

#include <array>
#include <span>

class PixelGrid;

// Every edge here is one form pixel wide and, at any display scale or zoom,
// the same number of device pixels as every other line of the page
// (PixelGrid): nested edges are laid out on the device pixels one inside the
// other, so none covers part of the one around it.
//
// The 3-D edges of panels, bevels and text panels: a one-pixel line of the
// lit colour on the top and left and of the shadow colour on the bottom and
// right for a raised edge, the other way round for a lowered one. The colours
// come from the palette of the control being painted.
enum class BevelCut { None, Lowered, Raised };

void paintBevel(QPainter &p, const QRect &r, BevelCut cut, const QPalette &palette);
// The same edge in other colours (a slider's thumb is lit against black).
void paintBevel(QPainter &p, const QRect &r, BevelCut cut, const QColor &lit, const QColor &shadow);
// Edges one inside the other, each with its own colours (a slider's thumb:
// lit against black, then face against shadow), laid out on the device
// pixels from the outermost in so that none leaves a gap; an edge cut None
// is left out.
struct BevelRing
{
    BevelCut cut;
    QColor lit, shadow;
};
// A panel's outer bevel and its inner one, in the palette's colours.
std::array<BevelRing, 2> bevelPair(BevelCut outer, BevelCut inner, const QPalette &palette);
// How far inside its edge the bevel pair leaves the content.
int bevelPairWidth(BevelCut outer, BevelCut inner);
// The two-pixel sunken edge of edit boxes and single-bordered panels.
std::array<BevelRing, 2> sunkenEdge(const QPalette &palette);
// Paints |rings| from |r| inwards; returns the area inside them all.
QRect paintBevelRings(QPainter &p, const QRect &r, std::span<const BevelRing> rings);
// The same from |deviceRect| (device pixels, |grid|'s) inwards, each line
// grid.across() wide; returns the device rectangle inside them all.
QRect paintDeviceBevelRings(QPainter &p, const PixelGrid &grid, const QRect &deviceRect,
                            std::span<const BevelRing> rings);
// A one-pixel rectangle of |color| just inside |r|, as four fills: at any
// display scale it covers the device pixels a one-pixel wire would, where a
// pen's line can fall half a pixel outside the control or come out one
// device pixel thin.
void paintFrame(QPainter &p, const QRect &r, const QColor &color);
// The same frame on device pixels (|grid|'s), each side grid.across() wide.
void paintDeviceFrame(QPainter &p, const PixelGrid &grid, const QRect &deviceRect, const QColor &color);
