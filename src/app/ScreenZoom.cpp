#include "ScreenZoom.h"

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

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
// maximised one keeps the screen's, its form size follows), its size limits
// are given again in the new device pixels, and its backing store is
// made again at the new ratio.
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
    if (widget->windowState() & Qt::WindowFullScreen) {
        // The window manager gives it the screen: once it has, the screen in
        // form pixels is the window's new size; until then, its answer will
        // be. Compared in device pixels: in form pixels the two are rounded
        // each its own way (1280 / 1.5), and a widget left at its old form
        // size would later ask the window manager for it at the new zoom,
        // larger than the screen.
        if (window->screen() && window->handle()->geometry() == window->screen()->handle()->geometry())
            widget->setGeometry(window->geometry());
    } else if (widget->windowState() & Qt::WindowMaximized) {
        widget->setGeometry(window->geometry());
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
