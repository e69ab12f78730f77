// Run by wayland.sh on a running weston: full screen (F11's action) shows
// the lesson on the whole output, and leaving it (Esc's) brings the window
// back at its size; a zoom step in full screen keeps it there. Weston, like
// every Wayland compositor, tells the window its full-screen size itself:
// the program must take it, not ask. A headless weston has no seat to give
// the window the keyboard, so the actions are called, not their keys (the
// keys are checked on X11).

#include "LessonView.h"
#include "TApplication.h"
#include "TestKit.h"
#include "UnitePrincipal.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

class TestWaylandFullScreen : public QObject
{
    Q_OBJECT

private slots:
    void fullScreenAndBack()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
                 qPrintable(QStringLiteral("runs on Wayland only, not on %1").arg(QGuiApplication::platformName())));
        TFicheCAN form;
        LessonView view(&form, 100);
        view.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize windowed = form.size();
        const QSize output = form.screen()->size();

        view.toggleFullScreen();
        QTRY_VERIFY(form.windowState() & Qt::WindowFullScreen);
        QTRY_COMPARE(form.size(), output);

        view.zoomOut();
        QTRY_COMPARE(view.shownZoom(), view.askedZoom());
        QVERIFY(form.windowState() & Qt::WindowFullScreen);
        QTRY_COMPARE(form.size(), output);

        view.toggleFullScreen();
        QTRY_VERIFY(!(form.windowState() & Qt::WindowFullScreen));
        QTRY_COMPARE(form.size(), windowed);
    }
};

VELTRANO_TEST_MAIN(TestWaylandFullScreen)
#include "tst_wayland_fullscreen.moc"
