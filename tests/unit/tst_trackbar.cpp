/*
 * Checks when the slider emits Change and which position a handler reads at that moment, for
 * clicks, drags, assignments by code and new bounds, and also where its ends and ticks are drawn.
 * Each test sets up a Fixture with its own range and start, then compares the list of positions
 * seen by the handler. That one list shows missing, repeated and unclamped events alike.
 */
#include "TVrTrackBar.h"
#include "WidgetKit.h"

#include <QSignalSpy>

// The slider's event rules, driven by the mouse as a person works it.
class TestTrackBar : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Must stay declared before the spy, which is initialised with its address.
        TVrTrackBar bar;
        QSignalSpy changes{&bar, &TVrTrackBar::Change};
        QList<int> seen;  // the position each change event could read

        // The bounds are set before the position so that it is not clamped to an earlier range:
        // -15 to 15 has to be in place before a negative start. The handler captures this, so a
        // Fixture must stay where it was built.
        Fixture(TVrTrackBar::TOrientation orientation, int min, int max, int position)
        {
            bar.setOrientation(orientation);
            bar.resize(orientation == TVrTrackBar::voHorizontal ? QSize(175, 39) : QSize(45, 175));
            bar.setMinValue(min);
            bar.setMaxValue(max);
            bar.setPosition(position);
            // The setters above may fire Change themselves. Clearing the spy here and connecting
            // the handler afterwards makes both start empty.
            changes.clear();
            QObject::connect(&bar, &TVrTrackBar::Change, [this] { seen << bar.position(); });
        }
    };

