/*
 * Drives the bridge page of the form through its sliders and compares what the page shows with
 * voltages and currents worked out by hand. A table lists the controls with their expected places
 * and captions, and two helpers set the sliders and look for the needle in the pixels. Each test
 * builds its own form, so slider positions and typed texts never carry over from one to the next.
 * The decimal separator does carry over, because it belongs to the process: it is saved once, set
 * to a comma before each test and put back at the end.
 */
#include "TApplication.h"
#include "TLabel.h"
#include "TStaticText.h"
#include "TVrAngularMeter.h"
#include "TestKit.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QApplication>
#include <QtMath>

#include <cmath>

namespace {

// Vréf first or R first: each handler must combine the latest of both.
void setBridge(TFicheCAN &form, int volts, int kiloOhms, bool voltsFirst)
{
    // Whichever slider moves second must use the position already left by the first. A handler
    // that kept a stale value for the other slider would pass in one order and fail in the other.
    if (voltsFirst) {
        TestKit::dragSlider(form.BarValeurRef, volts);
        TestKit::clickTrack(form.BarResistance, kiloOhms);
    } else {
        TestKit::clickTrack(form.BarResistance, kiloOhms);
        TestKit::dragSlider(form.BarValeurRef, volts);
    }
}

// The last condition asks for a clear lead of red over green, beyond the separate limits. For
// example (200, 60, 60) passes, while (160, 100, 100) meets the first three limits but leads by
// only 60 and is refused.
bool isRed(const QColor &c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110 && c.red() - c.green() > 80; }

// The needle, as a person sees it on the page, lies along |degrees|
// (counter-clockwise from pointing right).
bool needleSeenAlong(TVrAngularMeter *meter, double degrees)
{
    // The form must be shown with the meter's page active, since the colours are read as seen on
    // screen. Samples start 12 pixels from the pivot, go outwards in steps of 3 and stop 4 short
    // of the dial's radius; a single one that is not red is enough to fail. A dial radius of 16 or
    // less gives no sample at all, and the result is then true.
    const double a = qDegreesToRadians(degrees);
    for (double radius = 12; radius < meter->dialRadius() - 4; radius += 3) {
        // The sine is subtracted because y grows downwards on the screen, while the angle is
        // counted counter-clockwise. At 90 degrees the samples therefore climb straight up from
        // the pivot.
        const QPointF at = meter->pivot() + QPointF(std::cos(a) * radius, -std::sin(a) * radius);
        if (!isRed(TestKit::seenColor(meter, QPoint(int(std::floor(at.x())), int(std::floor(at.y()))))))
            return false;
    }
    return true;
}

// Every named control of the page, where the page places it.
const TestKit::Placement kControls[] = {
    {"Panel5", "TPanel", {0, 0, 0, 0}, nullptr, nullptr},
    {"Vref", "TLabel", {344, 64, 0, 0}, nullptr, "Vréf"},
    {"Label8", "TLabel", {330, 80, 0, 0}, nullptr, "Va"},
    {"Label14", "TLabel", {332, 146, 0, 0}, nullptr, "Vb"},
    {"Label16", "TLabel", {334, 214, 0, 0}, nullptr, "Vc"},
    {"Label25", "TLabel", {334, 280, 0, 0}, nullptr, "Vd"},
    {"Label26", "TLabel", {334, 346, 0, 0}, nullptr, "Ve"},
    {"Shape55", "TShape", {350, 84, 0, 0}, nullptr, nullptr},
    {"Shape54", "TShape", {350, 150, 0, 0}, nullptr, nullptr},
    {"Shape56", "TShape", {350, 216, 0, 0}, nullptr, nullptr},
    {"Shape57", "TShape", {350, 282, 0, 0}, nullptr, nullptr},
    {"Shape58", "TShape", {350, 348, 0, 0}, nullptr, nullptr},
    {"Shape52", "TShape", {354, 88, 0, 0}, nullptr, nullptr},
    {"Shape50", "TShape", {354, 154, 0, 0}, nullptr, nullptr},
    {"Shape49", "TShape", {354, 220, 0, 0}, nullptr, nullptr},
    {"Shape48", "TShape", {354, 286, 0, 0}, nullptr, nullptr},
    {"Shape47", "TShape", {354, 352, 0, 0}, nullptr, nullptr},
    {"Shape33", "TShape", {346, 98, 0, 0}, nullptr, nullptr},
    {"Shape30", "TShape", {346, 164, 0, 0}, nullptr, nullptr},
    {"Shape31", "TShape", {346, 230, 0, 0}, nullptr, nullptr},
    {"Shape32", "TShape", {346, 296, 0, 0}, nullptr, nullptr},
    {"Shape34", "TShape", {346, 362, 0, 0}, nullptr, nullptr},
    {"Shape51", "TShape", {354, 80, 0, 0}, nullptr, nullptr},
    {"Shape44", "TShape", {354, 146, 0, 0}, nullptr, nullptr},
    {"Shape35", "TShape", {354, 212, 0, 0}, nullptr, nullptr},
    {"Shape36", "TShape", {354, 278, 0, 0}, nullptr, nullptr},
    {"Shape43", "TShape", {354, 344, 0, 0}, nullptr, nullptr},
    {"Shape45", "TShape", {355, 410, 0, 0}, nullptr, nullptr},
    {"Shape113", "TShape", {336, 418, 0, 0}, nullptr, nullptr},
    {"Shape118", "TShape", {355, 456, 0, 0}, nullptr, nullptr},
    {"Shape46", "TShape", {336, 462, 0, 0}, nullptr, nullptr},
    {"Shape60", "TShape", {324, 122, 0, 0}, nullptr, nullptr},
    {"Shape59", "TShape", {322, 386, 0, 0}, nullptr, nullptr},
    {"StaticText28", "TStaticText", {324, 104, 0, 0}, nullptr, "3.R"},
    {"StaticText29", "TStaticText", {330, 126, 0, 0}, nullptr, "2"},
    {"StaticText27", "TStaticText", {328, 178, 0, 0}, nullptr, "R"},
    {"StaticText26", "TStaticText", {328, 242, 0, 0}, nullptr, "R"},
    {"StaticText25", "TStaticText", {328, 310, 0, 0}, nullptr, "R"},
    {"StaticText23", "TStaticText", {328, 368, 0, 0}, nullptr, "R"},
    {"StaticText24", "TStaticText", {328, 390, 0, 0}, nullptr, "2"},
    {"StaticText49", "TStaticText", {348, 426, 0, 0}, nullptr, "A"},
    {"StaticText22", "TStaticText", {340, 466, 0, 0}, nullptr, "//////"},
    {"V5", "TVrStrEdit", {428, 78, 0, 0}, nullptr, nullptr},
    {"V4", "TVrStrEdit", {428, 144, 0, 0}, nullptr, nullptr},
    {"V3", "TVrStrEdit", {428, 210, 0, 0}, nullptr, nullptr},
    {"V2", "TVrStrEdit", {428, 276, 0, 0}, nullptr, nullptr},
    {"V1", "TVrStrEdit", {428, 342, 0, 0}, nullptr, nullptr},
    {"Shape61", "TShape", {102, 38, 0, 0}, nullptr, nullptr},
    {"StaticText30", "TStaticText", {126, 50, 0, 0}, nullptr, "Valeur de Vréf:"},
    {"ValeurRef", "TVrStrEdit", {202, 46, 0, 0}, nullptr, nullptr},
    {"BarValeurRef", "TVrTrackBar", {120, 66, 0, 0}, nullptr, nullptr},
    {"Label27", "TLabel", {124, 104, 0, 0}, nullptr, "-20 V"},
    {"Label28", "TLabel", {228, 104, 0, 0}, nullptr, "20 V"},
    {"Shape62", "TShape", {102, 134, 0, 0}, nullptr, nullptr},
    {"StaticText31", "TStaticText", {112, 144, 0, 0}, nullptr, "Valeur de R (en k"},
    {"Label33", "TLabel", {200, 144, 0, 0}, nullptr, "Ω"},
    {"Label34", "TLabel", {208, 144, 0, 0}, nullptr, "): "},
    {"ValeurR", "TVrStrEdit", {218, 142, 0, 0}, nullptr, nullptr},
    {"BarResistance", "TVrTrackBar", {120, 168, 0, 0}, nullptr, nullptr},
    {"Label29", "TLabel", {124, 198, 0, 0}, nullptr, "1 k"},
    {"Label31", "TLabel", {140, 198, 0, 0}, nullptr, "Ω"},
    {"Label30", "TLabel", {228, 198, 0, 0}, nullptr, "20 k"},
    {"Label32", "TLabel", {250, 198, 0, 0}, nullptr, "Ω"},
    {"AffichagemA", "TVrStrEdit", {146, 376, 0, 0}, nullptr, nullptr},
    {"Amperemetre", "TVrAngularMeter", {40, 232, 0, 0}, nullptr, nullptr},
    {"ParamLabel3", "TParamLabel", {476, 20, 0, 0}, nullptr, nullptr},
};

}  // namespace

