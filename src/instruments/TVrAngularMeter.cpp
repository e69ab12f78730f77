/*
 * Draws a needle meter in two layers: a cached picture of the dial, and a needle painted over it
 * at each paint event. Setters ignore unchanged values and otherwise choose the cheapest refresh:
 * the needle's rectangle, dialChanged() to drop the picture, or scaleChanged() to drop the
 * measured radius as well. The next paint event rebuilds what was dropped. Band, ticks, labels and
 * needle all turn values into directions through angleOf() and take their distance from
 * dialRadius(), which keeps them aligned.
 */
#include "TVrAngularMeter.h"

#include "FontTable.h"
#include "ValueText.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {
constexpr int BandWidth = 10;
constexpr int MinorTickLength = 4;
constexpr int LabelGap = 3;  // between the band and its labels
constexpr double DiscRadius = 6.0;
constexpr double DotRadius = 2.0;
constexpr double NeedleWidth = 2.0;

// The sine is negated because y grows downwards on the screen: 90 degrees with radius 10 lands 10
// pixels above the start.
QPointF onRay(const QPointF &from, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    return from + QPointF(std::cos(a) * radius, -std::sin(a) * radius);
}
}  // namespace

TVrAngularMeter::TVrAngularMeter(QWidget *parent) : TRangeControl(Graphic, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);  // until made transparent, its face covers it
    m_labelsFont = FontTable::defaultFont();
}

// Setting the position again clamps it to the new range: at 80, a maximum lowered to 50 moves it
// to 50 and emits Change. A value that stays put returns early there, yet its angle may differ, so
// the full repaint from scaleChanged() is needed too.
void TVrAngularMeter::rangeChanged()
{
    scaleChanged();
    setPosition(m_position);
}

void TVrAngularMeter::setPosition(double value)
{
    value = clamped(value);
    if (value == m_position)
        return;
    // Only the needle moves: repaint where it was and where it now stands.
    const QRect before = needleRect();
    m_position = value;
    // needleRect() follows m_position, so this second call gives the new place; the first had to
    // come before the assignment.
    update(QRegion(before) | needleRect());
    announceValueChange();
    emit Change(this);
}

void TVrAngularMeter::setAngle(int degrees)
{
    // This is half the sweep, so 180 already makes a full turn.
    degrees = qBound(1, degrees, 180);
    if (degrees == m_angle)
        return;
    m_angle = degrees;
    dialChanged();
}

void TVrAngularMeter::setAngleOffset(int degrees)
{
    if (degrees == m_angleOffset)
        return;
    m_angleOffset = degrees;
    dialChanged();
}

// The index is not checked and must be 0 to 2.
void TVrAngularMeter::setZone(int index, const TColor &color)
{
    if (color == m_zone[index])
        return;
    m_zone[index] = color;
    dialChanged();
}

void TVrAngularMeter::setColorZone1(const TColor &color) { setZone(0, color); }
void TVrAngularMeter::setColorZone2(const TColor &color) { setZone(1, color); }
void TVrAngularMeter::setColorZone3(const TColor &color) { setZone(2, color); }

void TVrAngularMeter::setPercent1(int percent)
{
    percent = qBound(0, percent, 100);
    if (percent == m_percent1)
        return;
    m_percent1 = percent;
    // Percent1 takes precedence: with 60 and 20, raising it to 90 cuts Percent2 to 10. Lowering it
    // again does not bring the 20 back.
    m_percent2 = qMin(m_percent2, 100 - m_percent1);
    dialChanged();
}

void TVrAngularMeter::setPercent2(int percent)
{
    // The limit depends on the current Percent1, so the order of the two setters matters: while
    // Percent1 is 60, asking for 50 here gives 40.
    percent = qBound(0, percent, 100 - m_percent1);
    if (percent == m_percent2)
        return;
    m_percent2 = percent;
    dialChanged();
}

void TVrAngularMeter::setCenterDotColor(const TColor &color)
{
    if (color == m_centerDot)
        return;
    m_centerDot = color;
    update(needleRect());  // drawn over the dial, not part of it
}

void TVrAngularMeter::setNeedleColor(const TColor &color)
{
    if (color == m_needle)
        return;
    m_needle = color;
    update(needleRect());  // drawn over the dial, not part of it
}

void TVrAngularMeter::setTickColor(const TColor &color)
{
    if (color == m_tick)
        return;
    m_tick = color;
    dialChanged();
}

void TVrAngularMeter::setLabelsFontName(const QString &name)
{
    // The face is changed on a copy so that the result can be compared with the font in use.
    QFont font = m_labelsFont;
    FontTable::setFace(font, name);
    if (font == m_labelsFont)
        return;
    m_labelsFont = font;
    scaleChanged();
}

void TVrAngularMeter::setLabelsFontHeight(int height)
{
    // The sign is dropped, so -13 and 13 both mean 13 pixels, and 0 becomes 1; the getter reports
    // the height as negative.
    const int pixels = qMax(1, qAbs(height));
    if (pixels == m_labelsFont.pixelSize())
        return;
    m_labelsFont.setPixelSize(pixels);
    scaleChanged();
}

