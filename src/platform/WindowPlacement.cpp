#include "WindowPlacement.h"

#include "X11Frame.h"

#include <QDeadlineTimer>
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

// The client area's place for |frame| round it centred in |screen|'s
// available area: the window manager draws the frame round the client area.
static QRect centred(const QWidget *window, const QScreen *screen, QMargins frame)
{
    QRect target(QPoint(), window->size().grownBy(frame));
    target.moveCenter(screen->availableGeometry().center());
    return QRect(target.topLeft() + QPoint(frame.left(), frame.top()), window->size());
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    window->setGeometry(centred(window, screen, frame));
    if (!frame.isNull())
        return;
    // The window manager has not told its frame yet: the window shows now,
    // and moves by half the frame when the answer comes, which it does at
    // once (within the first turns of the event loop, slow as they may be
    // under a sanitizer). A late answer leaves the window where it is: by
    // then the user may have moved it.
    const QDeadlineTimer deadline(2000);
    X11Frame::whenExtentsKnown(window, [window, deadline](QMargins answer) {
        const QScreen *now = window->screen();
        if (!answer.isNull() && now && !deadline.hasExpired())
            window->setGeometry(centred(window, now, answer));
    });
}
