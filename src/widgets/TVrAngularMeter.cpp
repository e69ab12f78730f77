/*
 * Draws a needle gauge: a three-coloured band with ticks and labels, a caption and a needle for
 * the current position. Values become angles in needleAngle(), which the band, ticks, labels and
 * needle all reach through angleOf(), so they stay aligned. They also share pivot() and
 * dialRadius(), worked out afresh from the control's size and label font. Setters store and
 * request a repaint; the two range setters also pass the position through setPosition() again,
 * which may emit Change.
 */
#include "TVrAngularMeter.h"

#include "Accessibility.h"
#include "ValueText.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {
constexpr int BandWidth = 10;
constexpr int MinorTickLength = 4;
constexpr int LabelGap = 3;     // between the band and its labels
constexpr double DiscRadius = 6.0;
constexpr double DotRadius = 2.0;
constexpr double NeedleWidth = 2.0;

// Angles run counter-clockwise from three o'clock. The sine is negated because y grows downwards:
// 90 degrees gives a point straight above |from|.
QPointF onRay(const QPointF &from, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    return from + QPointF(std::cos(a) * radius, -std::sin(a) * radius);
}
} // namespace

TVrAngularMeter::TVrAngularMeter(QWidget *parent) : TControl(Graphic, parent)
{
    m_labelsFont = formFont(QStringLiteral("MS Sans Serif"), -11);
}

void TVrAngularMeter::setMinValue(int value)
{
    m_min = value;
    // The newest limit wins and pushes the other: with a range of 0 to 10, a minimum of 20 makes
    // both 20. qBound() in setPosition() relies on this order.
    if (m_max < m_min)
        m_max = m_min;
    update();
    // Brings the old position into the new range, with a Change signal if that moves it.
    setPosition(m_position);
}

void TVrAngularMeter::setMaxValue(int value)
{
    m_max = value;
    if (m_min > m_max)
        m_min = m_max;
    update();
    setPosition(m_position);
}

void TVrAngularMeter::setPosition(double value)
{
    value = qBound(double(m_min), value, double(m_max));
    // A value that is unchanged after bounding causes no repaint, notification or signal.
    if (value == m_position)
        return;
    // Stored before the notifications, so a handler that reads the position gets the new one.
    m_position = value;
    update();
    Accessibility::valueChanged(this);
    emit Change(this);
}

void TVrAngularMeter::setAngle(int degrees)
{
    // This is half the sweep: needleAngle() doubles it, so 180 makes a full turn.
    m_angle = qBound(1, degrees, 180);
    update();
}

void TVrAngularMeter::setAngleOffset(int degrees)
{
    m_angleOffset = degrees;
    update();
}

void TVrAngularMeter::setZone(int index, const TColor &color)
{
    // The index is not checked here; the callers pass 0 to 2.
    m_zone[index] = color;
    update();
}

void TVrAngularMeter::setColorZone1(const TColor &color) { setZone(0, color); }
void TVrAngularMeter::setColorZone2(const TColor &color) { setZone(1, color); }
void TVrAngularMeter::setColorZone3(const TColor &color) { setZone(2, color); }

void TVrAngularMeter::setPercent1(int percent)
{
    m_percent1 = qBound(0, percent, 100);
    // The first zone takes precedence and the third gets what is left. With 60 and 30, raising the
    // first to 80 cuts the second to 20; lowering the first again does not restore it.
    m_percent2 = qMin(m_percent2, 100 - m_percent1);
    update();
}

void TVrAngularMeter::setPercent2(int percent)
{
    m_percent2 = qBound(0, percent, 100 - m_percent1);
    update();
}

void TVrAngularMeter::setCenterDotColor(const TColor &color)
{
    m_centerDot = color;
    update();
}

void TVrAngularMeter::setNeedleColor(const TColor &color)
{
    m_needle = color;
    update();
}

void TVrAngularMeter::setTickColor(const TColor &color)
{
    m_tick = color;
    update();
}

void TVrAngularMeter::setLabelsFontName(const QString &name)
{
    m_labelsFont.setFamilies({name});
    update();
}

void TVrAngularMeter::setLabelsFontHeight(int height)
{
    // A pixel size must be above zero, so 0 becomes 1, while -11 gives 11.
    m_labelsFont.setPixelSize(qMax(1, qAbs(height)));
    update();
}

void TVrAngularMeter::setLabelsFontColor(const TColor &color)
{
    m_labelsColor = color;
    update();
}

void TVrAngularMeter::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TVrAngularMeter::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

double TVrAngularMeter::needleAngle(double value, double min, double max, int angle, int angleOffset)
{
    // An empty range would divide by zero, so it puts the needle at the start of the scale.
    const double fraction = max == min ? 0.0 : (qBound(min, value, max) - min) / (max - min);
    // The angle falls as the value rises, which turns the needle clockwise. For a range of 0 to
    // 10, an angle of 60 and an offset of 150, the value 0 gives 150, 5 gives 90 (straight up) and
    // 10 gives 30.
    return angleOffset - fraction * 2.0 * angle;
}

