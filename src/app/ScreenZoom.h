#pragma once

class QScreen;

// How much larger than the desktop's own scale the program draws its
// windows. Qt already turns the forms' pixels into device pixels by the
// desktop's scale; the zoom multiplies that factor on every screen, so the
// forms keep their geometry in form pixels (layout, mouse and keys work as
// at 100 %) while every control paints its lines and texts again on the
// finer grid, exactly as under a larger desktop scale.
namespace ScreenZoom {

double zoom();
// Sets the zoom on every screen (and on screens plugged in later); the
// windows already created keep their size in form pixels and are repainted.
void setZoom(double zoom);
// Device pixels per form pixel on |screen| at 100 %, whatever the zoom.
double desktopRatio(const QScreen *screen);

}  // namespace ScreenZoom
