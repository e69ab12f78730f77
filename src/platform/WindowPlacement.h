#pragma once

class QWidget;

// Places a top-level window, its frame included, at the centre of the
// available area of the screen it will show on.
void centreOnScreen(QWidget *window);
