#pragma once

#include <QString>

#include <span>

class QMetaObject;
class QWidget;

// Every kind of control the forms are made of, in one table: what Qt
// Designer's widget box needs of it, and what a screen reader meets in it.
// The Designer plugin, the accessibility factory and the Designer check all
// read this table; a new control class is one row here.
namespace ControlKinds {

// Where Designer's widget box shows a kind.
enum class Group { Controls, Instruments };

// What a screen reader meets: one accessible interface per family.
enum class Family {
    Slider,      // a value set with the mouse, read with its unit and range
    Meter,       // a value shown by a needle
    Counter,     // digits, read as text
    EditBox,     // a box of text that can be read, selected and copied
    PushButton,  // pressed through the reader as by a click
    Link,        // its caption, its target, a press that opens it
    TextPanel,   // framed text read word for word
    Caption,     // a text that names another control
    Shape,       // a dot that reads as its logic level, or nothing
    Bevel,       // a drawn line, left out of the reading
    Panel,       // holds other controls
    PageControl  // the row of page tabs
};

struct Kind
{
    const QMetaObject *metaObject;  // the class
    const char *header;             // what a form description names for it
    Group group;
    bool container;  // Designer lets other controls be dropped into it
    Family family;
    QWidget *(*create)(QWidget *parent);

    QString className() const;
};

std::span<const Kind> all();
// The kind of exactly this class, or nullptr.
const Kind *find(const QString &className);

}  // namespace ControlKinds
