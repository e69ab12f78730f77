#include "RangeControls.h"

#include "Node.h"

#include "TVrAngularMeter.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "ValueText.h"

#include <QCoreApplication>

#include <cmath>

namespace Nodes {

namespace {

// A slider's position as the page reads it: in tenths of a volt for a slider
// the page marks with "accessibleDivisor" 10, and so on.
namespace SliderScale {

int divisor(const TVrTrackBar *slider)
{
    bool ok = false;
    const int d = slider->property("accessibleDivisor").toInt(&ok);
    return ok && d > 0 ? d : 1;
}
double value(const TVrTrackBar *slider, int position) { return double(position) / divisor(slider); }
int position(const TVrTrackBar *slider, double value) { return int(std::lround(value * divisor(slider))); }

// The slider whose value |box| shows and moves, if any.
TVrTrackBar *shownIn(const QWidget *box)
{
    return qobject_cast<TVrTrackBar *>(box->property(Marks::ShownSlider).value<QObject *>());
}

}  // namespace SliderScale

// The display and output boxes: Qt's line edit, read and edited through the
// bus as from the keyboard.
//
// A box that shows a slider's value, and moves it from the keyboard, is a
// spin box: its number is the slider's, in the page's unit, and a reader
// says its text ("3 V") each time the value moves.
class EditBox : public Node,
                public QAccessibleTextInterface,
                public QAccessibleEditableTextInterface,
                public QAccessibleValueInterface
{
public:
    explicit EditBox(TVrStrEdit *box) : Node(box, QAccessible::EditableText) {}

    QAccessible::Role role() const override { return slider() ? QAccessible::SpinBox : QAccessible::EditableText; }
    // Orca says a spin box's label, then its name unless every word of the
    // name is in the label: "E plus, valeur" after the caption "E plus" was
    // said twice ("E plus E plus, valeur"), and so was "Vréf, valeur" after
    // "Valeur de Vréf:" (the match minds case). Named by its captions, the
    // box is said once by Orca, and by the same words by readers that take
    // no label. Where Orca reads a label alone (text, slider), names stay.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && slider())
            if (const QString captioned = captionWords(); !captioned.isEmpty())
                return captioned;
        return Node::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        if (type == QAccessible::ValueInterface && slider())
            return static_cast<QAccessibleValueInterface *>(this);
        return Node::interface_cast(type);
    }

    // The value is the slider's own, as its node reads and sets it.
    QVariant currentValue() const override { return sliderValue()->currentValue(); }
    QVariant maximumValue() const override { return sliderValue()->maximumValue(); }
    QVariant minimumValue() const override { return sliderValue()->minimumValue(); }
    QVariant minimumStepSize() const override { return sliderValue()->minimumStepSize(); }
    void setCurrentValue(const QVariant &value) override { sliderValue()->setCurrentValue(value); }
    QAccessible::State state() const override
    {
        QAccessible::State s = Node::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + int(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int offset) const override
    {
        const QString drawn = box()->text();
        if (offset < 0 || offset >= characterCount() || drawn.isEmpty())
            return QRect();
        // The unit a bare number is read with stands where its caption is
        // read: just after the number.
        const int edge = TVrStrEdit::EdgeWidth;
        QRect local =
            characterInLine(drawn, qMin(offset, int(drawn.size()) - 1), box()->font(),
                            box()->rect().adjusted(edge, edge, -edge, -edge), box()->alignment() | Qt::AlignVCenter);
        if (offset >= drawn.size())
            local = QRect(local.right() + 1, local.top(), 1, local.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!canBeWorked() || box()->isReadOnly())
            return;
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

protected:
    QString value() const override { return shownText(); }

private:
    TVrStrEdit *box() const { return static_cast<TVrStrEdit *>(widget()); }
    TVrTrackBar *slider() const { return SliderScale::shownIn(box()); }
    QAccessibleValueInterface *sliderValue() const { return nodeOf(slider())->valueInterface(); }
    // A box that shows a slider's bare number ("10", in kilohms its caption
    // says) is read with the slider's unit, as the student reads it.
    QString shownText() const
    {
        const QString unit = slider() ? slider()->property("accessibleUnit").toString() : QString();
        const QString drawn = box()->text();
        if (unit.isEmpty() || drawn.isEmpty() || drawn.endsWith(unit))
            return drawn;
        // The unit is not drawn: it is given in words ("10 kilo-ohms").
        return Spoken::words(drawn + QLatin1Char(' ') + unit);
    }
};

// A number in a range, with its unit: the reading goes in the description,
// the one text a reader says of a slider beside its number.
class Range : public Node, public QAccessibleValueInterface
{
public:
    using Node::Node;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return Node::interface_cast(type);
    }

protected:
    QString withUnit(const QString &number) const
    {
        const QString unit = widget()->property("accessibleUnit").toString();
        return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
    }
    QString reading(double v) const { return withUnit(ValueText::general(v, 15, ValueText::decimalSeparator())); }
    QString ownDescription() const override
    {
        //: A slider's or meter's description for screen readers: its reading, then its range
        return QCoreApplication::translate("Accessibility", "%1, de %2 à %3")
            .arg(value(), reading(minimumValue().toDouble()), reading(maximumValue().toDouble()));
    }
};

// A range whose reading is also its text, so that a reader reviewing the
// page says "3 V" or "0,24 mA" where the thumb or the needle stands rather
// than a share of the range.
class ReadAsText : public Range, public ReadOnlyText
{
public:
    using Range::Range;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return Range::interface_cast(type);
    }

