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

// The frame (left, top, right, bottom) the window manager has said it draws
// round |window|; empty while it has not answered, or when none runs. Never
// waits for an answer.
QMargins extents(QWidget *window);

// Calls |answered| once, from the event loop, when the window manager
// (again) says what frame it draws round |window|. Nothing is called for a
// window manager that does not answer, nor after |window| is gone.
void whenExtentsKnown(QWidget *window, std::function<void(QMargins)> answered);

}  // namespace X11Frame
