/*
 * Checks how the converter page's two sliders work together: the reference sets the four
 * thresholds and the range of the input, and the input then decides the comparator levels, the
 * decoder outputs and the counter. Tests of the page's behaviour take a fresh form from openPage,
 * move the sliders through TestKit, and compare what is shown by means of checkThresholds and
 * checkGroup. The reference has to be set before the input, because a change of reference returns
 * the input to 0. Where the order of updates matters, recordInputRuns keeps a snapshot for each
 * change of the input slider.
 */
#include "TApplication.h"
#include "TestKit.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <memory>

// The complete converter page, worked with the mouse as a student would:
// the reference slider, the input slider, and what the boxes, the level
// captions, the dots and the counter then show.
class TestConverter : public QObject
{
    Q_OBJECT

private:
    // The caller owns the form, which goes away with the pointer at the end of the test. The page
    // is shown and made current, index 4, before any mouse work so that its controls are visible.
    static std::unique_ptr<TFicheCAN> openPage()
    {
        auto form = std::make_unique<TFicheCAN>();
        form->show();
        form->PageControl1->setActivePageIndex(4);
        return form;
    }

    // |levels| is what A, B, C, D read; |binary| is E2 E1 E0, which the
    // counter shows as it stands. Each 1 shows a red dot beside it, each 0 a white one.
    static void checkGroup(const TFicheCAN &f, const QString &levels, const QString &binary)
    {
        // QCOMPARE returns only from this helper when it fails: the test is marked as failed, but
        // the caller carries on with its next line.
        const TestKit::GroupSeen seen = TestKit::seenGroup(f.finalGroup());
        // The page lists the outputs as E0 E1 E2, the reverse of the counter. For "100", which is
        // four, the reversed string is "001": E0 and E1 at 0, E2 at 1.
        QString e0e1e2 = binary;
        std::reverse(e0e1e2.begin(), e0e1e2.end());
        QCOMPARE(seen.levels, levels);
        QCOMPARE(seen.inputDots, levels);
        QCOMPARE(seen.outputs, e0e1e2);
        QCOMPARE(seen.outputDots, e0e1e2);
        QCOMPARE(seen.counter, binary);
    }

    static void checkThresholds(const TFicheCAN &f, const QStringList &texts)
    {
        // Order A, B, C, D, from the highest threshold to the lowest; the texts are compared
        // whole, unit included.
        QCOMPARE(QStringList({f.Va->text(), f.Vb->text(), f.Vc->text(), f.Vd->text()}), texts);
    }

    // One snapshot of the page, taken when the input slider reports a change.
    struct Run
    {
        int position;
        QString u;
        QString counter;
        // Tells which thresholds the page was showing at that moment: the old ones or the new
        // ones.
        QString va;
    };

    // What the page shows each time the input handler has run.
    static void recordInputRuns(TFicheCAN &f, QList<Run> &runs)
    {
        // Qt runs the slots of a signal in the order they were connected. Connecting here, after
        // the form is built, lets the lambda read texts that the page's own handler has already
        // written. It holds runs by reference, so the list must outlive any slider move.
        QObject::connect(f.VrTrackU, &TVrTrackBar::Change, &f, [&f, &runs] {
            runs.append({f.VrTrackU->position(), f.VU->text(), f.VrE0E1E2f->shownText(), f.Va->text()});
        });
    }

private slots:
    // The expected texts in this class are written with a point, such as "0.7 V", so the separator
    // is fixed once before the tests instead of following the system's settings.
    void initTestCase() { ValueText::setDecimalSeparator(u'.'); }