private slots:
    void clickOnTrackJumpsInOneEvent_data()
    {
        // Carried as an int, so the enum needs no metatype declaration; the test casts it back.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("target");
        QTest::newRow("horizontal, far right") << int(TVrTrackBar::voHorizontal) << 90;
        QTest::newRow("horizontal, far left") << int(TVrTrackBar::voHorizontal) << 3;
        QTest::newRow("vertical, near the top") << int(TVrTrackBar::voVertical) << 95;
    }
    void clickOnTrackJumpsInOneEvent()
    {
        QFETCH(int, orientation);
        QFETCH(int, target);
        Fixture f(TVrTrackBar::TOrientation(orientation), 0, 100, 50);
        TestKit::clickTrack(&f.bar, target);
        // One entry, equal to the target: a thumb that went from 50 to 90 in steps would leave
        // several.
        QCOMPARE(f.seen, QList<int>{target});
        // The thumb's centre now stands where the click was.
        QCOMPARE(f.bar.thumbRect().center(), f.bar.pointForPosition(target));
    }

    void minimumAtLeftAndBottom()
    {
        Fixture horizontal(TVrTrackBar::voHorizontal, 0, 10, 0);
        QVERIFY(horizontal.bar.pointForPosition(0).x() < horizontal.bar.pointForPosition(10).x());
        Fixture vertical(TVrTrackBar::voVertical, 0, 10, 0);
        // Widget y grows downwards, so the larger y is the lower point and the minimum lies at the
        // bottom.
        QVERIFY(vertical.bar.pointForPosition(0).y() > vertical.bar.pointForPosition(10).y());
    }

    void dragFiresOncePerNewPosition()
    {
        Fixture f(TVrTrackBar::voHorizontal, -15, 15, 0);
        QPoint at = f.bar.thumbRect().center();
        TestKit::press(&f.bar, at);
        QCOMPARE(f.changes.count(), 0);  // taking the thumb moves nothing
        // The second 2 brings no new position and so no event, and the jump from 3 to 5 reports no
        // 4: five moves give four events.
        for (int p : {1, 2, 2, 3, 5}) {
            at = f.bar.pointForPosition(p);
            TestKit::moveHeld(&f.bar, at);
        }
        TestKit::release(&f.bar, at);
        QCOMPARE(f.seen, (QList<int>{1, 2, 3, 5}));
    }

    void dragPastTheEndStopsAtTheBound()
    {
        Fixture f(TVrTrackBar::voHorizontal, 0, 20, 18);
        TestKit::press(&f.bar, f.bar.thumbRect().center());
        TestKit::moveHeld(&f.bar, QPoint(f.bar.width() + 80, 10));
        // The first move has already brought the thumb from 18 to 20. This one goes further out,
        // but the position stays 20, so no second event follows.
        TestKit::moveHeld(&f.bar, QPoint(f.bar.width() + 120, 10));
        TestKit::release(&f.bar, QPoint(f.bar.width() + 120, 10));
        QCOMPARE(f.seen, QList<int>{20});
    }

    void droppingAtTheSamePositionFiresNothing()
    {
        Fixture f(TVrTrackBar::voHorizontal, 0, 100, 40);
        const QPoint at = f.bar.thumbRect().center();
        TestKit::press(&f.bar, at);
        // Moves across the track only, which on a horizontal bar leaves the position at 40. The
        // click further down aims at 40 as well.
        TestKit::moveHeld(&f.bar, at + QPoint(0, 5));
        TestKit::release(&f.bar, at + QPoint(0, 5));
        TestKit::clickTrack(&f.bar, 40);
        QCOMPARE(f.changes.count(), 0);
    }

    void onlyTheLeftButtonMovesIt()
    {
        Fixture f(TVrTrackBar::voHorizontal, 0, 100, 40);
        // Well away from the thumb, where a left click would make it jump to 90.
        const QPoint far = f.bar.pointForPosition(90);
        TestKit::press(&f.bar, far, Qt::RightButton);
        TestKit::release(&f.bar, far, Qt::RightButton);
        QCOMPARE(f.bar.position(), 40);
        QCOMPARE(f.changes.count(), 0);
    }

    void codeAssignmentFiresAndClamps()
    {
        Fixture f(TVrTrackBar::voHorizontal, 0, 100, 0);
        f.bar.setPosition(30);
        f.bar.setPosition(30);   // the same position: nothing
        f.bar.setPosition(500);  // held at the maximum
        f.bar.setPosition(-4);   // held at the minimum
        // Four assignments, three events. The handler reads the position after clamping: 100 and
        // 0, not 500 and -4.
        QCOMPARE(f.seen, (QList<int>{30, 100, 0}));
    }

    void newBoundsThatPassThePositionMoveIt()
    {
        Fixture f(TVrTrackBar::voHorizontal, 0, 100, 80);
        f.bar.setMaxValue(70);   // below the position: clamps and fires
        // The position stays at 70; the 80 it had before the clamp does not come back.
        f.bar.setMaxValue(150);  // above it: nothing moves
        f.bar.setMinValue(75);   // above it: clamps and fires
        QCOMPARE(f.seen, (QList<int>{70, 75}));
        QCOMPARE(f.bar.maxValue(), 150);
    }

    void takesNoFocus()
    {
        Fixture f(TVrTrackBar::voHorizontal, 0, 100, 0);
        // With NoFocus neither the Tab key nor a click gives the bar the focus.
        QCOMPARE(f.bar.focusPolicy(), Qt::NoFocus);
        TestKit::clickTrack(&f.bar, 60);
        QVERIFY(!f.bar.hasFocus());
    }

    void ticksStandEveryFrequencyAndAtTheMaximum()
    {
        // 0..15 every 2 steps ends on 14, so the last tick is added at 15. The
        // thumb stands on 7, away from the ticks looked at.
        Fixture f(TVrTrackBar::voHorizontal, 0, 15, 7);
        f.bar.setFrequency(2);
        f.bar.setTickColor(clRed);
        const QImage image = f.bar.grab().toImage();
        // Searches the whole pixel column at a position's x, so the test does not depend on how
        // high or how long the ticks are. One pure red pixel is enough.
        auto tickAt = [&](int position) {
            const int x = f.bar.pointForPosition(position).x();
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    return true;
            return false;
        };
        QVERIFY(tickAt(0));
        QVERIFY(tickAt(14));
        QVERIFY(tickAt(15));
        // 13 falls between the ticks at 12 and 14; finding nothing there shows that the search
        // does not succeed everywhere.
        QVERIFY(!tickAt(13));
    }
};

VELTRANO_WIDGET_TEST_MAIN(TestTrackBar)
#include "tst_trackbar.moc"
