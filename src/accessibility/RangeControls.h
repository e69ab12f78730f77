#pragma once

class QAccessibleInterface;
class TVrAngularMeter;
class TVrStrEdit;
class TVrTrackBar;

// The range controls a reader meets: the sliders, the ammeter's needle, and
// the boxes that show a slider's value and move it (spin boxes; the other
// display and output boxes are plain texts).
namespace Nodes {

QAccessibleInterface *newSlider(TVrTrackBar *slider);
QAccessibleInterface *newMeter(TVrAngularMeter *meter);
QAccessibleInterface *newEditBox(TVrStrEdit *box);

}  // namespace Nodes
