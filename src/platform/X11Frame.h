#pragma once

#include <QMargins>

class QWidget;

// What an X11 window manager is told about a top-level window, and what it
// says back about the frame it draws round it. On any other platform these
// do nothing and return nothing.
namespace X11Frame {

enum class Kind {
    SizeableWithoutButtons,  // a title and a sizeable border, no button on the title bar
    FixedDialog,             // a title and a fixed border, the close box only
};

// Writes the Motif hints for |kind| and the name of the program's menu
// entry on the window's native window, creating it if need be. Qt's own
// hints for a title bar without buttons carry no decorations field, which
// leaves most window managers drawing every button.
void describe(QWidget *window, Kind kind);

// The frame (left, top, right, bottom) the window manager draws or will
// draw round |window|, asked of it before the window is mapped
// (_NET_REQUEST_FRAME_EXTENTS); empty when no window manager answers.
QMargins extents(QWidget *window);

}  // namespace X11Frame
