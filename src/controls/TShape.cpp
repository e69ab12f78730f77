#include "TShape.h"

#include "LogicLevel.h"
#include "PixelGrid.h"
#include "TBevelPainter.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

TShape::TShape(QWidget *parent) : TControl(Graphic, parent) {}

void TShape::setShape(TShapeType shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    forgetBeneath();
    update();
}

void TShape::setBrushColor(const TColor &color)
{
    if (color == m_brush)
        return;
    const bool wasOne = LogicLevel::isOne(m_brush);
    m_brush = color;
    update();
    // A dot reads as its logic level; wires and frames read as nothing.
    if (LogicLevel::isOne(color) != wasOne)
        announceTextChange(LogicLevel::text(wasOne));
}

void TShape::setPenColor(const TColor &color)
{
    if (color == m_pen)
        return;
    m_pen = color;
    update();
}

void TShape::setPenStyle(TPenStyle style)
{
    if (style == m_penStyle)
        return;
    m_penStyle = style;
    update();
}

namespace {

// The outline's on and off runs, in pixels along the edge, as a pen one
// pixel wide draws them.
struct Dashes
{
    int on;
    int off;
};
Dashes dashesOf(TShape::TPenStyle style)
{
    switch (style) {
    case TShape::psDash:
        return {4, 2};
    case TShape::psDot:
        return {1, 2};
    case TShape::psSolid:
        break;
    }
    return {1, 0};
}

// The one-pixel outline of a rectangle, inside it, as fills: it covers the
// same device pixels at every display scale as a wire one pixel wide, never
// half a pixel outside the shape (lost) nor one device pixel thin. Dashes
// run on round the corners, clockwise from the top left, lit on the same
// form pixels as at 100 %; each run of lit pixels along a side is filled
// where the grid puts those pixels, as every other line of the page, so
// that dots of two shapes side by side stay level and a dash that meets a
// corner meets its line.
void paintRectOutline(QPainter &p, const QRect &r, const QColor &color, Dashes dashes)
{
    if (dashes.off == 0) {
        paintFrame(p, r, color);
        return;
    }
    const PixelGrid grid(p);
    const int pitch = dashes.on + dashes.off;
    int k = 0;  // form pixels walked along the outline
    // Each side up to the next one's corner.
    auto walk = [&](QPoint from, QPoint step, int length) {
        QRect run;
        for (int i = 0; i < length; ++i, ++k, from += step) {
            if (k % pitch < dashes.on) {
                run |= QRect(from, QSize(1, 1));
            } else if (!run.isNull()) {
                grid.fill(p, run, color);
                run = QRect();
            }
        }
        if (!run.isNull())
            grid.fill(p, run, color);
    };
    walk(r.topLeft(), QPoint(1, 0), r.width() - 1);
    walk(r.topRight(), QPoint(0, 1), r.height() - 1);
    walk(r.bottomRight(), QPoint(-1, 0), r.width() - 1);
    walk(r.bottomLeft(), QPoint(0, -1), r.height() - 1);
}

}  // namespace

// What lies beneath a dot changes with its place, its size and its colours:
// the next paint takes it from the window again.
void TShape::moveEvent(QMoveEvent *event)
{
    forgetBeneath();
    TControl::moveEvent(event);
}

void TShape::resizeEvent(QResizeEvent *event)
{
    forgetBeneath();
    TControl::resizeEvent(event);
}

void TShape::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        forgetBeneath();
    TControl::changeEvent(event);
}

void TShape::forgetBeneath()
{
    m_beneath = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

namespace {

// Two transforms put a widget's pixels on the same device pixels, up to a
// whole-pixel shift.
bool sameGrid(const QTransform &a, const QTransform &b)
{
    const auto fraction = [](qreal v) { return v - std::floor(v); };
    return a.m11() == b.m11() && a.m22() == b.m22() && a.m12() == 0 && a.m21() == 0 && b.m12() == 0 && b.m21() == 0
           && fraction(a.dx()) == fraction(b.dx()) && fraction(a.dy()) == fraction(b.dy());
}

}  // namespace

// A round dot leaves its corners to what lies beneath it: the panel and the
// wires that touch it. Rather than have Qt paint all of those again each
// time the dot changes colour, the dot keeps the device pixels it first
// finds beneath it in the window (Qt has painted them just before, while
// the dot is not yet opaque) and paints them back itself, pixel for pixel
// at any display scale; from then on it covers its whole rectangle.
void TShape::paintBeneath(QPainter &p)
{
    const QTransform toDevice = p.deviceTransform();
    const QRect onDevice = toDevice.mapRect(QRectF(rect())).toAlignedRect();
    if (!m_beneath.isNull()) {
        if (!sameGrid(toDevice, m_beneathGrid)) {
            // Another scale: take the pixels beneath at that scale next time.
            forgetBeneath();
            update();
            return;
        }
        p.save();
        p.setWorldTransform(toDevice.inverted() * p.worldTransform());
        p.drawImage(onDevice.topLeft(), m_beneath);
        p.restore();
        return;
    }
    QPaintDevice *target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    QBackingStore *store = window()->backingStore();
    if (!target || !store || target != store->paintDevice() || target->devType() != QInternal::Image)
        return;  // painted elsewhere (a picture of the page): Qt paints beneath it
    const QImage &window = *static_cast<const QImage *>(target);
    if (!window.rect().contains(onDevice))
        return;
    m_beneath = window.copy(onDevice);
    m_beneath.setDevicePixelRatio(1.0);
    m_beneathGrid = toDevice;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor pen = m_pen.resolve();
    // A shape one pixel wide or high is a wire: its pen fills it.
    if (width() <= 1 || height() <= 1) {
        PixelGrid(p).fill(p, rect(), pen);
        return;
    }
    const QBrush brush = m_brush.isNone() ? QBrush(Qt::NoBrush) : QBrush(m_brush.resolve());
    if (m_shape == stRectangle) {
        // Inside the outline as laid on the device pixels: nothing between.
        const PixelGrid grid(p);
        if (grid.snaps()) {
            const int n = grid.across();
            if (brush.style() != Qt::NoBrush)
                grid.fillDevice(p, grid.toDevice(rect()).adjusted(n, n, -n, -n), brush.color());
        } else {
            p.fillRect(rect().adjusted(1, 1, -1, -1), brush);
        }
        paintRectOutline(p, rect(), pen, dashesOf(m_penStyle));
        return;
    }
    // Round shapes are drawn smooth with a pen one logical pixel wide (it
    // grows with the display scale, like the wires), centred half a pixel
    // inside the edge so that all of it lies within the shape.
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pen, 1.0, styles[m_penStyle]));
    p.setBrush(brush);
    const QRectF inside = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const int side = qMin(width(), height());
    switch (m_shape) {
    case stRoundRect:
        p.drawRoundedRect(inside, side / 8.0, side / 8.0);
        break;
    case stCircle: {
        paintBeneath(p);
        const QRectF square((width() - side) / 2.0 + 0.5, (height() - side) / 2.0 + 0.5, side - 1, side - 1);
        p.drawEllipse(square);
        break;
    }
    case stEllipse:
    case stRectangle:
        p.drawEllipse(inside);
        break;
    }
}
