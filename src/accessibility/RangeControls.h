#pragma once

class QAccessibleInterface;
class TVrAngularMeter;
class TVrStrEdit;
class TVrTrackBar;

// The range controls a reader meets: the sliders, the ammeter's needle, and
// the display and output boxes, which are spin boxes when they show a
// slider's value and move it (the others read as editable text).
namespace Nodes {

QAccessibleInterface *newSlider(TVrTrackBar *slider);
QAccessibleInterface *newMeter(TVrAngularMeter *meter);
QAccessibleInterface *newEditBox(TVrStrEdit *box);

}  // namespace Nodes
