#include "ScreenZoom.h"

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

double g_zoom = 1.0;
const char *const kZoomOnScreen = "veltranoZoom";

// The zoom a screen's factor holds now: 1 for a screen never zoomed.
double zoomOn(const QScreen *screen)
{
    bool ok = false;
    const double z = screen->property(kZoomOnScreen).toDouble(&ok);
    return ok && z > 0 ? z : 1.0;
}

// Qt's factor for one screen is the global one (QT_SCALE_FACTOR) times the
// screen's own; only the screen's own is set, from what it is now, so the
// desktop's scale stays in it.
void zoomScreen(QScreen *screen)
{
    const double was = zoomOn(screen);
    if (qFuzzyCompare(was, g_zoom))
        return;
    const double global = QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr));
    const double own = QHighDpiScaling::factor(screen) / global;
    QHighDpiScaling::setScreenFactor(screen, own / was * g_zoom);
    screen->setProperty(kZoomOnScreen, g_zoom);
}

// A native window keeps its device size when the factor changes, so in form
// pixels it shrank or grew: it is given its form size again (a full-screen or
// maximised one keeps the size the window manager gave it, its form size
// follows), its size limits are given again in the new device pixels, and
// its backing store is made again at the new ratio.
void redraw(QWidget *widget)
{
    QWindow *window = widget->windowHandle();
    if (!window || !window->handle())
        return;
    const QSize least = window->minimumSize(), most = window->maximumSize();
    if (!least.isEmpty() || most != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        window->setMinimumSize(QSize(0, 0));
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        window->setMinimumSize(least);
        window->setMaximumSize(most);
    }
    const bool full = widget->windowState() & Qt::WindowFullScreen;
    if (full || widget->windowState() & Qt::WindowMaximized) {
        // The window manager gave it its size, which the zoom leaves alone in
        // device pixels: Qt is told that size again, so that the widget
        // learns it in form pixels at the new zoom. Nothing is asked of the
        // window manager: a size asked by the widget takes it out of full
        // screen, and one asked in form pixels of the old zoom would make it
        // larger than the screen. A window on its way to full screen is left
        // to the window manager's answer, which comes at the new zoom: told
        // its windowed size now, the widget would be smaller than the lesson
        // and grow again, out of full screen.
        const QPlatformWindow *native = window->handle();
        if (!full || (window->screen() && native->geometry() == window->screen()->handle()->geometry()))
            QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
                window, native->geometry());
    } else {
        window->resize(widget->size());
        // Its place, unmoved on the screen, has other numbers in form pixels.
        widget->setGeometry(QRect(window->geometry().topLeft(), widget->size()));
    }
    // (One pixel, not none: an empty store asks X for an image of 65535 x 65535.)
    if (QBackingStore *store = widget->backingStore())
        store->resize(QSize(1, 1));
    widget->update();
}

}  // namespace

double ScreenZoom::zoom() { return g_zoom; }

void ScreenZoom::setZoom(double zoom)
{
    static const bool followsNewScreens = [] {
        QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, zoomScreen);
        return true;
    }();
    Q_UNUSED(followsNewScreens);
    if (zoom <= 0 || qFuzzyCompare(zoom, g_zoom))
        return;
    g_zoom = zoom;
    for (QScreen *screen : QGuiApplication::screens())
        zoomScreen(screen);
    for (QWidget *widget : QApplication::topLevelWidgets())
        redraw(widget);
}

double ScreenZoom::desktopRatio(const QScreen *screen) { return screen->devicePixelRatio() / zoomOn(screen); }
