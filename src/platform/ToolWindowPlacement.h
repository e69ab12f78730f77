#pragma once

class QWidget;

// Places |tool|, a top-level tool window of |main|, where it hides none of
// the controls of |main| the student works with while using it (its
// visible sliders and value boxes): beside |main|, frame included, where
// the work area has room for it (right, then left, below, above); else
// over |main|, where it hides none of them (or the least of them), nearest
// |main|'s bottom right corner, made smaller if need be, each side down to
// the tool's minimum. Call before each showing.
void placeToolWindow(QWidget *tool, const QWidget *main);