void TVrAngularMeter::setLabelsFontColor(const TColor &color)
{
    if (color == m_labelsColor)
        return;
    m_labelsColor = color;
    dialChanged();
}

void TVrAngularMeter::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    dialChanged();
}

void TVrAngularMeter::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    // A transparent control shows what lies beneath: that must repaint with it.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    dialChanged();
}

double TVrAngularMeter::needleAngle(double value, double min, double max, int angle, int angleOffset)
{
    // An empty range would divide by zero, so the needle then rests at the start of the scale. For
    // -5..5 with angle 90 and offset 180, the value 0 gives 0.5 and so 180 - 90 = 90, straight up.
    const double fraction = max == min ? 0.0 : (qBound(min, value, max) - min) / (max - min);
    return angleOffset - fraction * 2.0 * angle;
}

double TVrAngularMeter::angleOf(double value) const
{
    return needleAngle(value, minValue(), maxValue(), m_angle, m_angleOffset);
}

double TVrAngularMeter::needleAngle() const { return angleOf(m_position); }

QPointF TVrAngularMeter::pivot() const { return QPointF(width() / 2.0, height() / 2.0); }

// Measuring the labels is the dearest part of placing the needle, so the
// radius is kept until the size, the labels or their separator change.
double TVrAngularMeter::dialRadius() const
{
    const QChar separator = ValueText::decimalSeparator();
    if (m_radiusSize != size() || m_radiusSeparator != separator) {
        m_radius = measureDialRadius();
        m_radiusSize = size();
        m_radiusSeparator = separator;
    }
    return m_radius;
}

// As large as the control allows with the labels still inside it.
double TVrAngularMeter::measureDialRadius() const
{
    const QFontMetrics fm(m_labelsFont);
    int labelWidth = 0;
    for (const QString &text : labelTexts())
        labelWidth = qMax(labelWidth, fm.horizontalAdvance(text));
    // The widest label is reserved on each side and one line of text above. At 277 x 241 with
    // labels 30 wide and 14 high, this gives 104.5 across and 102.5 up, so the radius is 102.5.
    const double across = width() / 2.0 - labelWidth - LabelGap - 1;
    const double up = height() / 2.0 - fm.height() - LabelGap - 1;
    // The floor keeps the band's inner radius at 1 or more on a tiny control, even if the labels
    // no longer fit.
    return qMax(double(BandWidth + 1), qMin(across, up));
}

QStringList TVrAngularMeter::labelTexts() const
{
    QStringList texts;
    for (int i = 0; i < MajorTicks; ++i) {
        const double value = minValue() + double(maxValue() - minValue()) * i / (MajorTicks - 1);
        texts << ValueText::scaleLabel(value);
    }
    return texts;
}

QSize TVrAngularMeter::sizeHint() const { return QSize(277, 241); }

void TVrAngularMeter::dialChanged()
{
    // A null picture is the sign paintEvent() looks for. Nothing is drawn here, so several
    // settings changed in a row cost one redraw.
    m_dial = QPixmap();
    update();
}

void TVrAngularMeter::scaleChanged()
{
    // A default QSize is invalid and equals no widget's size, which forces dialRadius() to measure
    // again.
    m_radiusSize = QSize();
    dialChanged();
}

void TVrAngularMeter::changeEvent(QEvent *event)
{
    // Only the caption and face depend on the control's own font and palette; the labels have
    // their own font, so the radius stays good.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        dialChanged();
    TControl::changeEvent(event);
}

// Everything but the needle: the band, ticks, labels and caption. Drawing them
// is most of the cost of a repaint, and a moving needle changes none of them.
QPixmap TVrAngularMeter::paintDial() const
{
    const qreal ratio = devicePixelRatioF();
    // The picture is allocated in device pixels, and the ratio set on it lets the painting code
    // keep using widget coordinates: 200 x 100 at ratio 1.5 is stored as 300 x 150.
    QPixmap dial(size() * ratio);
    dial.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, so it must be filled even when transparent.
    dial.fill(m_transparent ? QColor(Qt::transparent) : faceColor());
    QPainter p(&dial);
    p.setRenderHint(QPainter::Antialiasing);
    paintBand(p);
    paintTicks(p);
    paintLabels(p);
    paintCaption(p);
    return dial;
}