// Expected values follow from the resistor chain 3R/2, R, R, R, R/2, which adds up to 5R. The
// current in mA is thus Vréf / (5 * R) with R in kΩ, and the five taps from V5 down to V1 stand at
// 1, 0.7, 0.5, 0.3 and 0.1 times Vréf.
class TestBridge : public QObject
{
    Q_OBJECT

private:
    // Separator in force before the first test, kept so that the last step can restore it.
    QChar m_systemSeparator;

    // The order, Vréf first and then the taps from the top of the chain to the bottom, must match
    // the voltage lists in bridge_data, because the lists are compared item by item.
    static QStringList voltageTexts(const TFicheCAN &f)
    {
        return {f.ValeurRef->text(), f.V5->text(), f.V4->text(), f.V3->text(), f.V2->text(), f.V1->text()};
    }

private slots:
    // Qt Test runs this once before the first init(), so the value is read before the comma
    // replaces it.
    void initTestCase() { m_systemSeparator = ValueText::decimalSeparator(); }
    // Runs before every test and every data row, which also undoes the separator that the previous
    // row may have left behind.
    void init() { ValueText::setDecimalSeparator(QLatin1Char(',')); }
    void cleanupTestCase() { ValueText::setDecimalSeparator(m_systemSeparator); }

    void everyControlIsNamedAndPlaced()
    {
        TFicheCAN form;
        for (const TestKit::Placement &c : kControls) {
            TestKit::expectPlaced(form.Panel5, c);
            // A check that fails inside the helper only returns from the helper. Without this test
            // the loop would go on and report further controls after the first failure.
            if (QTest::currentTestFailed())
                return;
        }
        // The other tests reach this page with setActivePageIndex(1), so its place among the tabs
        // matters to them as well.
        QCOMPARE(form.PageControl1->widget(1), form.TabResistance);
        QVERIFY(form.TabResistance->isAncestorOf(form.Panel5));
    }

