#include "TVrCounter.h"

#include "PixelGrid.h"

#include <QPainter>

#include <array>

namespace {

// Segments a..g of each digit, as bits 0..6.
constexpr unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// Black round each digit in its cell, across and along, in form pixels, and
// the strokes' breadth: read from the back of a classroom, the digits are
// as tall as the control allows, their strokes as broad as the captions'
// bold ones, lime on black.
constexpr int kMarginX = 2;
constexpr int kMarginY = 2;
constexpr int kStroke = 3;

// The seven segments of a digit whose outer edges are |x0| and |x1|
// across, |top| and |bottom| along (the right and bottom ones excluded),
// strokes |t| broad; neighbouring segments meet at the corners.
std::array<QRect, 7> segmentsOf(int x0, int x1, int top, int bottom, int t)
{
    const int half = t / 2;
    const int middle = top + (bottom - top - t) / 2;
    return {
        QRect(QPoint(x0 + half, top), QPoint(x1 - half - 1, top + t - 1)),        // a: top
        QRect(QPoint(x1 - t, top + half), QPoint(x1 - 1, middle + half - 1)),     // b: upper right
        QRect(QPoint(x1 - t, middle + t), QPoint(x1 - 1, bottom - half - 1)),     // c: lower right
        QRect(QPoint(x0 + half, bottom - t), QPoint(x1 - half - 1, bottom - 1)),  // d: bottom
        QRect(QPoint(x0, middle + t), QPoint(x0 + t - 1, bottom - half - 1)),     // e: lower left
        QRect(QPoint(x0, top + half), QPoint(x0 + t - 1, middle + half - 1)),     // f: upper left
        QRect(QPoint(x0 + half, middle), QPoint(x1 - half - 1, middle + t - 1)),  // g: middle
    };
}

// Where the digits stand in a strip, in form or device pixels: each digit
// |width| broad, the margin at each end |marginX|, the digits spread evenly
// between (in form pixels, one to a cell).
class DigitLayout
{
public:
    DigitLayout(const QRect &strip, int count, int marginX, int marginY, int width, int stroke)
        : m_strip(strip), m_count(count), m_marginX(marginX), m_marginY(marginY), m_width(width), m_stroke(stroke),
          m_pitch(count > 1 ? double(strip.width() - 2 * marginX - width) / (count - 1) : 0)
    {}

    std::array<QRect, 7> segments(int index) const
    {
        const int x0 = m_strip.left() + m_marginX + qRound(index * m_pitch);
        const int x1 = m_count > 1 ? x0 + m_width : m_strip.right() + 1 - m_marginX;
        return segmentsOf(x0, x1, m_strip.top() + m_marginY, m_strip.bottom() + 1 - m_marginY, m_stroke);
    }

private:
    QRect m_strip;
    int m_count, m_marginX, m_marginY, m_width, m_stroke;
    double m_pitch;
};

DigitLayout inFormPixels(const QRect &strip, int count)
{
    return DigitLayout(strip, count, kMarginX, kMarginY, TVrCounter::DigitWidth - 2 * kMarginX, kStroke);
}

// The same digits laid out on the device pixels, for a grid that is not a
// whole number of device pixels per form pixel: the strokes all equally
// broad (rounded, never thinner than a line), the margins rounded the same
// way, the digits spread evenly, so that no stroke is thinner than another
// and their edges are straight.
DigitLayout onDevice(const PixelGrid &grid, const QRect &strip, int count)
{
    const auto scaled = [&grid](int formPixels) { return qMax(grid.across(), qRound(formPixels * grid.scale())); };
    return DigitLayout(strip, count, scaled(kMarginX), scaled(kMarginY),
                       qRound((TVrCounter::DigitWidth - 2 * kMarginX) * grid.scale()),
                       qMax(kStroke * grid.across(), qRound(kStroke * grid.scale())));
}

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
    const QColor on = clLime.resolve();
    if (grid.snaps()) {
        const QRect device = grid.toDevice(strip);
        grid.fillDevice(p, device, Qt::black);
        const DigitLayout digits = onDevice(grid, device, int(text.size()));
        for (int i = 0; i < text.size(); ++i)
            for (int s = 0; s < 7; ++s)
                if (kSegments[text.at(i).digitValue()] & (1u << s))
                    grid.fillDevice(p, digits.segments(i)[std::size_t(s)], on);
        return;
    }
    p.fillRect(strip, Qt::black);
    const DigitLayout digits = inFormPixels(strip, int(text.size()));
    for (int i = 0; i < text.size(); ++i)
        for (int s = 0; s < 7; ++s)
            if (kSegments[text.at(i).digitValue()] & (1u << s))
                p.fillRect(digits.segments(i)[std::size_t(s)], on);
}
