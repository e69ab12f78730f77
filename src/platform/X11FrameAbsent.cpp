#include "X11Frame.h"

// A build without the X11 part (-DVELTRANO_X11=OFF, or a Qt without xcb):
// the window manager is left to Qt's own window flags, and the windows are
// centred with the frame Qt knows.

void X11Frame::describe(QWidget *, Kind) {}

void X11Frame::allowFullScreen(QWidget *, bool) {}

void X11Frame::keepOnePixelSizeSteps() {}

void X11Frame::coverScreenAgain(QWidget *) {}

void X11Frame::withOnePixelSizeSteps(const std::function<void()> &change) { change(); }

QMargins X11Frame::extents(QWidget *) { return {}; }

void X11Frame::whenExtentsKnown(QWidget *, std::function<void(QMargins)>) {}
