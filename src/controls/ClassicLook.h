#pragma once

class QApplication;

// The look every form and control of the program has, set on the
// application object: the classic style, the fonts the forms name with
// their stand-ins, and the user's decimal separator. The program's
// application object and the suites of single controls both start with it.
namespace ClassicLook {

void apply(QApplication &app);

}  // namespace ClassicLook
