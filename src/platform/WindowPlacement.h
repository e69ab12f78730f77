#pragma once

#include <QMargins>
#include <QRect>

#include <functional>

class QScreen;
class QWidget;

// Places a top-level window, its frame included, at the centre of the
// available area of the screen it will show on, making its native window
// if need be. Where the window manager tells its frame only later, the
// window is placed again then, and |placedAgain| called.
void centreOnScreen(QWidget *window, std::function<void()> placedAgain = {});

// Moves a top-level window, its frame included, inside the available area
// of its screen, as little as it takes; a window larger than that area has
// its top-left corner, and so its title bar, inside it.
void keepInWorkArea(QWidget *window);

// |framed| moved as little as it takes inside |area|; one larger than the
// area has its top-left corner in it.
QRect keptInside(QRect framed, const QRect &area);

// The frame the window manager draws or will draw round |window|, in device
// pixels: a window manager draws it at its own size, whatever the program's
// scale.
QMargins frameInDevicePixels(QWidget *window);

// The screen |window| shows or will show on.
QScreen *screenOf(const QWidget *window);
