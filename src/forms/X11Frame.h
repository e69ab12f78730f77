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
    FullScreenAllowed,       // as SizeableWithoutButtons, and the window manager may show it full screen
};

// Writes the Motif hints for |kind| and the name of the program's menu
// entry on the window's native window, creating it if need be. Qt's own
// hints for a title bar without buttons carry no decorations field, which
// leaves most window managers drawing every button.
void describe(QWidget *window, Kind kind);

// Keeps the window manager sizing the program's windows by whole device
// pixels under a display scale or zoom, where Qt asks for steps of one form
// pixel rounded to device pixels (2 at 150 %) and the window manager then
// cuts the window a form pixel short. Call once, after the display is open.
void keepOnePixelSizeSteps();

// The frame (left, top, right, bottom), in device pixels, the window manager
// draws or will draw round |window|: as it wrote it on a framed window, else
// asked of it before the window is mapped (_NET_REQUEST_FRAME_EXTENTS);
// empty when no window manager answers.
QMargins extents(QWidget *window);

}  // namespace X11Frame