    void controlsAreNamed_data()
    {
        // A row groups controls of the same class under the same direct parent. The names are
        // split at single spaces, so a doubled or trailing space would produce an empty name.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("names");
        // clang-format off
        QTest::newRow("pages") << "TPanel" << "TabFin" << "Panel3";
        QTest::newRow("panel inside") << "TPanel" << "Panel3" << "Panel4";
        QTest::newRow("panels") << "TPanel" << "Panel4" << "Panel10 Panel11";
        QTest::newRow("sliders") << "TVrTrackBar" << "Panel4" << "TrackVRef";
        QTest::newRow("input slider") << "TVrTrackBar" << "Panel10" << "VrTrackU";
        QTest::newRow("boxes") << "TVrStrEdit" << "Panel4" << "AffichageVref Va Vb Vc Vd VU";
        QTest::newRow("output boxes") << "TVrNumEdit" << "Panel4" << "VrE0f VrE1f VrE2f";
        QTest::newRow("counter") << "TVrCounter" << "Panel11" << "VrE0E1E2f";
        QTest::newRow("bevel") << "TBevel" << "Panel4" << "Bevel1";
        QTest::newRow("objectives") << "TParamLabel" << "Panel4" << "ParamLabel6";
        QTest::newRow("labels") << "TLabel" << "Panel4"
                                << "Label40 Label18 Label19 Label20 Label21 LabelAf LabelBf LabelCf LabelDf "
                                   // clang-format on
                                   "Label22 Label23 Label24";
        QTest::newRow("static texts")
            << "TStaticText"
            << "Panel4"
            << "StaticText47 StaticText16 StaticText17 StaticText35 StaticText46 StaticText45 StaticText44 "
               "StaticText42 StaticText48 StaticText43 StaticText41 StaticText40 StaticText14 StaticText21 "
               "StaticText18 StaticText19";
        QTest::newRow("ladder shapes")
            << "TShape"
            << "Panel4"
            << "Shape42 Shape91 Shape92 Shape93 Shape94 Shape95 Shape96 Shape98 Shape100 Shape102 Shape104 "
               "Shape106 Shape97 Shape99 Shape101 Shape103 Shape105 Shape107";
        QTest::newRow("comparator shapes")
            << "TShape"
            << "Panel4"
            << "Shape41 Shape119 Shape120 Shape121 Shape122 Shape114 Shape115 Shape116 Shape117 Shape124 "
               "Shape125 Shape126 Shape127 Shape128 Shape129 Shape130 Shape131 Shape132 Shape133";
        QTest::newRow("decoder shapes")
            << "TShape"
            << "Panel4"
            << "Shape22 ShapeAf ShapeBf ShapeCf ShapeDf ShapeE0f ShapeE1f ShapeE2f Shape37 Shape38 Shape39 "
               "Shape40 Shape23 Shape26 Shape24 Shape25 Shape27 Shape28 Shape29";
    }

