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
    const PixelGrid grid(p);  // every stroke as broad as the others
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1u << s))
            grid.fill(p, segment[s].translated(cell.topLeft()), on);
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
    p.fillRect(strip, Qt::black);
    const QString text = shownText();
    for (int i = 0; i < text.size(); ++i) {
        const QRect cell(strip.left() + i * DigitWidth, strip.top(), DigitWidth, DigitHeight);
        paintDigit(p, cell, text.at(i).digitValue(), clLime.resolve());
    }
}
