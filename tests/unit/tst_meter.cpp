/*
 * Checks an angular meter in two ways: by the numbers it computes (needle angle, held position,
 * label texts) and by the pixels it paints. Most tests build their own meter and give it the same
 * ammeter set-up, a scale from -5 to 5 swept from left over the top to right. The pixel tests grab
 * the widget into an image, then turn an angle and a radius around the pivot into a pixel and
 * judge its colour. The last test shows the meter and counts paint events through an event filter.
 */
#include "TVrAngularMeter.h"
#include "ValueText.h"
#include "WidgetKit.h"

#include <QImage>
#include <QtMath>

#include <cmath>

namespace {

// The ammeter of the resistor bridge page, as its form sets it up.
void setUpAsAmmeter(TVrAngularMeter &meter)
{
    meter.resize(277, 241);
    meter.setColor(clInfoBk);
    meter.setMinValue(-5);
    meter.setMaxValue(5);
    meter.setAngle(90);
    meter.setAngleOffset(180);
    meter.setColorZone1(clTeal);
    meter.setColorZone2(clNavy);
    // The two halves meet at the top of the dial, so the band test expects teal at 135.9 degrees
    // and navy at 45.9.
    meter.setPercent1(50);
    meter.setPercent2(50);
    meter.setCenterDotColor(clBlack);
    meter.setCaption(QStringLiteral("Ampèremètre"));
}

// Angles run counter-clockwise from the right, as in needleAngle: 0 is right, 90 up, 180 left. The
// sine is negated because pixel rows grow downwards.
QPoint pixelOnRay(const TVrAngularMeter &meter, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    const QPointF at = meter.pivot() + QPointF(std::cos(a) * radius, -std::sin(a) * radius);
    return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
}

// The last condition rejects dull tones that pass the other three: (160, 100, 100) has a red lead
// of only 60.
bool isRed(const QColor &c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110 && c.red() - c.green() > 80; }

bool isNear(const QColor &c, const TColor &expected)
{
    const QColor e = expected.resolve();
    return qAbs(c.red() - e.red()) < 20 && qAbs(c.green() - e.green()) < 20 && qAbs(c.blue() - e.blue()) < 20;
}

// True when the needle covers the ray at |degrees| from just outside the
// pivot's disc to just inside the ticks.
bool needleAlong(const QImage &picture, const TVrAngularMeter &meter, double degrees)
{
    // Samples every 3 pixels, and one sample that isn't red fails the ray. A dial radius of 100 is
    // probed at 12, 15 and so on up to 93. A radius of 16 or less leaves nothing to probe and
    // gives true.
    const double outer = meter.dialRadius();
    for (double radius = 12; radius < outer - 4; radius += 3)
        if (!isRed(picture.pixelColor(pixelOnRay(meter, degrees, radius))))
            return false;
    return true;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the meter still paints while it is being
        // counted.
        return false;
    }
};

}  // namespace

