#pragma once

#include <QMargins>

#include <functional>

class QWidget;

// What an X11 window manager is told about a top-level window, and what it
// says back about the frame it draws round it. Built where Qt speaks X11
// (-DVELTRANO_X11=ON); elsewhere, and on any other platform at run time,
// these do nothing and return nothing.
namespace X11Frame {

enum class Kind {
    SizeableWithoutButtons,  // a title and a sizeable border, no button on the title bar
    FixedDialog,             // a title and a fixed border, the close box only
};

// Writes the Motif hints for |kind| and the name of the program's menu
// entry on the window's native window, creating it if need be, and asks the
// window manager for the frame it will draw (_NET_REQUEST_FRAME_EXTENTS).
// Qt's own hints for a title bar without buttons carry no decorations field,
// which leaves most window managers drawing every button.
void describe(QWidget *window, Kind kind);

// Lets the window manager show |window| (described as sizeable without
// buttons) full screen, or no longer: window managers show full screen only
// a window they may maximise. Changes the hints alone.
void allowFullScreen(QWidget *window, bool allowed);

// Keeps the window manager sizing the program's windows by whole device
// pixels under a display scale or zoom, where Qt asks for steps of one form
// pixel rounded to device pixels (2 at 150 %) and the window manager then
// cuts the window a form pixel short. Call once, after the display is open.
void keepOnePixelSizeSteps();

// Runs |change| (a window shown, a zoom applied), then sets the size steps
// of every window of the program back to one device pixel and asks again
// for the size Qt asked for: a window the window manager mapped or resized
// meanwhile by Qt's steps gets its exact size back. The X server is never
// held: other programs go on while this one waits or is stopped.
void withOnePixelSizeSteps(const std::function<void()> &change);

// Asks the window manager to lay the full-screen |window| over the whole of
// its screen again, after the screen changed its size: icewm keeps such a
// window at the old screen's size, and a window that asks for the new size
// itself is taken out of full screen. Sent only on a display of one monitor,
// the one the request can name without doubt, and to a window manager that
// says it understands it.
void coverScreenAgain(QWidget *window);

// The frame (left, top, right, bottom) the window manager has said it draws
// round |window|, in device pixels; empty while it has not answered, when
// none runs, or while |window| has no native window (none is made here).
// Never waits for an answer.
QMargins extents(QWidget *window);

// Calls |answered| once, from the event loop, when the window manager
// (again) says what frame it draws round |window|. Nothing is called for a
// window manager that does not answer, nor after |window| is gone.
void whenExtentsKnown(QWidget *window, std::function<void(QMargins)> answered);

}  // namespace X11Frame