double TVrAngularMeter::angleOf(double value) const
{
    return needleAngle(value, m_min, m_max, m_angle, m_angleOffset);
}

double TVrAngularMeter::needleAngle() const
{
    return angleOf(m_position);
}

QPointF TVrAngularMeter::pivot() const
{
    return QPointF(width() / 2.0, height() / 2.0);
}

// As large as the control allows with the labels still inside it.
double TVrAngularMeter::dialRadius() const
{
    const QFontMetrics fm(m_labelsFont);
    int labelWidth = 0;
    for (const QString &text : labelTexts())
        labelWidth = qMax(labelWidth, fm.horizontalAdvance(text));
    // Room is kept for the widest label at the side and one label's height above. In a control of
    // 277 by 241 with labels 30 by 13, this gives 104.5 across and 103.5 up, so the radius is
    // 103.5.
    const double across = width() / 2.0 - labelWidth - LabelGap - 1;
    const double up = height() / 2.0 - fm.height() - LabelGap - 1;
    // The lower limit of 11 keeps the band's inner radius at 1 or more in a tiny control.
    return qMax(double(BandWidth + 1), qMin(across, up));
}

QStringList TVrAngularMeter::labelTexts() const
{
    QStringList texts;
    for (int i = 0; i < MajorTicks; ++i) {
        const double value = m_min + double(m_max - m_min) * i / (MajorTicks - 1);
        // A label that rounds to zero shows no sign.
        const double shown = std::fabs(value) < 0.005 ? 0.0 : value;
        // QString::number() always writes a point, whatever the locale, so replacing the point is
        // enough.
        texts << QString::number(shown, 'f', 2).replace(QLatin1Char('.'), ValueText::decimalSeparator());
    }
    return texts;
}

QSize TVrAngularMeter::sizeHint() const
{
    return QSize(277, 241);
}

void TVrAngularMeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), faceColor());
    p.setRenderHint(QPainter::Antialiasing);
    // Later parts cover earlier ones, so the needle comes last and stays visible over the band and
    // caption.
    paintBand(p);
    paintTicks(p);
    paintLabels(p);
    paintCaption(p);
    paintNeedle(p);
}

void TVrAngularMeter::paintBand(QPainter &p) const
{
    const double outer = dialRadius();
    const double inner = outer - BandWidth;
    const QPointF c = pivot();
    const QRectF outerRect(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerRect(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    const double span = m_max - m_min;
    // Zone limits as values: a range of 0 to 10 with percentages 50 and 30 gives 0, 5, 8 and 10.
    const double bounds[4] = {double(m_min), m_min + span * m_percent1 / 100.0,
                              m_min + span * (m_percent1 + m_percent2) / 100.0, double(m_max)};
    p.setPen(Qt::NoPen);
    for (int zone = 0; zone < 3; ++zone) {
        // A zone of no width, such as one at 0 percent, is not drawn.
        if (bounds[zone + 1] <= bounds[zone])
            continue;
        const double from = angleOf(bounds[zone]);
        const double to = angleOf(bounds[zone + 1]);
        QPainterPath band;
        band.arcMoveTo(outerRect, from);
        band.arcTo(outerRect, from, to - from);
        // Runs back along the inner circle; arcTo() joins the two arcs with a straight edge, and
        // closing the path adds the other.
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
    const int steps = (MajorTicks - 1) * MinorSteps;
    for (int i = 0; i <= steps; ++i) {
        const double a = angleOf(m_min + double(m_max - m_min) * i / steps);
        // Ticks grow inwards from the outer edge. Every MinorSteps-th one crosses the whole band;
        // the others take 4 pixels of it.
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
        const double a = angleOf(m_min + double(m_max - m_min) * i / (MajorTicks - 1));
        // The label's box touches the circle on the side facing the pivot.
        const QPointF anchor = onRay(c, a, outer);
        const QSizeF size(fm.horizontalAdvance(texts[i]), fm.height());
        // Half the box's size along the ray pushes the label outwards: at 90 degrees a box 13 high
        // is centred 6.5 above the anchor, so its lower edge rests on it.
        const QPointF centre = anchor + QPointF(std::cos(qDegreesToRadians(a)) * size.width() / 2,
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
    // Starts 2 pixels below the needle's disc: in a control 241 high the pivot is at 120.5 and the
    // caption at 128.5.
    const QRectF line(0, pivot().y() + DiscRadius + 2, width(), fm.height());
    p.drawText(line, Qt::AlignHCenter | Qt::AlignTop, m_caption);
}

void TVrAngularMeter::paintNeedle(QPainter &p) const
{
    const QPointF c = pivot();
    const QColor needle = m_needle.resolve();
    QPen pen(needle, NeedleWidth);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Stops 2 pixels short of the edge, as the round cap adds 1 pixel to the line.
    p.drawLine(c, onRay(c, needleAngle(), dialRadius() - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(needle);
    p.drawEllipse(c, DiscRadius, DiscRadius);
    // The dot goes over the disc just drawn, so this order matters.
    p.setBrush(m_centerDot.resolve());
    p.drawEllipse(c, DotRadius, DotRadius);
}
