#pragma once

class QWidget;

// The pages were drawn around their French captions. A caption that, in
// another language, would leave its parent or the box drawn around it, cover
// a neighbour it did not cover at the form's size, or not fit its button is
// set in smaller type, a
// pixel at a time, down to MinimumScale of its size: every word shown,
// nothing laid on another control. Captions that fit are left as they are.
namespace CaptionFit {

inline constexpr double MinimumScale = 0.6;

// Fits the captions of every page of |form|; run once the form is loaded.
void fitCaptions(QWidget *form);
// Fits one caption of |form| added after the form was loaded.
void fitCaption(QWidget *caption, QWidget *form);

}  // namespace CaptionFit