// Qt Test runs a slot once for each row its _data slot adds, and a failed QVERIFY or QCOMPARE
// returns from the slot at once.
class TestMeter : public QObject
{
    Q_OBJECT

private slots:
    void needleAngle_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("degrees");
        // Ten units span 180 degrees, so each unit turns the needle 18 degrees clockwise from up:
        // 4 gives 90 - 72 = 18, and 7.5 is held at 5, which gives 0.
        QTest::newRow("-5 mA points left") << -5.0 << 180.0;
        QTest::newRow("-4 mA, 72 left of up") << -4.0 << 162.0;
        QTest::newRow("0 points up") << 0.0 << 90.0;
        QTest::newRow("1/15 mA") << 1.0 / 15 << 90.0 - 18.0 / 15;
        QTest::newRow("4 mA, 72 right of up") << 4.0 << 18.0;
        QTest::newRow("5 mA points right") << 5.0 << 0.0;
        QTest::newRow("past the end stays there") << 7.5 << 0.0;
    }

    void needleAngle()
    {
        QFETCH(double, value);
        QFETCH(double, degrees);
        // QCOMPARE allows doubles a relative tolerance, which leaves practically no slack in the
        // rows that expect 0.
        QCOMPARE(TVrAngularMeter::needleAngle(value, -5, 5, 90, 180), degrees);
    }

    void positionIsHeldWithinTheScale()
    {
        TVrAngularMeter meter;
        setUpAsAmmeter(meter);
        meter.setPosition(9.0);
        QCOMPARE(meter.position(), 5.0);
        meter.setPosition(-6.25);
        QCOMPARE(meter.position(), -5.0);
        // Inside the present scale but below the minimum of 1 set next, so that change has to move
        // the position.
        meter.setPosition(0.125);
        QCOMPARE(meter.position(), 0.125);
        // A narrower scale carries the needle with it.
        meter.setMinValue(1);
        QCOMPARE(meter.position(), 1.0);
    }

    void needleFromPixels_data()
    {
        QTest::addColumn<double>("milliamperes");
        QTest::addColumn<double>("degrees");
        QTest::newRow("-5 mA") << -5.0 << 180.0;
        QTest::newRow("0 mA") << 0.0 << 90.0;
        QTest::newRow("4 mA") << 4.0 << 18.0;
        QTest::newRow("5 mA") << 5.0 << 0.0;
    }

    void needleFromPixels()
    {
        QFETCH(double, milliamperes);
        QFETCH(double, degrees);
        TVrAngularMeter meter;
        setUpAsAmmeter(meter);
        meter.setPosition(milliamperes);
        const QImage picture = meter.grab().toImage();
        QVERIFY2(needleAlong(picture, meter, degrees), "no red needle along the expected direction");
        // The directions of the other rows, and two between them, must be free of red. This
        // catches a needle drawn twice or across the whole dial.
        for (double other : {180.0, 90.0, 18.0, 0.0, 135.0, 45.0})
            if (other != degrees)
                QVERIFY2(!isRed(picture.pixelColor(pixelOnRay(meter, other, meter.dialRadius() * 0.6))),
                         qPrintable(QStringLiteral("red needle also at %1 degrees").arg(other)));
        TestKit::saveScreenshot(&meter, QStringLiteral("meter-%1mA").arg(milliamperes));
    }

    void bandHasTheTwoZoneColours()
    {
        TVrAngularMeter meter;
        setUpAsAmmeter(meter);
        const QImage picture = meter.grab().toImage();
        // Between two ticks, in the middle of the band's width.
        const double inBand = meter.dialRadius() - 7;
        // The first two samples lie left of the top and the last two right of it, near the outer
        // end and near the middle of each half.
        QVERIFY(isNear(picture.pixelColor(pixelOnRay(meter, 180 - 2.7, inBand)), clTeal));
        QVERIFY(isNear(picture.pixelColor(pixelOnRay(meter, 135 + 0.9, inBand)), clTeal));
        QVERIFY(isNear(picture.pixelColor(pixelOnRay(meter, 45 + 0.9, inBand)), clNavy));
        QVERIFY(isNear(picture.pixelColor(pixelOnRay(meter, 2.7, inBand)), clNavy));
        // The face outside the band is the meter's own colour.
        QVERIFY(isNear(picture.pixelColor(5, 5), clInfoBk));
    }

    void labelTexts_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<QStringList>("labels");
        // Eleven labels cut the scale into ten equal steps: 1 apart from -5 to 5, and 0.1 apart
        // from 0 to 1.
        QTest::newRow("ammeter, comma") << QChar(u',') << -5 << 5
                                        << QStringList{"-5,00", "-4,00", "-3,00", "-2,00", "-1,00", "0,00",
                                                       "1,00",  "2,00",  "3,00",  "4,00",  "5,00"};
        QTest::newRow("ammeter, point") << QChar(u'.') << -5 << 5
                                        << QStringList{"-5.00", "-4.00", "-3.00", "-2.00", "-1.00", "0.00",
                                                       "1.00",  "2.00",  "3.00",  "4.00",  "5.00"};
        QTest::newRow("0 to 1, comma") << QChar(u',') << 0 << 1
                                       << QStringList{"0,00", "0,10", "0,20", "0,30", "0,40", "0,50",
                                                      "0,60", "0,70", "0,80", "0,90", "1,00"};
    }

    void labelTexts()
    {
        QFETCH(QChar, separator);
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(QStringList, labels);
        // The separator is shared beyond this meter, so it is put back before the comparison,
        // which would leave the slot early on a failure.
        const QChar before = ValueText::decimalSeparator();
        ValueText::setDecimalSeparator(separator);
        TVrAngularMeter meter;
        setUpAsAmmeter(meter);
        // Minimum first keeps the scale in order at each step: -5 to 5 becomes 0 to 5, then 0 to
        // 1.
        meter.setMinValue(minValue);
        meter.setMaxValue(maxValue);
        const QStringList shown = meter.labelTexts();
        ValueText::setDecimalSeparator(before);
        QCOMPARE(shown, labels);
    }

    void repaintsOnlyWhenTheNeedleMoves()
    {
        TVrAngularMeter meter;
        setUpAsAmmeter(meter);
        meter.setPosition(1.5);
        meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&meter));
        PaintCounter counter;
        meter.installEventFilter(&counter);
        // Delivers the paints still pending from the first showing, so that the count restarts
        // from a settled window.
        QCoreApplication::processEvents();
        counter.paints = 0;

        meter.setPosition(1.5);  // where it stands: nothing to draw
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);

        // From 1.5 to the held value 5 the needle does move, so exactly one paint is due.
        meter.setPosition(8.0);  // a move, held at 5
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        meter.setPosition(5.0);  // already at the end...
        meter.setPosition(6.0);  // ...and held there
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);

        meter.setPosition(-0.25);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 2);
    }
};

VELTRANO_WIDGET_TEST_MAIN(TestMeter)
#include "tst_meter.moc"