    void objectivesText()
    {
        TFicheCAN form;
        // The lines are joined with nothing between them, so a searched phrase is found even if it
        // runs over the end of a line.
        const QString text = form.ParamLabel3->lines().join(QString());
        QCOMPARE(form.ParamLabel3->lines().size(), 6);
        QVERIFY(text.startsWith(QStringLiteral("<B><U>Objectif</U></B>:<BR><BR>1. Quelle est l'influence")));
        QVERIFY(text.contains(QStringLiteral("Quelle grandeur physique est-elle modifiée ?<BR>3. Quel est le pas")));
        QVERIFY(text.endsWith(QStringLiteral("du réseau de résistance ?")));
    }

    void startsWithTheFormsTexts_data()
    {
        QTest::addColumn<QLocale>("numbers");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("input");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "0,0 mA"
                                << "0,0 V";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.0 mA"
                                 << "0.0 V";
        QTest::newRow("C") << QLocale::c() << "0.0 mA"
                           << "0.0 V";
    }

    // The first frame is in the user's numbers too: the current and U
    // show their first texts with the separator of the regional settings
    // read at start, until a slider moves.
    void startsWithTheFormsTexts()
    {
        QFETCH(QLocale, numbers);
        QFETCH(QString, current);
        QFETCH(QString, input);
        // A default-constructed QLocale takes the current default, which makes this a copy to go
        // back to.
        const QLocale before;
        QLocale::setDefault(numbers);
        // Must come after the new default locale is set and before the form is built, since the
        // form's first texts already use the separator. It replaces the comma set by init().
        ValueText::readRegionalSettings();
        TFicheCAN form;
        // Put back before the first check, because a failing QCOMPARE leaves the function at once
        // and would otherwise leave the changed locale to the tests that follow.
        QLocale::setDefault(before);
        // Whole volts carry no decimals, so these six texts are the same for every locale in the
        // table; only the current and VU differ.
        QCOMPARE(voltageTexts(form), QStringList(6, QStringLiteral("0 V")));
        QCOMPARE(form.ValeurR->text(), QStringLiteral("10"));
        QCOMPARE(form.AffichagemA->text(), current);
        QCOMPARE(form.VU->text(), input);
        QCOMPARE(form.BarValeurRef->position(), 0);
        QCOMPARE(form.BarResistance->position(), 10);
        form.show();
        form.PageControl1->setActivePageIndex(1);
        // 90 degrees is straight up, the needle's place at zero current. The form is shown and its
        // page selected first because this check reads pixels.
        QVERIFY(needleSeenAlong(form.Amperemetre, 90.0));
    }

