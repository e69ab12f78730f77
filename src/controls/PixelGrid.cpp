#include "PixelGrid.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

bool whole(qreal v) { return std::abs(v - std::round(v)) < 1e-9; }

}  // namespace

PixelGrid::PixelGrid(const QPainter &p) : m_toDevice(p.deviceTransform())
{
    const bool plain = m_toDevice.type() <= QTransform::TxScale && m_toDevice.m11() > 0 && m_toDevice.m22() > 0;
    m_snaps =
        plain
        && !(whole(m_toDevice.m11()) && whole(m_toDevice.m22()) && whole(m_toDevice.dx()) && whole(m_toDevice.dy()));
    // A control's painter paints on the control (Qt redirects it to the
    // window): its size in form pixels is the device's.
    const QPaintDevice *device = p.device();
    const bool control = device && device->devType() == QInternal::Widget;
    // A line is as many whole device pixels as every form pixel holds.
    const auto line = [](qreal scale) { return qMax(1, int(std::floor(scale + 1e-9))); };
    m_x = {m_toDevice.m11(), m_toDevice.dx(), control ? device->width() : 0, line(m_toDevice.m11())};
    m_y = {m_toDevice.m22(), m_toDevice.dy(), control ? device->height() : 0, line(m_toDevice.m22())};
}

// A form edge on the device pixels: counted in lines from the control's
// nearer edge within the band, else rounded from its place: the window's
// clip rounds the control's edges so.
int PixelGrid::Axis::place(int formEdge) const
{
    const int start = nearest(0);
    if (length > 0) {
        const bool nearStart = formEdge <= length - formEdge;
        if (nearStart && formEdge <= EdgeBand)
            return start + formEdge * line;
        if (!nearStart && length - formEdge <= EdgeBand)
            return nearest(length) - (length - formEdge) * line;
    }
    return nearest(formEdge);
}

void PixelGrid::Axis::side(int from, int length, int &start, int &size) const
{
    start = place(from);
    const int end = place(from + length);
    size = length <= 2 ? length * line : end - start;
}

int PixelGrid::across(int formPixels) const
{
    return qMax(1, m_snaps ? formPixels * m_x.line : qRound(formPixels * std::abs(m_toDevice.m11())));
}

QRect PixelGrid::toDevice(const QRect &r) const
{
    if (!m_snaps)
        return m_toDevice.mapRect(r);
    int x, w, y, h;
    m_x.side(r.x(), r.width(), x, w);
    m_y.side(r.y(), r.height(), y, h);
    return QRect(x, y, qMax(w, 0), qMax(h, 0));
}

QRect PixelGrid::clipped(const QRect &r) const
{
    if (!m_snaps)
        return m_toDevice.mapRect(r);
    return QRect(QPoint(m_x.nearest(r.left()), m_y.nearest(r.top())),
                 QPoint(m_x.nearest(r.right() + 1) - 1, m_y.nearest(r.bottom() + 1) - 1));
}

void PixelGrid::fill(QPainter &p, const QRect &r, const QColor &color) const
{
    if (!m_snaps || r.isEmpty()) {
        p.fillRect(r, color);
        return;
    }
    fillDevice(p, toDevice(r), color);
}

void PixelGrid::fillDevice(QPainter &p, const QRect &deviceRect, const QColor &color) const
{
    // Back through the painter's own transform: the edges land on whole
    // device pixels, which the raster engine fills exactly.
    p.fillRect(m_toDevice.inverted().mapRect(QRectF(deviceRect)), color);
}
