#include "WindowPlacement.h"

#include "X11Frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// As the window manager reports it; once the window has been on screen Qt
// knows it too, in form pixels.
QMargins frameInDevicePixels(QWidget *window)
{
    const QMargins told = X11Frame::extents(window);
    if (!told.isNull())
        return told;
    const QRect frame = window->frameGeometry(), client = window->geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    return known * window->devicePixelRatioF();
}

// A frame in device pixels as form pixels, rounded up so that a frame counted
// a little too large never pushes the window out of the screen.
static QMargins inFormPixels(const QMargins &device, double ratio)
{
    const auto up = [ratio](int d) { return int(std::ceil(d / ratio - 1e-9)); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

// Under a scale or zoom, Qt's new size hints would have the window manager
// cut the window to steps of a form pixel: they are set right first.
static void place(QWidget *window, const QRect &geometry)
{
    X11Frame::withOnePixelSizeSteps([window, &geometry] { window->setGeometry(geometry); });
}

static QMargins frameOf(QWidget *window)
{
    return inFormPixels(frameInDevicePixels(window), window->devicePixelRatioF());
}

// The client area's place for |frame| round it centred in |screen|'s
// available area: the window manager draws the frame round the client area.
static QRect centred(const QWidget *window, const QScreen *screen, QMargins frame)
{
    QRect target(QPoint(), window->size().grownBy(frame));
    target.moveCenter(screen->availableGeometry().center());
    return QRect(target.topLeft() + QPoint(frame.left(), frame.top()), window->size());
}

void centreOnScreen(QWidget *window, std::function<void()> placedAgain)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    // Made here, once the zoom is set: the window manager reads the native
    // window's size when asked for its frame, and answers with it.
    window->createWinId();
    const QMargins frame = frameOf(window);
    place(window, centred(window, screen, frame));
    keepInWorkArea(window);
    if (!frame.isNull())
        return;
    // The window manager has not told its frame yet: the window shows now,
    // and moves by half the frame when the answer comes, which it does at
    // once (within the first turns of the event loop, slow as they may be
    // under a sanitizer). A late answer leaves the window where it is: by
    // then the user may have moved it.
    const QDeadlineTimer deadline(2000);
    X11Frame::whenExtentsKnown(window, [window, deadline, placedAgain](QMargins answer) {
        const QScreen *now = window->screen();
        if (!answer.isNull() && now && !deadline.hasExpired()) {
            place(window, centred(window, now, inFormPixels(answer, window->devicePixelRatioF())));
            keepInWorkArea(window);
            if (placedAgain)
                placedAgain();
        }
    });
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
    place(window, QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}
