#include "WindowPlacement.h"

#include "X11Frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Asked of the window manager before the first showing; once the window has
// been on screen Qt knows it too, in form pixels.
QMargins frameInDevicePixels(QWidget *window)
{
    const QMargins asked = X11Frame::extents(window);
    if (!asked.isNull())
        return asked;
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    return known * window->devicePixelRatioF();
}

// The frame in form pixels, rounded up so that a frame counted a little too
// large never pushes the window out of the screen.
static QMargins frameOf(QWidget *window)
{
    const QMargins device = frameInDevicePixels(window);
    const double ratio = window->devicePixelRatioF();
    const auto up = [ratio](int d) { return int(std::ceil(d / ratio - 1e-9)); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

static void placeFramed(QWidget *window, const QMargins &frame, QPoint framedTopLeft)
{
    // The client area's place: the window manager draws the frame round it.
    window->setGeometry(QRect(framedTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    QRect target(QPoint(), window->size().grownBy(frame));
    target.moveCenter(screen->availableGeometry().center());
    placeFramed(window, frame, target.topLeft());
    keepInWorkArea(window);
}

QRect keptInside(QRect framed, const QRect &area)
{
    // Right and bottom first, then left and top: a window larger than the
    // area ends with its title bar in it.
    if (framed.right() > area.right())
        framed.moveRight(area.right());
    if (framed.bottom() > area.bottom())
        framed.moveBottom(area.bottom());
    if (framed.left() < area.left())
        framed.moveLeft(area.left());
    if (framed.top() < area.top())
        framed.moveTop(area.top());
    return framed;
}

void keepInWorkArea(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    const QRect framed = keptInside(window->geometry().marginsAdded(frame), screen->availableGeometry());
    placeFramed(window, frame, framed.topLeft());
}
