#include "DisplayCheck.h"

// Where no display is named by the environment (Windows), the screen is
// always there; the one way to fail is a missing platform plugin, which Qt
// itself names in a message box. Nothing to hold back or explain.
int &DisplayCheck::begin(int &argc) { return argc; }

void DisplayCheck::end() {}
