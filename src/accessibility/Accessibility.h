#pragma once

class QWidget;

// What a screen reader learns about the page's controls. Display and output
// boxes are edit boxes and speak for themselves; the controls painted by
// hand get an accessible interface here: the slider its position, the needle
// meter its current, the counter its digits, a logic dot "1" (red) or "0",
// a label its caption.
//
// The page names each control through its accessibleName ("Vréf", "U",
// "Voyant A"). A slider or meter may carry the unit of its position in the
// dynamic property "accessibleUnit" ("V", "kΩ", "mA") and, when a position
// counts tenths or the like, the number it is divided by in
// "accessibleDivisor" (10 for a slider in tenths of a volt). Only circles
// the page has named are logic dots; other shapes are drawing.
namespace Accessibility {

// Installs the interfaces; the application object does it before any form exists.
void install();

// Tells a listening screen reader that |control| shows a new value.
void valueChanged(QWidget *control);

}  // namespace Accessibility
