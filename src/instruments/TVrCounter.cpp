#include "TVrCounter.h"

#include "PixelGrid.h"

#include <QPainter>

namespace {

// Segments a..g of each digit, as bits 0..6.
constexpr unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// Two-pixel strokes in a 9 x 13 cell, a one-pixel gap on either side.
void paintDigit(QPainter &p, const QRect &cell, int digit, const QColor &on)
{
    static const QRect segment[7] = {
        QRect(2, 0, 5, 2),   // a: top
        QRect(6, 1, 2, 5),   // b: upper right
        QRect(6, 7, 2, 5),   // c: lower right
        QRect(2, 11, 5, 2),  // d: bottom
        QRect(1, 7, 2, 5),   // e: lower left
        QRect(1, 1, 2, 5),   // f: upper left
        QRect(2, 5, 5, 2),   // g: middle
    };
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1u << s))
            p.fillRect(segment[s].translated(cell.topLeft()), on);
}

// The same digits laid out on the device pixels, for a grid that is not a
// whole number of device pixels per form pixel: the strokes all equally
// broad (two form pixels, rounded), the gap at each end of the strip as
// broad as a line, the digits spread evenly between, so that no stroke is
// thinner than another nor than the captions' strokes, and their edges are
// straight.
class DeviceDigits
{
public:
    DeviceDigits(const PixelGrid &grid, const QRect &strip, int count)
        : m_grid(grid), m_strip(strip), m_count(count), m_gap(grid.across()),
          m_stroke(qMax(2 * grid.across(), qRound(2 * grid.scale()))),
          m_width(qRound((TVrCounter::DigitWidth - 2) * grid.scale())),
          m_pitch(count > 1 ? double(strip.width() - 2 * m_gap - m_width) / (count - 1) : 0)
    {}

    void paint(QPainter &p, int index, int digit, const QColor &on) const
    {
        const int x0 = m_strip.left() + m_gap + qRound(index * m_pitch);
        const int x1 = m_count > 1 ? x0 + m_width : m_strip.right() + 1 - m_gap;
        const int top = m_strip.top(), bottom = m_strip.bottom() + 1, t = m_stroke, half = t / 2;
        const int middle = top + (m_strip.height() - t) / 2;
        const QRect segment[7] = {
            QRect(QPoint(x0 + half, top), QPoint(x1 - half - 1, top + t - 1)),        // a
            QRect(QPoint(x1 - t, top + half), QPoint(x1 - 1, middle + half - 1)),     // b
            QRect(QPoint(x1 - t, middle + t), QPoint(x1 - 1, bottom - half - 1)),     // c
            QRect(QPoint(x0 + half, bottom - t), QPoint(x1 - half - 1, bottom - 1)),  // d
            QRect(QPoint(x0, middle + t), QPoint(x0 + t - 1, bottom - half - 1)),     // e
            QRect(QPoint(x0, top + half), QPoint(x0 + t - 1, middle + half - 1)),     // f
            QRect(QPoint(x0 + half, middle), QPoint(x1 - half - 1, middle + t - 1)),  // g
        };
        for (int s = 0; s < 7; ++s)
            if (kSegments[digit] & (1u << s))
                m_grid.fillDevice(p, segment[s], on);
    }

private:
    const PixelGrid &m_grid;
    QRect m_strip;  // device pixels
    int m_count;
    int m_gap;     // black at each end of the strip
    int m_stroke;  // across every segment
    int m_width;   // a digit, from its left stroke's left edge to its right one's right edge
    double m_pitch;
};

}  // namespace

TVrCounter::TVrCounter(QWidget *parent) : TControl(Graphic, parent)
{
    // Every pixel is painted, transparent or not: a new value repaints the
    // counter alone, never what lies beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TVrCounter::setValue(int value)
{
    value = qMax(0, value);
    if (value == m_value)
        return;
    const QString before = shownText();
    m_value = value;
    update(stripRect());
    announceTextChange(before);
}

void TVrCounter::setDigits(int digits)
{
    digits = qBound(1, digits, 10);
    if (digits == m_digits)
        return;
    m_digits = digits;
    update();
}

void TVrCounter::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

QString TVrCounter::shownText() const
{
    return QString::number(m_value).rightJustified(m_digits, QLatin1Char('0'), true);
}

QRect TVrCounter::stripRect() const
{
    const QSize strip(m_digits * DigitWidth, DigitHeight);
    return QRect(QPoint((width() - strip.width()) / 2, (height() - strip.height()) / 2), strip);
}

QSize TVrCounter::sizeHint() const { return QSize(m_digits * DigitWidth, DigitHeight); }

void TVrCounter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Transparent, it shows its parent's colour around the digits; nothing
    // else lies beneath a counter on the pages.
    const QWidget *under = m_transparent && parentWidget() ? parentWidget() : this;
    p.fillRect(rect(), under->palette().color(QPalette::Window));
    const QRect strip = stripRect();
    const QString text = shownText();
    const PixelGrid grid(p);
    if (grid.snaps()) {
        const QRect onDevice = grid.toDevice(strip);
        grid.fillDevice(p, onDevice, Qt::black);
        const DeviceDigits digits(grid, onDevice, int(text.size()));
        for (int i = 0; i < text.size(); ++i)
            digits.paint(p, i, text.at(i).digitValue(), clLime.resolve());
        return;
    }
    p.fillRect(strip, Qt::black);
    for (int i = 0; i < text.size(); ++i) {
        const QRect cell(strip.left() + i * DigitWidth, strip.top(), DigitWidth, DigitHeight);
        paintDigit(p, cell, text.at(i).digitValue(), clLime.resolve());
    }
}
