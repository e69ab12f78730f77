/*
 * Maps an integer range onto a strip of pixels and back, draws the gutter, ticks and thumb from
 * that mapping, and lets the mouse drag the thumb. pointForPosition and positionAt are inverses up
 * to rounding and share trackStart and trackLength, so painting and hit testing agree. Code, mouse
 * and range changes reach the position through moveTo, which clamps, stores, repaints and then
 * notifies. A drag lives in m_dragging and m_grabOffset from press to release.
 */
#include "TVrTrackBar.h"

#include "PixelGrid.h"
#include "TBevelPainter.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TVrTrackBar::TVrTrackBar(QWidget *parent) : TRangeControl(Windowed, parent)
{
    setFocusPolicy(Qt::NoFocus);
    // It paints every pixel of its rectangle: a move repaints the slider alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TVrTrackBar::setOrientation(TOrientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    update();
}

void TVrTrackBar::rangeChanged()
{
    // The thumb and ticks shift with the bounds even if the position stays, so a repaint is due in
    // any case; moveTo then clamps the old position and emits Change only if that altered it.
    update();
    moveTo(m_position);
}

void TVrTrackBar::setPosition(int value) { moveTo(value); }

void TVrTrackBar::moveTo(int value)
{
    value = clamped(value);
    // Compared after clamping: pushing past a bound already reached emits nothing, and a Change
    // handler that sets the same position again ends here.
    if (value == m_position)
        return;
    m_position = value;
    update();
    announceValueChange();
    emit Change(this);
}

void TVrTrackBar::setFrequency(int value)
{
    // At least 1, since the tick loop in paintEvent advances by this step and would never end at
    // 0.
    value = qMax(1, value);
    if (value == m_frequency)
        return;
    m_frequency = value;
    update();
}

void TVrTrackBar::setScaleOffset(int value)
{
    value = qMax(0, value);
    if (value == m_scaleOffset)
        return;
    m_scaleOffset = value;
    update();
}

void TVrTrackBar::setGutterColor(const TColor &color)
{
    if (color == m_gutterColor)
        return;
    m_gutterColor = color;
    update();
}

void TVrTrackBar::setTickColor(const TColor &color)
{
    if (color == m_tickColor)
        return;
    m_tickColor = color;
    update();
}

// 11 / 2 + 2 = 7: half the thumb plus 2 spare pixels, which keeps the thumb off the control's
// edge.
int TVrTrackBar::trackStart() const { return ThumbLength / 2 + 2; }

int TVrTrackBar::trackLength() const
{
    const int extent = horizontal() ? width() : height();
    // Width 150 gives 150 - 14 - 1 = 135, with centres running from 7 to 142. At least 1, because
    // positionAt divides by it.
    return qMax(1, extent - 2 * trackStart() - 1);
}

QPoint TVrTrackBar::pointForPosition(int position) const
{
    // Equal bounds would divide by zero; the thumb then stands at the minimum end.
    const double fraction = maxValue() == minValue() ? 0.0 : double(position - minValue()) / (maxValue() - minValue());
    const int offset = int(std::lround(fraction * trackLength()));
    if (horizontal())
        return QPoint(trackStart() + offset, height() / 2);
    // Vertical sliders have their minimum at the bottom.
    return QPoint(width() / 2, trackStart() + trackLength() - offset);
}

int TVrTrackBar::positionAt(const QPoint &point) const
{
    int offset = along(point) - trackStart();
    if (!horizontal())
        offset = trackLength() - offset;
    const double fraction = double(offset) / trackLength();
    // With range 0 to 100 and width 150, x = 74 gives offset 67 and 67 / 135 = 0.496, so position
    // 50. Points beyond the track give fractions outside 0 to 1 and are clamped.
    return clamped(int(std::lround(minValue() + fraction * (maxValue() - minValue()))));
}

QRect TVrTrackBar::thumbRect() const
{
    const QPoint c = pointForPosition(m_position);
    const QSize size = horizontal() ? QSize(ThumbLength, ThumbBreadth) : QSize(ThumbBreadth, ThumbLength);
    return QRect(c - QPoint(size.width() / 2, size.height() / 2), size);
}

QRect TVrTrackBar::gutterRect() const
{
    // Runs 2 pixels past the outermost thumb centres: at width 150 from 5 to 144.
    const int start = trackStart() - 2;
    const int length = trackLength() + 5;
    if (horizontal())
        return QRect(start, (height() - GutterBreadth) / 2, length, GutterBreadth);
    return QRect((width() - GutterBreadth) / 2, start, GutterBreadth, length);
}

QSize TVrTrackBar::sizeHint() const { return horizontal() ? QSize(150, 35) : QSize(35, 150); }

void TVrTrackBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const PixelGrid grid(p);
    p.fillRect(rect(), faceColor());

    // Ticks on both sides of the gutter, every Frequency from the minimum,
    // the last one at the maximum whatever the step.
    const QRect gutter = gutterRect();
    const int tickLength = 3;
    // At height 35 the gutter covers rows 14 to 19; with offset 4 the ticks take rows 7 to 9 and
    // 24 to 26.
    const int before = (horizontal() ? gutter.top() : gutter.left()) - m_scaleOffset - tickLength;
    const int after = (horizontal() ? gutter.bottom() : gutter.right()) + 1 + m_scaleOffset;
    const QColor tick = m_tickColor.resolve();
    auto drawTick = [&](int value) {
        const QPoint c = pointForPosition(value);
        for (int across : {before, after}) {
            if (horizontal())
                grid.fill(p, QRect(c.x(), across, 1, tickLength), tick);
            else
                grid.fill(p, QRect(across, c.y(), tickLength, 1), tick);
        }
    };
    for (int value = minValue(); value < maxValue(); value += m_frequency)
        drawTick(value);
    drawTick(maxValue());

    // The gutter's colour under its whole edge, which then covers it: at any
    // scale the edge's lines and the colour inside meet with nothing between.
    p.fillRect(gutter, m_gutterColor.resolve());
    paintBevel(p, gutter, BevelCut::Lowered, palette());

    // The thumb: a raised button face.
    const QRect thumb = thumbRect();
    p.fillRect(thumb, clBtnFace.resolve(palette()));
    const BevelRing thumbEdges[] = {{BevelCut::Raised, clBtnHighlight.resolve(palette()), clBlack.resolve()},
                                    {BevelCut::Raised, clBtnFace.resolve(palette()), clBtnShadow.resolve(palette())}};
    paintBevelRings(p, thumb, thumbEdges);
    const QPoint c = thumb.center();
    if (horizontal())
        grid.fill(p, QRect(c.x(), thumb.top() + 4, 1, thumb.height() - 8), clBtnShadow.resolve(palette()));
    else
        grid.fill(p, QRect(thumb.left() + 4, c.y(), thumb.width() - 8, 1), clBtnShadow.resolve(palette()));
}

void TVrTrackBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    m_dragging = true;
    if (thumbRect().contains(at)) {
        // Keeps the thumb from jumping: taken at 78 with its centre at 75, the offset is 3, and a
        // move to 88 aims the centre at 85.
        m_grabOffset = along(at) - along(pointForPosition(m_position));
        return;
    }
    // A click on the track brings the thumb's centre to the click point.
    m_grabOffset = 0;
    moveTo(positionAt(at));
}

void TVrTrackBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    QPoint at = event->position().toPoint();
    if (horizontal())
        at.rx() -= m_grabOffset;
    else
        at.ry() -= m_grabOffset;
    moveTo(positionAt(at));
}

void TVrTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
