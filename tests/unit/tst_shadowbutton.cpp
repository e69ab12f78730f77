/*
 * Sends mouse events to a shadow button and checks when it emits Click, how its face follows a
 * held mouse, which colours it shows and that a click leaves the focus alone. Each test builds its
 * own ShadowHost, whose helpers turn the button's geometry into points on the face, on the shadow
 * strip or outside. The tests that read colours or focus show the host first; the click and drag
 * tests work on a hidden one.
 */
#include "TVrShadowButton.h"
#include "WidgetKit.h"

#include <QLineEdit>
#include <QSignalSpy>

using TestKit::moveHeld;
using TestKit::press;
using TestKit::release;

// The button on a plain host, with the white caption the comparator page
// gives it, and an edit box that holds the focus.
struct ShadowHost
{
    // Must stay declared first: the initialisers below take its address as parent. As parent it
    // also deletes the button and the edit box, so the fixture frees nothing by hand.
    QWidget host;
    TVrShadowButton *button = new TVrShadowButton(&host);
    QLineEdit *edit = new QLineEdit(&host);

    ShadowHost()
    {
        host.resize(240, 80);
        button->setGeometry(20, 10, 175, 30);
        button->setCaption(QStringLiteral("modifier la tension de polarisation"));
        button->setFontColor(clWhite);
        edit->setGeometry(20, 50, 100, 21);
    }
    QPoint faceCentre() const { return button->faceRect().center(); }
    // A point of the shadow strip, right of the face.
    QPoint onShadow() const { return QPoint(button->width() - 2, button->height() / 2); }
    // In the button's own coordinates: (195, 15) for the 175 by 30 button, which is x 215 on the
    // 240-wide host.
    QPoint outside() const { return QPoint(button->width() + 20, button->height() / 2); }
};

class TestShadowButton : public QObject
{
    Q_OBJECT

private slots:
    // Each later row departs from the first in one respect, the place of the press, the place of
    // the release or the mouse button, and that alone must bring the count to 0.
    void clickNeedsTheLeftButtonPressedAndReleasedOnTheFace_data()
    {
        QTest::addColumn<QString>("pressAt");
        QTest::addColumn<QString>("releaseAt");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("clicks");
        // clang-format off
        QTest::newRow("left, on the face") << "face" << "face" << Qt::LeftButton << 1;
        QTest::newRow("left, released outside") << "face" << "outside" << Qt::LeftButton << 0;
        // The strip lies within the widget's rectangle, so a test against the whole widget instead
        // of the face would wrongly count this release.
        QTest::newRow("left, released on the shadow") << "face" << "shadow" << Qt::LeftButton << 0;
        QTest::newRow("left, pressed on the shadow") << "shadow" << "face" << Qt::LeftButton << 0;
        QTest::newRow("right, on the face") << "face" << "face" << Qt::RightButton << 0;
        QTest::newRow("middle, on the face") << "face" << "face" << Qt::MiddleButton << 0;
        // clang-format on
    }
    void clickNeedsTheLeftButtonPressedAndReleasedOnTheFace()
    {
        QFETCH(QString, pressAt);
        QFETCH(QString, releaseAt);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, clicks);
        ShadowHost f;
        // Any word other than "face" and "shadow" gives the outside point.
        auto point = [&](const QString &where) {
            return where == QLatin1String("face")     ? f.faceCentre()
                   : where == QLatin1String("shadow") ? f.onShadow()
                                                      : f.outside();
        };
        QSignalSpy spy(f.button, &TVrShadowButton::Click);
        press(f.button, point(pressAt), button);
        // The held move comes before the release, so the button sees the mouse arrive where it is
        // let go.
        moveHeld(f.button, point(releaseAt), button);
        release(f.button, point(releaseAt), button);
        QCOMPARE(spy.count(), clicks);
        // The signal's argument is read only when a click is expected, since first() needs a
        // non-empty list.
        if (clicks)
            QCOMPARE(spy.first().first().value<QObject *>(), f.button);
    }

    // Leaving the face and coming back before the release still clicks; the
    // face rises while the mouse is away.
    void draggingOutAndBackIn()
    {
        ShadowHost f;
        QSignalSpy spy(f.button, &TVrShadowButton::Click);
        press(f.button, f.faceCentre());
        QVERIFY(f.button->isDown());
        moveHeld(f.button, f.outside());
        QVERIFY(!f.button->isDown());
        moveHeld(f.button, f.faceCentre());
        QVERIFY(f.button->isDown());
        release(f.button, f.faceCentre());
        QVERIFY(!f.button->isDown());
        QCOMPARE(spy.count(), 1);
    }

    // The lime top edge serves as the marker: it must go from row 0 to row 2 while the button is
    // held and return on release, with the strip keeping its colour.
    void faceSinksTowardItsShadowWhileHeld()
    {
        ShadowHost f;
        f.host.show();
        const QRgb lime = qRgb(0, 255, 0);
        const QRgb shadow = clBtnShadow.resolve().rgb();
        auto seen = [&](QPoint at) { return TestKit::seenColor(f.button, at).rgb(); };
        const int midX = f.button->faceRect().center().x();
        const QPoint topEdge(midX, 0);
        const QPoint sunkTopEdge(midX, 2);
        QCOMPARE(seen(topEdge), lime);
        QCOMPARE(seen(f.onShadow()), shadow);
        TestKit::saveScreenshot(&f.host, QStringLiteral("shadowbutton-up"));

        press(f.button, f.faceCentre());
        QCOMPARE(seen(sunkTopEdge), lime);
        // Row 0 must lose its lime: the edge has to move down, not just grow thicker.
        QVERIFY(seen(topEdge) != lime);
        QCOMPARE(seen(f.onShadow()), shadow);
        TestKit::saveScreenshot(&f.host, QStringLiteral("shadowbutton-down"));

        release(f.button, f.faceCentre());
        QCOMPARE(seen(topEdge), lime);

        // A black face with the caption in white on it.
        const QImage face = f.button->grab(f.button->faceRect().adjusted(3, 3, -3, -3)).toImage();
        bool white = false;
        int blackPixels = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                // Forces the alpha to opaque, as qRgb() does, so the comparison with black depends
                // on the colour alone.
                const QRgb c = face.pixel(x, y) | 0xff000000u;
                // Antialiased white text: its stems are near white.
                white = white || (qRed(c) >= 224 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
                blackPixels += c == qRgb(0, 0, 0);
            }
        QVERIFY(white);
        QVERIFY(blackPixels > face.width() * face.height() / 2);
    }

    void clickLeavesTheFocusWhereItWas()
    {
        ShadowHost f;
        f.host.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.host));
        f.edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), f.edit);
        QTest::mouseClick(f.button, Qt::LeftButton, Qt::NoModifier, f.faceCentre());
        QCOMPARE(QApplication::focusWidget(), f.edit);
    }
};

VELTRANO_WIDGET_TEST_MAIN(TestShadowButton)
#include "tst_shadowbutton.moc"
