#pragma once

#include <QList>

class QWidget;

// The shape of what a screen reader meets, as against the widget tree the
// pages are built of: drawing is left out, panels that only hold other
// controls are passed through, and every container lists what it holds in
// reading order.
namespace Tree {

// Drawing only: wires, frames, bevels, unnamed shapes, and whatever the page
// marks with the dynamic property "accessibleDecoration" (scale marks whose
// range the slider already tells, pieces of a caption told whole elsewhere).
bool isDecoration(const QWidget *widget);

// A widget that only holds others (a panel without a caption, a page
// control itself and the stack of its pages): a reader meets its
// children in its place, the pages inside the page control's tab row.
bool isHolderOnly(const QWidget *widget);

// The widget a reader meets |widget| inside, holders passed through.
QWidget *holder(const QWidget *widget);

// What a reader meets inside |container|: in a page control's tab row, the
// pages; in any other container, its controls (through holders, without
// drawing) top to bottom, left to right, each control a caption names right after the
// (last) caption that names it.
QList<QWidget *> contents(QWidget *container);

// Captions and the controls they name, as the page ties them.
void tie(QWidget *caption, const QList<QWidget *> &controls);
QList<QWidget *> captionsOf(const QWidget *control);
QList<QWidget *> namedBy(const QWidget *caption);

}  // namespace Tree