    void controlsAreNamed()
    {
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QString, names);
        TFicheCAN form;
        for (const QString &name : names.split(u' ')) {
            // findChild searches the whole tree below the form, so finding the control says
            // nothing of where it sits; the parent is compared separately below.
            const QWidget *w = form.findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            // This is the name of the object's own class, so a control of a derived class with its
            // own meta-object would not pass for its base.
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
            QCOMPARE(w->parentWidget()->objectName(), parentName);
        }
    }

    void startsAsTheFormGivesIt()
    {
        const auto f = openPage();
        QCOMPARE(f->TrackVRef->position(), 10);
        QCOMPARE(f->AffichageVref->text(), QStringLiteral("10 V"));
        checkThresholds(*f, {"7 V", "5 V", "3 V", "1 V"});
        // "0.0 V" is the text the form opens with. Once the input handler has run, zero reads "0
        // V" instead, which lets other tests tell whether it ran.
        QCOMPARE(f->VU->text(), QStringLiteral("0.0 V"));
        QCOMPARE(f->VrTrackU->position(), 0);
        // The input slider counts tenths of a volt, so 10 V gives 100 steps.
        QCOMPARE(f->VrTrackU->maxValue(), 100);
        checkGroup(*f, QStringLiteral("0000"), QStringLiteral("000"));
        // The whole page lies in the page area: Panel4 fills Panel3 inside its bevel.
        QCOMPARE(f->Panel3->size(), QSize(788, 491));
        // One pixel of bevel on each side: 788 - 2 = 786 and 491 - 2 = 489.
        QCOMPARE(f->Panel4->geometry(), QRect(1, 1, 786, 489));
    }

    // Every reference from 5 to 15 V: its thresholds and the input's range,
    // whose far end shows U = Vréf with every comparator at 1.
    void thresholds_data()
    {
        QTest::addColumn<int>("reference");
        QTest::addColumn<QStringList>("texts");
        // Each row is 7, 5, 3 and 1 tenths of the reference: 13 V gives 9.1, 6.5, 3.9 and 1.3 V.
        // Whole values are shown without decimals, as in "3 V" for the 6 V reference.
        const char *rows[][4] = {
            {"3.5 V", "2.5 V", "1.5 V", "0.5 V"},  {"4.2 V", "3 V", "1.8 V", "0.6 V"},
            {"4.9 V", "3.5 V", "2.1 V", "0.7 V"},  {"5.6 V", "4 V", "2.4 V", "0.8 V"},
            {"6.3 V", "4.5 V", "2.7 V", "0.9 V"},  {"7 V", "5 V", "3 V", "1 V"},
            {"7.7 V", "5.5 V", "3.3 V", "1.1 V"},  {"8.4 V", "6 V", "3.6 V", "1.2 V"},
            {"9.1 V", "6.5 V", "3.9 V", "1.3 V"},  {"9.8 V", "7 V", "4.2 V", "1.4 V"},
            {"10.5 V", "7.5 V", "4.5 V", "1.5 V"},
        };
        for (int reference = 5; reference <= 15; ++reference) {
            // The table has one row for each volt from 5 to 15, so a change to the loop's limits
            // needs the same change to the table and to this offset.
            const auto &row = rows[reference - 5];
            QTest::newRow(qPrintable(QString::number(reference)))
                << reference << QStringList{row[0], row[1], row[2], row[3]};
        }
    }

    void thresholds()
    {
        QFETCH(int, reference);
        QFETCH(QStringList, texts);
        const auto f = openPage();
        // Go elsewhere first, so that every row is computed by the page.
        TestKit::clickTrack(f->TrackVRef, reference == 15 ? 5 : 15);
        // For the 10 V row, which is where the page opens, this is a real move only because of the
        // click before it.
        TestKit::dragSlider(f->TrackVRef, reference);
        QCOMPARE(f->TrackVRef->position(), reference);
        QCOMPARE(f->AffichageVref->text(), QStringLiteral("%1 V").arg(reference));
        checkThresholds(*f, texts);
        QCOMPARE(f->VrTrackU->minValue(), 0);
        // The range follows the reference at ten steps a volt, for example 130 steps for 13 V.
        QCOMPARE(f->VrTrackU->maxValue(), 10 * reference);

        // For 13 V the pointer aims at 135 and the slider must stop at 130.
        TestKit::dragSlider(f->VrTrackU, 10 * reference + 5);  // past the end of the track
        QCOMPARE(f->VrTrackU->position(), 10 * reference);
        // A whole number of volts loses its decimal here too: 130 tenths read "13 V", not "13.0
        // V".
        QCOMPARE(f->VU->text(), QStringLiteral("%1 V").arg(reference));
        checkGroup(*f, QStringLiteral("1111"), QStringLiteral("100"));
    }

    // The switch points p = R, 3R, 5R, 7R: U at a threshold keeps that
    // comparator at 0, a tenth more turns it to 1.
    void displayState_data()
    {
        // The levels fill up from D, the lowest threshold, towards A. The counter is the number of
        // ones written in binary: "0111" has three, hence "011".
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("binary");
        // clang-format off
        QTest::newRow("10 V, p=R") << 10 << 10 << "1 V" << "0000" << "000";
        QTest::newRow("10 V, p=R+1") << 10 << 11 << "1.1 V" << "0001" << "001";
        QTest::newRow("10 V, p=3R") << 10 << 30 << "3 V" << "0001" << "001";
        QTest::newRow("10 V, p=3R+1") << 10 << 31 << "3.1 V" << "0011" << "010";
        QTest::newRow("10 V, p=5R") << 10 << 50 << "5 V" << "0011" << "010";
        QTest::newRow("10 V, p=5R+1") << 10 << 51 << "5.1 V" << "0111" << "011";
        QTest::newRow("10 V, p=7R") << 10 << 70 << "7 V" << "0111" << "011";
        QTest::newRow("10 V, p=7R+1") << 10 << 71 << "7.1 V" << "1111" << "100";
        QTest::newRow("10 V, maximum") << 10 << 100 << "10 V" << "1111" << "100";
        // clang-format on
        // Thresholds that are not whole volts are met exactly too.
        // clang-format off
        QTest::newRow("7 V, at 0.7 V") << 7 << 7 << "0.7 V" << "0000" << "000";
        // Threshold C is 3 tenths of 7 V, that is 2.1 V. At p = 21 the input equals it and only D
        // is on; at p = 22, 2.2 V is above it, C joins D, and the counter goes from 001 to 010.
        QTest::newRow("7 V, at 2.1 V") << 7 << 21 << "2.1 V" << "0001" << "001";
        QTest::newRow("7 V, above 2.1 V") << 7 << 22 << "2.2 V" << "0011" << "010";
        QTest::newRow("7 V, at 3.5 V") << 7 << 35 << "3.5 V" << "0011" << "010";
        QTest::newRow("7 V, at 4.9 V") << 7 << 49 << "4.9 V" << "0111" << "011";
        QTest::newRow("7 V, above 4.9 V") << 7 << 50 << "5 V" << "1111" << "100";
        QTest::newRow("5 V, p=5") << 5 << 5 << "0.5 V" << "0000" << "000";
        QTest::newRow("5 V, p=6") << 5 << 6 << "0.6 V" << "0001" << "001";
        // Threshold A is 3.5 V here, so 3.6 V is the first step at which all four comparators are
        // on.
        QTest::newRow("5 V, p=36") << 5 << 36 << "3.6 V" << "1111" << "100";
        // 3.9 and 9.1 have no exact binary form, so the input and the threshold must arrive at the
        // same double; the smallest difference upwards in the input would switch C here, or A in
        // the next row.
        QTest::newRow("13 V, at 3.9 V") << 13 << 39 << "3.9 V" << "0001" << "001";
        QTest::newRow("13 V, at 9.1 V") << 13 << 91 << "9.1 V" << "0111" << "011";
        QTest::newRow("15 V, maximum") << 15 << 150 << "15 V" << "1111" << "100";
        // clang-format on
    }

    void displayState()
    {
        QFETCH(int, reference);
        QFETCH(int, position);
        QFETCH(QString, u);
        QFETCH(QString, levels);
        QFETCH(QString, binary);
        const auto f = openPage();
        // Reference first: done the other way round, the change of reference would put the input
        // back to 0. In the 10 V rows the reference is already in place.
        TestKit::dragSlider(f->TrackVRef, reference);
        TestKit::dragSlider(f->VrTrackU, position);
        QCOMPARE(f->VrTrackU->position(), position);
        QCOMPARE(f->VU->text(), u);
        checkGroup(*f, levels, binary);
    }

    void moveWithinOneStateKeepsIt()
    {
        const auto f = openPage();
        // One press is held through all three moves, so the page is checked in the middle of a
        // drag and not only after a release.
        TestKit::press(f->VrTrackU, f->VrTrackU->thumbRect().center());
        // At 10 V, C switches above 3 V and B above 5 V. The positions give 3.2, 4 and 5 V, all
        // above the first and none above the second; 50 is the last step of this state.
        for (int p : {32, 40, 50}) {
            TestKit::moveHeld(f->VrTrackU, f->VrTrackU->pointForPosition(p));
            QCOMPARE(f->VrTrackU->position(), p);
            checkGroup(*f, QStringLiteral("0011"), QStringLiteral("010"));
        }
        // Let go at the last position, so that ending the drag does not move the slider again.
        TestKit::release(f->VrTrackU, f->VrTrackU->pointForPosition(50));
    }

    void clickAtTheLeftReturnsToZero()
    {
        const auto f = openPage();
        TestKit::dragSlider(f->VrTrackU, 100);
        checkGroup(*f, QStringLiteral("1111"), QStringLiteral("100"));
        QList<Run> runs;
        // Recording starts after the drag to 100, so only the click is counted.
        recordInputRuns(*f, runs);
        TestKit::clickTrack(f->VrTrackU, 0);
        // The click takes the slider from 100 to 0 in one change, not through steps in between.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(f->VrTrackU->position(), 0);
        QCOMPARE(f->VU->text(), QStringLiteral("0 V"));
        checkGroup(*f, QStringLiteral("0000"), QStringLiteral("000"));
    }

    // Lowering the reference below the input first clamps the input (shown
    // with the old thresholds), then returns it to 0, and only then puts up
    // the new thresholds.
    void lowerReferenceClampsThenReturnsToZero()
    {
        const auto f = openPage();
        TestKit::dragSlider(f->VrTrackU, 80);
        checkGroup(*f, QStringLiteral("1111"), QStringLiteral("100"));
        QList<Run> runs;
        // Recording starts once the input stands at 80, so the list holds only what the change of
        // reference causes.
        recordInputRuns(*f, runs);

        // The reference must go from 10 to 7 in a single change. A stop at 9 would allow 90 steps,
        // return the 80 to 0 without any clamp, and leave one run instead of two.
        TestKit::dragSlider(f->TrackVRef, 7);

        // Checked before the indexing below, since a failure here leaves the test.
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].position, 70);
        QCOMPARE(runs[0].u, QStringLiteral("7 V"));
        QCOMPARE(runs[0].counter, QStringLiteral("011"));  // 7 V is not above the old 7 V
        // Still threshold A of the 10 V reference; the new one would read "4.9 V".
        QCOMPARE(runs[0].va, QStringLiteral("7 V"));
        QCOMPARE(runs[1].position, 0);
        QCOMPARE(runs[1].u, QStringLiteral("0 V"));
        QCOMPARE(runs[1].counter, QStringLiteral("000"));
        // The return to 0 also happens before the thresholds are rewritten.
        QCOMPARE(runs[1].va, QStringLiteral("7 V"));

        QCOMPARE(f->VrTrackU->position(), 0);
        // The new range of 70 steps stays in force after the input has gone back to 0.
        QCOMPARE(f->VrTrackU->maxValue(), 70);
        QCOMPARE(f->VU->text(), QStringLiteral("0 V"));
        QCOMPARE(f->AffichageVref->text(), QStringLiteral("7 V"));
        checkThresholds(*f, {"4.9 V", "3.5 V", "2.1 V", "0.7 V"});
        checkGroup(*f, QStringLiteral("0000"), QStringLiteral("000"));
        QCOMPARE(f->TensionRef, 7);
    }

    void raiseReferenceAlsoReturnsToZero()
    {
        const auto f = openPage();
        TestKit::dragSlider(f->VrTrackU, 80);
        QList<Run> runs;
        recordInputRuns(*f, runs);
        TestKit::dragSlider(f->TrackVRef, 12);
        // The new range of 120 steps has room for 80, so there is no clamp: the return to 0 is the
        // only run.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].position, 0);
        QCOMPARE(f->VrTrackU->maxValue(), 120);
        QCOMPARE(f->VU->text(), QStringLiteral("0 V"));
        checkThresholds(*f, {"8.4 V", "6 V", "3.6 V", "1.2 V"});
        checkGroup(*f, QStringLiteral("0000"), QStringLiteral("000"));
    }

    void referenceChangeAtZeroKeepsInputText()
    {
        const auto f = openPage();
        QList<Run> runs;
        recordInputRuns(*f, runs);
        TestKit::dragSlider(f->TrackVRef, 12);
        TestKit::dragSlider(f->TrackVRef, 6);
        // The input already stands at 0, so putting it back to 0 is no change and its handler does
        // not run. That is why the opening text "0.0 V" is still there below, while the thresholds
        // do follow the reference.
        QVERIFY(runs.isEmpty());
        QCOMPARE(f->VU->text(), QStringLiteral("0.0 V"));
        checkThresholds(*f, {"4.2 V", "3 V", "1.8 V", "0.6 V"});
        checkGroup(*f, QStringLiteral("0000"), QStringLiteral("000"));
    }

    // The display boxes: lime text centred on black inside a sunken edge.
    void displayBoxLook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("threshold") << "Va";
        QTest::newRow("reference") << "AffichageVref";
        QTest::newRow("U, read-only") << "VU";
    }

    void displayBoxLook()
    {
        QFETCH(QString, name);
        const auto f = openPage();
        auto *box = f->findChild<TVrStrEdit *>(name);
        QVERIFY(box);
        QCOMPARE(box->font().pixelSize(), 11);
        // The box is cut out of a grab of the whole form, so the picture shows it as it appears on
        // the page; mapTo gives its corner in form coordinates.
        const QImage seen = f->grab(QRect(box->mapTo(f.get(), QPoint()), box->size())).toImage();
        // Row 3 lies inside the sunken edge and above the text, so it shows the bare background.
        QCOMPARE(seen.pixelColor(box->width() / 2, 3), QColor(Qt::black));
        // Start values beyond either side, so the first lime pixel replaces both; right stays at
        // -1 if there is none.
        int left = seen.width(), right = -1;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) {
                const QColor c = seen.pixelColor(x, y);
                // Accepts shades near lime as well as the pure colour, since smoothed letter edges
                // are darker.
                if (c.green() > 160 && c.red() < 80 && c.blue() < 80) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        // Must come before the centring check: with no lime pixel, left + right is width - 1,
        // which that check would take for perfectly centred.
        QVERIFY2(right >= 0, "no lime text");
        // left + right is twice the middle of the text and width - 1 twice the middle of the box,
        // so a limit of 3 allows the text to be 1.5 pixels off.
        QVERIFY2(qAbs((left + right) - (seen.width() - 1)) <= 3, "text not centred");
        // Sunken: dark at the top-left edge, light at the bottom-right one.
        QVERIFY(seen.pixelColor(0, seen.height() / 2).lightness()
                < seen.pixelColor(seen.width() - 1, seen.height() / 2).lightness());
    }

    // Typing in a threshold box stays until the next reference change; the U
    // box can be focused and copied from but not changed.
    void typingInTheBoxes()
    {
        const auto f = openPage();
        f->activateWindow();
        // Keyboard focus needs an active window; without this wait the hasFocus checks below could
        // fail by timing alone.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::mouseClick(f->Va, Qt::LeftButton);
        QVERIFY(f->Va->hasFocus());
        // Puts the caret behind "7 V" wherever the click left it, so that "olts" completes the
        // word to "7 Volts".
        QTest::keyClick(f->Va, Qt::Key_End);
        QTest::keyClicks(f->Va, QStringLiteral("olts"));
        QCOMPARE(f->Va->text(), QStringLiteral("7 Volts"));
        // An input move updates U and the levels but must leave the threshold boxes alone.
        TestKit::dragSlider(f->VrTrackU, 75);
        QCOMPARE(f->Va->text(), QStringLiteral("7 Volts"));
        // A change of reference rewrites all thresholds, replacing the typed text: 7 tenths of 11
        // V is 7.7 V.
        TestKit::dragSlider(f->TrackVRef, 11);
        QCOMPARE(f->Va->text(), QStringLiteral("7.7 V"));

        // Set after the change of reference, which would otherwise have returned it to 0; 45
        // tenths give the 4.5 V expected below.
        TestKit::dragSlider(f->VrTrackU, 45);
        QTest::mouseClick(f->VU, Qt::LeftButton);
        QVERIFY(f->VU->hasFocus());
        QTest::keyClicks(f->VU, QStringLiteral("9"));
        QTest::keyClick(f->VU, Qt::Key_Backspace);
        QCOMPARE(f->VU->text(), QStringLiteral("4.5 V"));
        // Selecting and copying must still work in a read-only box, so the whole text ends up on
        // the clipboard.
        QTest::keyClick(f->VU, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f->VU, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4.5 V"));
    }

    // The page at work, for review: Vréf 12 V and U = 6.5 V lie between the
    // thresholds of B (6 V) and A (8.4 V).
    void pageAtWork()
    {
        const auto f = openPage();
        TestKit::dragSlider(f->TrackVRef, 12);
        TestKit::dragSlider(f->VrTrackU, 65);
        QCOMPARE(f->VU->text(), QStringLiteral("6.5 V"));
        // 6.5 V is above 1.2, 3.6 and 6 V but not above 8.4 V, so D, C and B are on and the
        // counter reads three.
        checkGroup(*f, QStringLiteral("0111"), QStringLiteral("011"));
        TestKit::saveScreenshot(f.get(), QStringLiteral("montage-complet"));
    }
};

VELTRANO_TEST_MAIN(TestConverter)
#include "tst_converter.moc"
