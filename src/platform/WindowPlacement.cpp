#include "WindowPlacement.h"

#include "X11Frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// The frame as the window manager reports it: asked of it before the first
// showing, known to Qt once the window has been on screen.
static QMargins frameOf(QWidget *window)
{
    const QMargins asked = X11Frame::extents(window);
    if (!asked.isNull())
        return asked;
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    QRect target(QPoint(), window->size().grownBy(frame));
    target.moveCenter(screen->availableGeometry().center());
    // The client area's place: the window manager draws the frame round it.
    window->setGeometry(QRect(target.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}