    void resistanceMovedFirst()
    {
        TFicheCAN form;
        // One step from the starting value of 10 is enough to run the handler. Vréf is still 0, so
        // the current stays zero, but its text goes from the initial "0,0 mA" to the computed "0
        // mA".
        TestKit::dragSlider(form.BarResistance, 11);
        QCOMPARE(form.ValeurR->text(), QStringLiteral("11"));
        QCOMPARE(form.AffichagemA->text(), QStringLiteral("0 mA"));
        QCOMPARE(form.Amperemetre->position(), 0.0);
        QCOMPARE(voltageTexts(form), QStringList(6, QStringLiteral("0 V")));
    }

    void bridge_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("volts");
        QTest::addColumn<int>("kiloOhms");
        QTest::addColumn<QStringList>("voltages");  // ValeurRef, V5, V4, V3, V2, V1
        QTest::addColumn<QString>("current");
        QTest::addColumn<double>("needle");

        const QChar comma(u','), point(u'.');
        // 20 V over 5 * 1 kΩ gives 4 mA, and the taps are 20, 14, 10, 6 and 2 V.
        QTest::newRow("20 V, 1 kΩ") << comma << 20 << 1 << QStringList{"20 V", "20 V", "14 V", "10 V", "6 V", "2 V"}
                                    << "4 mA" << 4.0;
        QTest::newRow("-20 V, 1 kΩ") << comma << -20 << 1
                                     << QStringList{"-20 V", "-20 V", "-14 V", "-10 V", "-6 V", "-2 V"} << "-4 mA"
                                     << -4.0;
        // 1 / (5 * 3) = 0.0666... mA is shown with two significant digits as 0,067, while the
        // needle must stand at the unrounded value. That is why the text and the needle have
        // separate columns.
        QTest::newRow("1 V, 3 kΩ") << comma << 1 << 3 << QStringList{"1 V", "1 V", "0,7 V", "0,5 V", "0,3 V", "0,1 V"}
                                   << "0,067 mA" << 1.0 / 15;
        QTest::newRow("1 V, 20 kΩ") << comma << 1 << 20 << QStringList{"1 V", "1 V", "0,7 V", "0,5 V", "0,3 V", "0,1 V"}
                                    << "0,01 mA" << 0.01;
        QTest::newRow("-1 V, 20 kΩ") << comma << -1 << 20
                                     << QStringList{"-1 V", "-1 V", "-0,7 V", "-0,5 V", "-0,3 V", "-0,1 V"}
                                     << "-0,01 mA" << -0.01;
        QTest::newRow("20 V, 3 kΩ") << comma << 20 << 3 << QStringList{"20 V", "20 V", "14 V", "10 V", "6 V", "2 V"}
                                    << "1,3 mA" << 4.0 / 3;
        // 5 / (5 * 8) = 0.125 lies exactly half way between 0,12 and 0,13, and binary floating
        // point holds it exactly, so this row really tests the tie.
        QTest::newRow("5 V, 8 kΩ: a tie goes up")
            << comma << 5 << 8 << QStringList{"5 V", "5 V", "3,5 V", "2,5 V", "1,5 V", "0,5 V"} << "0,13 mA" << 0.125;
        // The negative tie moves away from zero, to -0,13, so both signs show the same digits.
        QTest::newRow("-5 V, 8 kΩ: and down")
            << comma << -5 << 8 << QStringList{"-5 V", "-5 V", "-3,5 V", "-2,5 V", "-1,5 V", "-0,5 V"} << "-0,13 mA"
            << -0.125;
        // 1 / (5 * 16) = 0.0125 is half way again, but unlike 0.125 it has no exact binary form.
        // The text must still go up to 0,013.
        QTest::newRow("1 V, 16 kΩ") << comma << 1 << 16 << QStringList{"1 V", "1 V", "0,7 V", "0,5 V", "0,3 V", "0,1 V"}
                                    << "0,013 mA" << 0.0125;
        // -7 / (5 * 7) = -0.2 is shown without a padding zero, as -0,2 and not -0,20.
        QTest::newRow("-7 V, 7 kΩ") << comma << -7 << 7
                                    << QStringList{"-7 V", "-7 V", "-4,9 V", "-3,5 V", "-2,1 V", "-0,7 V"} << "-0,2 mA"
                                    << -0.2;
        QTest::newRow("1 V, 3 kΩ, point")
            << point << 1 << 3 << QStringList{"1 V", "1 V", "0.7 V", "0.5 V", "0.3 V", "0.1 V"} << "0.067 mA"
            << 1.0 / 15;
    }

    void bridge()
    {
        QFETCH(QChar, separator);
        QFETCH(int, volts);
        QFETCH(int, kiloOhms);
        QFETCH(QStringList, voltages);
        QFETCH(QString, current);
        QFETCH(double, needle);
        // Has to precede the slider moves, since the handlers write their texts with the separator
        // in force at that moment.
        ValueText::setDecimalSeparator(separator);
        // Each order gets a new form, so both start from 0 V and 10 kΩ and must end with identical
        // texts.
        for (bool voltsFirst : {true, false}) {
            TFicheCAN form;
            setBridge(form, volts, kiloOhms, voltsFirst);
            // The positions are checked first, so that a drag that missed its target is not
            // mistaken for a wrong calculation.
            QCOMPARE(form.BarValeurRef->position(), volts);
            QCOMPARE(form.BarResistance->position(), kiloOhms);
            QCOMPARE(voltageTexts(form), voltages);
            QCOMPARE(form.AffichagemA->text(), current);
            // Values such as 1/15 are not exact in binary, so the comparison allows a tiny
            // difference instead of asking for equality.
            QVERIFY(qAbs(form.Amperemetre->position() - needle) < 1e-12);
            if (kiloOhms != 10)
                QCOMPARE(form.ValeurR->text(), QString::number(kiloOhms));
        }
    }

    // 4 mA is 72 degrees from the vertical, to the right for a positive current.
    void needleOnThePage_data()
    {
        QTest::addColumn<int>("volts");
        QTest::addColumn<double>("degrees");
        // 72 degrees for 4 mA makes 18 degrees per mA. Positive currents turn clockwise from the
        // vertical, hence 90 - 72 = 18 here and 90 + 72 = 162 for -20 V.
        QTest::newRow("20 V") << 20 << 90.0 - 72.0;
        QTest::newRow("-20 V") << -20 << 90.0 + 72.0;
    }

    void needleOnThePage()
    {
        QFETCH(int, volts);
        QFETCH(double, degrees);
        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(1);
        setBridge(form, volts, 1, true);
        QVERIFY(needleSeenAlong(form.Amperemetre, degrees));
        // The needle must also have left its rest position. This would catch a colour test that
        // finds red everywhere.
        QVERIFY(!needleSeenAlong(form.Amperemetre, 90.0));
        if (volts > 0)
            TestKit::saveScreenshot(&form, QStringLiteral("page1-pont-20V-1k"));
    }

    void typedTexts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");  // empty: the typed text stays

        // clang-format off
        QTest::newRow("V3 stays while R moves") << "V3" << "BarResistance" << 15 << "";
        // 0 is where the slider starts, so the drop changes no value and must not rewrite the box.
        QTest::newRow("V3 stays when Vréf is dropped where it is") << "V3" << "BarValeurRef" << 0 << "";
        // The middle tap is half of Vréf: 3 V gives 1,5 V.
        QTest::newRow("V3 rewritten by Vréf") << "V3" << "BarValeurRef" << 3 << "1,5 V";
        QTest::newRow("ValeurRef stays while R moves") << "ValeurRef" << "BarResistance" << 4 << "";
        QTest::newRow("ValeurRef rewritten by Vréf") << "ValeurRef" << "BarValeurRef" << -3 << "-3 V";
        QTest::newRow("ValeurR stays while Vréf moves") << "ValeurR" << "BarValeurRef" << 5 << "";
        QTest::newRow("ValeurR rewritten by R") << "ValeurR" << "BarResistance" << 7 << "7";
        // Moving R rewrites the current even though Vréf is 0 and the result remains zero.
        QTest::newRow("AffichagemA rewritten by R") << "AffichagemA" << "BarResistance" << 4 << "0 mA";
        // R is still at its starting 10 kΩ, so 5 / (5 * 10) = 0,1 mA.
        QTest::newRow("AffichagemA rewritten by Vréf") << "AffichagemA" << "BarValeurRef" << 5 << "0,1 mA";
        // clang-format on
    }

    void typedTexts()
    {
        QFETCH(QString, box);
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, expected);
        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(1);
        auto *edit = form.Panel5->findChild<TVrStrEdit *>(box);
        auto *bar = form.Panel5->findChild<TVrTrackBar *>(slider);
        // findChild gives null when no child has both this name and this type, so a misspelt row
        // stops here instead of crashing below.
        QVERIFY(edit && bar);

        QTest::mouseClick(edit, Qt::LeftButton);
        // Selecting everything first makes the typed word replace the old text rather than join
        // it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("saisi"));
        QCOMPARE(edit->text(), QStringLiteral("saisi"));

        TestKit::dragSlider(bar, position);
        // Matters most for the rows where the text stays: it shows that the slider did reach its
        // position, so the unchanged box is not the result of a missed drag.
        QCOMPARE(bar->position(), position);
        QCOMPARE(edit->text(), expected.isEmpty() ? QStringLiteral("saisi") : expected);
    }

    // The text typed into R's box is never read: the current follows the slider.
    void currentFollowsTheSliderNotTheTypedR()
    {
        TFicheCAN form;
        form.ValeurR->setFocus();
        QTest::keyClick(form.ValeurR, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.ValeurR, QStringLiteral("1"));
        // With the slider's 10 kΩ the current is 5 / 50 = 0,1 mA. Had the typed 1 been used, it
        // would be 5 / 5 = 1 mA.
        TestKit::dragSlider(form.BarValeurRef, 5);
        QCOMPARE(form.ValeurR->text(), QStringLiteral("1"));
        QCOMPARE(form.AffichagemA->text(), QStringLiteral("0,1 mA"));
    }

    void tabGoesThroughTheBoxesInOrder()
    {
        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(1);
        QApplication::setActiveWindow(&form);
        // Qt reports no focus widget while none of the application's windows is active, so the
        // checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QList<QWidget *> order = {form.ValeurRef, form.V5, form.V4,      form.V3,
                                        form.V2,        form.V1, form.ValeurR, form.AffichagemA};
        QTest::mouseClick(form.ValeurRef, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form.ValeurRef);
        for (int i = 1; i < order.size(); ++i) {
            // Each Tab goes to the box that holds the focus at that moment, so the chain is
            // followed link by link and the first wrong link fails.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        // The sliders take no focus, even when clicked.
        TestKit::clickTrack(form.BarValeurRef, 6);
        // The loop ended on AffichagemA, the last box in the list, and the click on the slider
        // must leave the focus there.
        QCOMPARE(QApplication::focusWidget(), form.AffichagemA);
    }
};

// The test class is defined in this source file and not in a header, so the moc output is included
// after it, where the full class is already known.
VELTRANO_TEST_MAIN(TestBridge)
#include "tst_bridge.moc"
