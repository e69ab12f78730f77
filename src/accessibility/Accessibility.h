#pragma once

#include <QList>

#include <functional>

class QString;
class QKeySequence;
class QLineEdit;
class QWidget;
class TVrTrackBar;

// What a screen reader meets in the program: the main window as a frame,
// its page control as one tab list with a tab for each page, the framed
// text panels as text, the mail link as a link, captions as labels tied to
// the controls they name, every value the page shows (slider, meter, box,
// level, dot, counter) as a value or a text, and the sliders, the shadow
// button, the page tabs and the dialog buttons worked through the bus as
// the mouse works them. Drawing (wires, frames, bevels) is left out; see
// Tree.h for the shape and the order.
//
// The page names each control through its accessibleName ("Vréf, curseur",
// "Voyant A"); a text (a level, a dot, a counter, a caption) is read as its
// words, and such a name is its description. A slider or meter may carry the
// unit of its position in the dynamic property "accessibleUnit" ("V", "kΩ",
// "mA") and, when a position counts tenths or the like, the number it is
// divided by in "accessibleDivisor" (10 for a slider in tenths of a volt).
// A caption the page draws in pieces carries its whole text in
// "accessibleCaption"; a piece of drawing that a reader should not meet,
// "accessibleDecoration".
// Only shapes the page has named are logic dots; other shapes are drawing.
namespace Accessibility {

// Installs the interfaces; the application object does it before any form exists.
void install();

// Ties a caption to the controls it names: a reader hears it as their label
// and meets them right after it.
void label(QWidget *caption, const QList<QWidget *> &controls);

// Ties a box to the slider whose value it shows: the keyboard moves the
// slider from the box, a value typed there is set with Enter and given back
// with Esc or when the focus leaves, and a reader meets the box as a spin
// box whose text ("3 V") it hears each time the value moves.
void valueBox(QLineEdit *box, TVrTrackBar *slider);

// Gives |control| a key of its own while its page is shown: |key| runs
// |press|, and a reader is told the key beside the control. For what the
// Tab key does not reach: a slider, a button or a link that take no focus.
void accessKey(QWidget *control, const QKeySequence &key, const std::function<void()> &press);

// Lets Tab reach |control| (a link the page draws), and Enter or Space
// run |press| there.
void tabStop(QWidget *control, const std::function<void()> &press);

// Has a reader say |words| at once (see Notice.h), from |window|.
void say(QWidget *window, const QString &words);

// Answers each move of |slider| the student makes from |input| with the
// keyboard: once the keys have stopped for a moment (a held key speaks
// only the last value's result), the reader says |result|, the result the
// page's question is about, after the new value it said itself. The last
// result stays |input|'s description, read again with it.
void answer(QWidget *input, TVrTrackBar *slider, const std::function<QString()> &result);

}  // namespace Accessibility