void TVrAngularMeter::paintEvent(QPaintEvent *event)
{
    // The dial is drawn again only when it changed: a setting, the size, the
    // font, the palette or the decimal separator of its labels.
    const QChar separator = ValueText::decimalSeparator();
    if (m_dial.isNull() || m_dial.deviceIndependentSize() != QSizeF(size()) || m_dialSeparator != separator) {
        m_dial = paintDial();
        m_dialSeparator = separator;
    }
    QPainter p(this);
    // Copied piece by piece: a needle's move exposes two thin strips, and
    // copying the whole dial for them would cost more than the rest of the event.
    const qreal ratio = m_dial.devicePixelRatio();
    for (const QRect &r : event->region())
        p.drawPixmap(r.topLeft(), m_dial, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    p.setRenderHint(QPainter::Antialiasing);
    // The needle goes on last, over the dial pixels just restored, and is clipped to the exposed
    // region.
    paintNeedle(p);
}

void TVrAngularMeter::paintBand(QPainter &p) const
{
    const double outer = dialRadius();
    const double inner = outer - BandWidth;
    const QPointF c = pivot();
    const QRectF outerRect(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerRect(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    const double span = maxValue() - minValue();
    // Zone i runs from bounds[i] to bounds[i + 1]: 0..100 with 60 and 20 gives 0, 60, 80, 100.
    const double bounds[4] = {double(minValue()), minValue() + span * m_percent1 / 100.0,
                              minValue() + span * (m_percent1 + m_percent2) / 100.0, double(maxValue())};
    p.setPen(Qt::NoPen);
    for (int zone = 0; zone < 3; ++zone) {
        // A zone of no width, such as the third when the percentages add up to 100, is skipped.
        if (bounds[zone + 1] <= bounds[zone])
            continue;
        const double from = angleOf(bounds[zone]);
        const double to = angleOf(bounds[zone + 1]);
        QPainterPath band;
        band.arcMoveTo(outerRect, from);
        band.arcTo(outerRect, from, to - from);
        // The path follows the outer edge clockwise, then returns along the inner edge with the
        // opposite sweep, which encloses a piece of the ring.
        band.arcTo(innerRect, to, from - to);
        band.closeSubpath();
        p.fillPath(band, m_zone[zone].resolve());
    }
}

void TVrAngularMeter::paintTicks(QPainter &p) const
{
    const double outer = dialRadius();
    const QPointF c = pivot();
    p.setPen(QPen(m_tick.resolve(), 1.0));
    // Ten intervals of ten steps make 100 steps, hence 101 ticks with both ends drawn; each tenth
    // one crosses the whole band.
    const int steps = (MajorTicks - 1) * MinorSteps;
    for (int i = 0; i <= steps; ++i) {
        const double a = angleOf(minValue() + double(maxValue() - minValue()) * i / steps);
        const double length = i % MinorSteps == 0 ? BandWidth : MinorTickLength;
        p.drawLine(onRay(c, a, outer - length), onRay(c, a, outer));
    }
}

void TVrAngularMeter::paintLabels(QPainter &p) const
{
    const double outer = dialRadius() + LabelGap;
    const QPointF c = pivot();
    const QFontMetrics fm(m_labelsFont);
    p.setFont(m_labelsFont);
    p.setPen(m_labelsColor.resolve());
    const QStringList texts = labelTexts();
    for (int i = 0; i < texts.size(); ++i) {
        const double a = angleOf(minValue() + double(maxValue() - minValue()) * i / (MajorTicks - 1));
        // The label's box touches the circle on the side facing the pivot.
        const QPointF anchor = onRay(c, a, outer);
        const QSizeF size(fm.horizontalAdvance(texts[i]), fm.height());
        // The box is shifted by half its size along the ray: at 90 degrees it moves up half its
        // height and stands on the anchor, at 180 it moves left half its width and ends there.
        const QPointF centre = anchor
                               + QPointF(std::cos(qDegreesToRadians(a)) * size.width() / 2,
                                         -std::sin(qDegreesToRadians(a)) * size.height() / 2);
        const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
        p.drawText(box, Qt::AlignCenter, texts[i]);
    }
}

void TVrAngularMeter::paintCaption(QPainter &p) const
{
    p.setFont(font());
    p.setPen(textColor());
    const QFontMetrics fm(font());
    const QRectF line(0, pivot().y() + DiscRadius + 2, width(), fm.height());
    p.drawText(line, Qt::AlignHCenter | Qt::AlignTop, m_caption);
}

// What the needle and its disc cover, antialiased edges and round cap included.
QRect TVrAngularMeter::needleRect() const
{
    const QPointF c = pivot();
    // The tip must match the line drawn in paintNeedle(); a longer needle there would leave traces
    // when it moves.
    const QPointF tip = onRay(c, needleAngle(), dialRadius() - 2);
    const double margin = std::max(DiscRadius, NeedleWidth) + 2;
    // The tip may lie left of or above the pivot, giving a negative width or height, so the
    // rectangle is normalized before the margin is added.
    return QRectF(c, tip).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void TVrAngularMeter::paintNeedle(QPainter &p) const
{
    const QPointF c = pivot();
    const QColor needle = m_needle.resolve();
    QPen pen(needle, NeedleWidth);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(c, onRay(c, needleAngle(), dialRadius() - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(needle);
    p.drawEllipse(c, DiscRadius, DiscRadius);
    // The dot is drawn after the disc, which would otherwise hide it.
    p.setBrush(m_centerDot.resolve());
    p.drawEllipse(c, DotRadius, DotRadius);
}