    QString fullText() const override { return value(); }
    QRect localCharacterRect(int offset) const override
    {
        return characterInCells(characterCount(), offset, widget()->rect());
    }
    const QWidget *drawnIn() const override { return widget(); }
};

// A slider set through the bus moves exactly as under the mouse: the same
// clamping, the same Change event, the same handlers. A slider the page
// gives an access key takes the focus on that key.
class Slider : public ReadAsText
{
public:
    explicit Slider(TVrTrackBar *slider) : ReadAsText(slider, QAccessible::Slider) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = ReadAsText::state();
        s.focusable = !accessKey().isEmpty();
        s.focused = widget()->hasFocus();
        return s;
    }

    QVariant currentValue() const override { return SliderScale::value(slider(), slider()->position()); }
    QVariant maximumValue() const override { return SliderScale::value(slider(), slider()->maxValue()); }
    QVariant minimumValue() const override { return SliderScale::value(slider(), slider()->minValue()); }
    QVariant minimumStepSize() const override { return SliderScale::value(slider(), 1); }
    void setCurrentValue(const QVariant &value) override
    {
        if (canBeWorked())
            slider()->setPosition(SliderScale::position(slider(), value.toDouble()));
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return keys(); }
    void doAction(const QString &action) override
    {
        if (!canBeWorked())
            return;
        if (action == increaseAction())
            slider()->setPosition(slider()->position() + 1);
        else if (action == decreaseAction())
            slider()->setPosition(slider()->position() - 1);
    }

protected:
    QString value() const override { return reading(currentValue().toDouble()); }

private:
    TVrTrackBar *slider() const { return static_cast<TVrTrackBar *>(widget()); }
    QString accessKey() const { return widget()->property(Marks::AccessKey).toString(); }
    QStringList keys() const { return accessKeyOf(widget()); }
};

// The needle follows the page: read, never set. It is read as a person
// reads a dial, to two significant digits, with its unit.
class Meter : public ReadAsText
{
public:
    explicit Meter(TVrAngularMeter *meter) : ReadAsText(meter, QAccessible::Dial) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = ReadAsText::state();
        s.readOnly = true;
        return s;
    }
    QVariant currentValue() const override { return meter()->position(); }
    QVariant maximumValue() const override { return meter()->maxValue(); }
    QVariant minimumValue() const override { return meter()->minValue(); }
    QVariant minimumStepSize() const override { return 0.0; }
    void setCurrentValue(const QVariant &) override {}

protected:
    QString value() const override
    {
        return withUnit(ValueText::twoSignificant(meter()->position(), ValueText::decimalSeparator()));
    }

private:
    TVrAngularMeter *meter() const { return static_cast<TVrAngularMeter *>(widget()); }
};

}  // namespace

QAccessibleInterface *newSlider(TVrTrackBar *slider) { return new Slider(slider); }

QAccessibleInterface *newMeter(TVrAngularMeter *meter) { return new Meter(meter); }

QAccessibleInterface *newEditBox(TVrStrEdit *box) { return new EditBox(box); }

}  // namespace Nodes
