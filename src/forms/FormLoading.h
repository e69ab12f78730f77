#pragma once

class QWidget;

// Applies, once a form description has been loaded, the rules the forms
// rely on: windowed controls lie above the graphic ones of the same parent
// (each kind keeping its own order), and children of a panel with a single
// border sit inside that border.
void arrangeControls(QWidget *root);
