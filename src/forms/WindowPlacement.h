#pragma once

class QWidget;

// Places a top-level window at the centre of the screen it will show on.
void centreOnScreen(QWidget *window);
