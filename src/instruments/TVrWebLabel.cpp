/*
 * Parses the short comma-separated texts that describe a link's fonts and outline, paints the
 * caption with them, and opens the link on a click. Entering and leaving only flip m_inside, from
 * which paintEvent picks font, colour and background. A click needs a press remembered in
 * m_pressed and a release inside the control, and ends in open.
 */
#include "TVrWebLabel.h"

#include "FontTable.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <utility>

namespace {

QStringList fields(const QString &text)
{
    // Only commas separate, so "Bold Underline" stays one field; empty fields are kept, which
    // holds the later ones in place.
    QStringList parts = text.split(QLatin1Char(','));
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

constexpr int TextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

TLinkFont::TLinkFont(const QString &text)
{
    // Missing fields come back empty: "Arial, -13" gives height -13, no style words, and leaves
    // the colour at clWindowText. A height that isn't a number becomes 0.
    const QStringList f = fields(text);
    name = f.value(0);
    height = f.value(1).toInt();
    style = f.value(2);
    if (f.size() > 3)
        color = TColor(f.value(3));
}

QString TLinkFont::toString() const
{
    return QStringList{name, QString::number(height), style, color.name()}.join(QLatin1String(", "));
}

QFont TLinkFont::toFont(const QFont &base) const
{
    QFont f = base;
    if (!name.isEmpty())
        FontTable::setFace(f, name);
    // The sign is dropped: -13 and 13 both give 13 pixels. Zero is skipped, leaving the base
    // font's size.
    if (height != 0)
        f.setPixelSize(qAbs(height));
    FontTable::setStyle(f, style);
    return f;
}

bool TLinkFont::operator==(const TLinkFont &o) const
{
    return name == o.name && height == o.height && style == o.style && color == o.color;
}

TTextOutline::TTextOutline(const QString &text)
{
    const QStringList f = fields(text);
    // A negative or unreadable width becomes 0, which draws no ring.
    width = qMax(0, f.value(0).toInt());
    if (f.size() > 1)
        color = TColor(f.value(1));
}

QString TTextOutline::toString() const { return QString::number(width) + QLatin1String(", ") + color.name(); }

TVrWebLabel::TVrWebLabel(QWidget *parent) : TControl(Graphic, parent) { setCursor(Qt::PointingHandCursor); }

void TVrWebLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void TVrWebLabel::setFontEnter(const TLinkFont &font)
{
    if (font == m_fontEnter)
        return;
    m_fontEnter = font;
    update();
}

void TVrWebLabel::setFontLeave(const TLinkFont &font)
{
    if (font == m_fontLeave)
        return;
    m_fontLeave = font;
    update();
}

void TVrWebLabel::setColorEnter(const TColor &color)
{
    if (color == m_colorEnter)
        return;
    m_colorEnter = color;
    update();
}

void TVrWebLabel::setColorLeave(const TColor &color)
{
    if (color == m_colorLeave)
        return;
    m_colorLeave = color;
    update();
}

void TVrWebLabel::setTextOutline(const TTextOutline &outline)
{
    if (outline == m_outline)
        return;
    m_outline = outline;
    update();
}

QSize TVrWebLabel::sizeHint() const
{
    // Measured in the resting font alone and on one line, so hovering doesn't change the hint;
    // painting may still wrap the caption in a narrower place.
    return QFontMetrics(m_fontLeave.toFont(font())).size(Qt::TextSingleLine, m_caption);
}

void TVrWebLabel::setPointerInside(bool inside)
{
    if (inside == m_inside)
        return;
    m_inside = inside;
    update();
}

void TVrWebLabel::enterEvent(QEnterEvent *event)
{
    setPointerInside(true);
    TControl::enterEvent(event);
}

void TVrWebLabel::leaveEvent(QEvent *event)
{
    setPointerInside(false);
    TControl::leaveEvent(event);
}

void TVrWebLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    event->accept();
}

// Only a left click that starts and ends on the link opens it. Whether the
// shell finds a program for the target is the shell's business: the link
// says nothing and stays ready for the next click.
void TVrWebLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    // Reads and clears the press in one step, so a release outside the link leaves nothing behind
    // for a later one.
    const bool pressedHere = std::exchange(m_pressed, false);
    if (!pressedHere || !rect().contains(event->position().toPoint()))
        return;
    update();
    open();
}

void TVrWebLabel::open() const { QDesktopServices::openUrl(QUrl(m_url)); }

void TVrWebLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const TColor &background = m_inside ? m_colorEnter : m_colorLeave;
    if (!background.isNone())
        p.fillRect(rect(), background.resolve());
    const TLinkFont &look = m_inside ? m_fontEnter : m_fontLeave;
    p.setFont(look.toFont(font()));
    const int w = m_outline.width;
    if (w > 0 && !m_outline.color.isNone()) {
        // The ring is the caption drawn at every offset but the centre: width 1 makes 8 copies,
        // width 2 makes 24. The real text comes last and covers the middle.
        p.setPen(m_outline.color.resolve());
        for (int dy = -w; dy <= w; ++dy)
            for (int dx = -w; dx <= w; ++dx)
                if (dx != 0 || dy != 0)
                    p.drawText(rect().translated(dx, dy), TextFlags, m_caption);
    }
    p.setPen(look.color.resolve());
    p.drawText(rect(), TextFlags, m_caption);
}
