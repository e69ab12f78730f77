#pragma once

// Without any display to open, Qt prints its stock text about platform
// plugins and aborts with a core dump. Between begin() and end() (the
// opening of the display) its messages are held back; if the opening fails,
// one line naming what is missing goes out instead and the program ends
// with status 1.
namespace DisplayCheck {

// Returns |argc| unchanged, so that it can run before QApplication's
// constructor opens the display.
int &begin(int &argc);
// The display is open: the held messages go out as they would have.
void end();

}  // namespace DisplayCheck
