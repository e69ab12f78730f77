/*
 * Draws a mark into a transparent pixmap on first use and again when the pixel ratio changes, then
 * copies it with its corner rounded to a device pixel: at ratio 2, 10.3 becomes 21 / 2 = 10.5.
 */
#include "Stamp.h"

#include <QPainter>

#include <cmath>
#include <utility>

Stamp::Stamp(double radius, std::function<void(QPainter &painter, const QPointF &centre)> draw)
    : m_radius(std::ceil(radius) + 1), m_draw(std::move(draw))
{}

void Stamp::put(QPainter &painter, const QPointF &centre, qreal ratio) const
{
    if (ratio != m_ratio) {
        m_ratio = ratio;
        m_made = QPixmap(QSize(int(2 * m_radius), int(2 * m_radius)) * ratio);
        m_made.setDevicePixelRatio(ratio);
        m_made.fill(Qt::transparent);
        QPainter drawing(&m_made);
        drawing.setRenderHint(QPainter::Antialiasing);
        m_draw(drawing, QPointF(m_radius, m_radius));
    }
    const QPointF corner = centre - QPointF(m_radius, m_radius);
    painter.drawPixmap(QPointF(std::round(corner.x() * ratio) / ratio, std::round(corner.y() * ratio) / ratio), m_made);
}
