#include "Nodes.h"

#include "Marks.h"

#include "ControlKinds.h"
#include "LogicLevel.h"
#include "ParamMarkup.h"
#include "TBitBtn.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrAngularMeter.h"
#include "TVrCounter.h"
#include "TVrShadowButton.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TVrWebLabel.h"
#include "Tree.h"
#include "ValueText.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <cmath>

namespace {

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

QAccessibleInterface *nodeOf(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// Runs |work| once the bus call that asked for it has been answered: a
// press may open a modal dialog, whose event loop would otherwise hold the
// answer back until the dialog closes.
template <typename Widget, typename Work> void afterAnswer(Widget *widget, Work work)
{
    QTimer::singleShot(0, widget, [target = QPointer<Widget>(widget), work] {
        if (target)
            work(target.data());
    });
}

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

// What a control's access key is, as the page gave it ("Alt+E"), for the
// reader to tell beside the control.
QStringList accessKeyOf(const QWidget *widget)
{
    const QString key = widget->property(Marks::AccessKey).toString();
    return key.isEmpty() ? QStringList() : QStringList{key};
}

// Every node of the program: met inside its holder (panels that only hold
// passed through), tied to its captions, a leaf unless it says otherwise.
class Node : public QAccessibleWidget
{
public:
    Node(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessibleInterface *parent() const override
    {
        if (widget()->isWindow())
            return QAccessibleWidget::parent();
        QWidget *up = Tree::holder(widget());
        return up ? nodeOf(up) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? ownName() : widget()->accessibleName();
        case QAccessible::Description:
            return widget()->accessibleDescription().isEmpty() ? ownDescription() : widget()->accessibleDescription();
        case QAccessible::Value:
            return value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations related;
        if (match & QAccessible::Label)
            for (QWidget *caption : Tree::captionsOf(widget()))
                related.append({nodeOf(caption), QAccessible::Label});
        if (match & QAccessible::Labelled)
            for (QWidget *control : Tree::namedBy(widget()))
                related.append({nodeOf(control), QAccessible::Labelled});
        return related;
    }

protected:
    virtual QString ownName() const { return QString(); }
    virtual QString ownDescription() const { return QString(); }
    virtual QString value() const { return QString(); }

    // What the mouse could work now: a control on the page shown, in the
    // window a modal dialog leaves open to input (the dialog itself).
    bool canBeWorked() const
    {
        QWidget *modal = QApplication::activeModalWidget();
        return widget()->isVisible() && widget()->isEnabled() && (!modal || widget()->window() == modal);
    }
};

// A node that holds others: what Tree::contents lists, in that order.
class Group : public Node
{
public:
    using Node::Node;

    int childCount() const override { return int(Tree::contents(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = Tree::contents(widget());
        return index >= 0 && index < shown.size() ? nodeOf(shown.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(Tree::contents(widget()).indexOf(child->object())) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *w : Tree::contents(widget())) {
            QAccessibleInterface *node = nodeOf(w);
            if (node && node->rect().contains(x, y))
                return node;
        }
        return nullptr;
    }
};

// The main window.
class Frame : public Group
{
public:
    explicit Frame(QWidget *window) : Group(window, QAccessible::Window) {}

protected:
    QString ownName() const override
    {
        const QString title = widget()->windowTitle();
        return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    }
};

// A dialog is only ever shown modal: it says so.
class Dialog : public Group
{
public:
    explicit Dialog(QDialog *dialog) : Group(dialog, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = Group::state();
        s.modal = widget()->isModal() || widget()->testAttribute(Qt::WA_ShowModal);
        return s;
    }

protected:
    QString ownName() const override { return widget()->windowTitle(); }
};

// The row of tabs of a page control: the one tab list a reader meets, with
// a tab for each page. It is the tab row that takes the focus, so a reader
// follows the focus into this list and onto the tab of the page shown.
class PageTabList : public Group
{
public:
    explicit PageTabList(QTabBar *tabs) : Group(tabs, QAccessible::PageTabList) {}
};

// One page of a page control, met as its tab with the page's controls inside.
// The tab is on the screen whenever its row is, whether its page is shown or
// not; the page's controls are met only while the page is shown, so that a
// reader never meets, or remembers, a control it could not see.
class PageTab : public Group
{
public:
    explicit PageTab(QWidget *page) : Group(page, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = Group::state();
        const QTabBar *row = pages() ? pages()->tabBar() : nullptr;
        s.invisible = !row || !row->isVisible();
        s.offscreen = false;
        s.selectable = true;
        s.selected = isShown();
        s.focusable = true;
        s.focused = isShown() && row && row->hasFocus();
        return s;
    }
    QRect rect() const override
    {
        const TPageControl *control = pages();
        if (!control || !control->tabBar()->isVisible())
            return QRect();
        const QTabBar *row = control->tabBar();
        const QRect tab = row->tabRect(control->indexOf(widget()));
        return QRect(row->mapToGlobal(tab.topLeft()), tab.size());
    }

    int childCount() const override { return isShown() ? Group::childCount() : 0; }
    QAccessibleInterface *child(int index) const override { return isShown() ? Group::child(index) : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return isShown() ? Group::indexOfChild(child) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override { return isShown() ? Group::childAt(x, y) : nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // Chosen through the bus as by a click on its tab: the page control
    // tells its handler.
    void doAction(const QString &action) override
    {
        TPageControl *control = pages();
        QWidget *modal = QApplication::activeModalWidget();
        if (action != pressAction() || !control || !control->isVisible() || (modal && modal != control->window()))
            return;
        const int index = control->indexOf(widget());
        afterAnswer(control, [index](TPageControl *c) { c->tabBar()->setCurrentIndex(index); });
    }

protected:
    QString ownName() const override
    {
        return pages() ? withoutMnemonic(pages()->tabText(pages()->indexOf(widget()))) : QString();
    }

private:
    TPageControl *pages() const
    {
        QWidget *stack = widget()->parentWidget();
        return stack ? qobject_cast<TPageControl *>(stack->parentWidget()) : nullptr;
    }
    bool isShown() const { return pages() && pages()->currentWidget() == widget(); }
};

// A text that is read, not edited: no cursor, no selection. Each character
// stands where the control draws it, so that a reader reviewing the screen
// meets the words in their place.
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    virtual QString fullText() const = 0;
    // Where character |offset| is drawn, in the control's own coordinates.
    virtual QRect localCharacterRect(int offset) const = 0;
    virtual const QWidget *drawnIn() const = 0;

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return fullText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(fullText().size()); }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        const QRect local = localCharacterRect(offset);
        return local.isValid() ? QRect(drawnIn()->mapToGlobal(local.topLeft()), local.size()) : QRect();
    }
    // Rectangles of neighbours rounded out to whole pixels may share a
    // column: the character whose middle is nearest wins.
    int offsetAtPoint(const QPoint &point) const override
    {
        int nearest = -1;
        int distance = 0;
        for (int i = 0; i < characterCount(); ++i) {
            const QRect r = characterRect(i);
            const int d = (r.center() - point).manhattanLength();
            if (r.contains(point) && (nearest < 0 || d < distance)) {
                nearest = i;
                distance = d;
            }
        }
        return nearest;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
};

// Character |offset| of |text| set on one line in |area|, as the painter
// sets it with |font| and |align|.
QRect characterInLine(const QString &text, int offset, const QFont &font, const QRect &area, Qt::Alignment align)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    qreal left = area.left();
    if (align & Qt::AlignHCenter)
        left += (area.width() - width) / 2;
    else if (align & Qt::AlignRight)
        left += area.width() - width;
    qreal top = area.top();
    if (align & Qt::AlignVCenter)
        top += (area.height() - metrics.height()) / 2;
    else if (align & Qt::AlignBottom)
        top += area.height() - metrics.height();
    const qreal x = left + metrics.horizontalAdvance(text.left(offset));
    const qreal w = qMax<qreal>(1, metrics.horizontalAdvance(text.at(offset)));
    return QRectF(x, top, w, metrics.height()).toAlignedRect();
}

// Character |offset| of |count| shown as a row of equal cells across |area|:
// a counter's digits, a dot's one level, a whole caption drawn in pieces.
QRect characterInCells(int count, int offset, const QRect &area)
{
    const int left = area.left() + area.width() * offset / count;
    const int right = area.left() + area.width() * (offset + 1) / count;
    return QRect(left, area.top(), qMax(1, right - left), area.height());
}

// A node that reads as a text: a caption, a logic level, a counter's digits,
// a framed text panel. What it reads is its text, not its name: a reader
// says a label's name in place of its text, so the words that tell which
// value it is (a dot's "Voyant A") go in its description.
class TextNode : public Node, public ReadOnlyText
{
public:
    using Node::Node;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return Node::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString();
        if (t == QAccessible::Description && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return Node::text(t);
    }
    const QWidget *drawnIn() const override { return widget(); }

protected:
    QString value() const override { return fullText(); }
};

// A label or static text: its caption, told whole when the page draws it in
// pieces. A level label reads as its 0 or 1.
template <typename Control> class Caption : public TextNode
{
public:
    explicit Caption(Control *control) : TextNode(control, QAccessible::StaticText) {}
    QString fullText() const override
    {
        const QString whole = wholeCaption();
        return whole.isEmpty() ? control()->caption() : whole;
    }
    QRect localCharacterRect(int offset) const override
    {
        if (!wholeCaption().isEmpty())
            return characterInCells(characterCount(), offset, widget()->rect());
        return characterInLine(control()->caption(), offset, widget()->font(), textArea(),
                               toQtAlignment(control()->alignment()) | Qt::AlignTop);
    }

private:
    Control *control() const { return static_cast<Control *>(widget()); }
    QString wholeCaption() const { return widget()->property("accessibleCaption").toString(); }
    QRect textArea() const;
};

template <> QRect Caption<TLabel>::textArea() const { return widget()->rect(); }
template <> QRect Caption<TStaticText>::textArea() const
{
    const bool framed = static_cast<TStaticText *>(widget())->borderStyle() != TStaticText::sbsNone;
    return framed ? widget()->rect().adjusted(1, 1, -1, -1) : widget()->rect();
}

// A named shape is a logic dot and reads as its level; any other is drawing.
class Shape : public TextNode
{
public:
    explicit Shape(TShape *shape) : TextNode(shape, QAccessible::StaticText) {}

    QAccessible::Role role() const override { return isDot() ? QAccessible::StaticText : QAccessible::Graphic; }
    QString fullText() const override
    {
        return isDot() ? LogicLevel::text(LogicLevel::isOne(static_cast<TShape *>(widget())->brushColor())) : QString();
    }
    QRect localCharacterRect(int offset) const override
    {
        return characterInCells(characterCount(), offset, widget()->rect());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return isDot() ? TextNode::interface_cast(type) : Node::interface_cast(type);
    }

private:
    bool isDot() const { return !Tree::isDecoration(widget()); }
};

class Counter : public TextNode
{
public:
    explicit Counter(TVrCounter *counter) : TextNode(counter, QAccessible::StaticText) {}
    QString fullText() const override { return counter()->shownText(); }
    QRect localCharacterRect(int offset) const override
    {
        return characterInCells(characterCount(), offset, counter()->stripRect());
    }

private:
    TVrCounter *counter() const { return static_cast<TVrCounter *>(widget()); }
};

// The framed text panels: their words line by line, as the panel sets them.
class TextPanel : public TextNode
{
public:
    explicit TextPanel(TParamLabel *panel) : TextNode(panel, QAccessible::StaticText) {}
    QString fullText() const override
    {
        QStringList lines;
        for (const ParamMarkup::Line &line : panel()->layout().lines)
            lines.append(line.text());
        return lines.join(QLatin1Char('\n'));
    }
    QRect localCharacterRect(int offset) const override
    {
        const QRect area = panel()->textRect();
        for (const ParamMarkup::Line &line : panel()->layout().lines) {
            for (const ParamMarkup::Fragment &fragment : line.fragments) {
                if (offset < fragment.text.size()) {
                    const QFontMetricsF metrics(fragment.font);
                    const qreal x = area.left() + fragment.x + metrics.horizontalAdvance(fragment.text.left(offset));
                    const qreal w = qMax<qreal>(1, metrics.horizontalAdvance(fragment.text.at(offset)));
                    return QRectF(x, area.top() + line.top, w, line.height).toAlignedRect();
                }
                offset -= int(fragment.text.size());
            }
            if (offset == 0)  // the line's end
                return QRect(area.left() + lineEnd(line), area.top() + line.top, 1, qMax(1, line.height));
            --offset;
        }
        return QRect();
    }

private:
    TParamLabel *panel() const { return static_cast<TParamLabel *>(widget()); }
    static int lineEnd(const ParamMarkup::Line &line)
    {
        return line.fragments.isEmpty() ? 0 : int(line.fragments.last().x + line.fragments.last().width);
    }
};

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
        return drawn + QLatin1Char(' ') + unit;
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

// A slider set through the bus moves exactly as under the mouse: the same
// clamping, the same Change event, the same handlers. Its reading, in the
// page's unit, is also its text, so that a reader reviewing the page says
// "3 V" where the thumb stands rather than a share of the range. A slider
// the page gives an access key takes the focus on that key.
class Slider : public Range, public ReadOnlyText
{
public:
    explicit Slider(TVrTrackBar *slider) : Range(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return Range::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Range::state();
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

    QString fullText() const override { return value(); }
    QRect localCharacterRect(int offset) const override
    {
        return characterInCells(characterCount(), offset, widget()->rect());
    }
    const QWidget *drawnIn() const override { return widget(); }

protected:
    QString value() const override { return reading(currentValue().toDouble()); }

private:
    TVrTrackBar *slider() const { return static_cast<TVrTrackBar *>(widget()); }
    QString accessKey() const { return widget()->property(Marks::AccessKey).toString(); }
    QStringList keys() const { return accessKeyOf(widget()); }
};

// The needle follows the page: read, never set. It is read as a person
// reads a dial, to two significant digits, with its unit; that reading is
// also its text, so that a reader reviewing the page hears "0,24 mA" where
// the dial stands.
class Meter : public Range, public ReadOnlyText
{
public:
    explicit Meter(TVrAngularMeter *meter) : Range(meter, QAccessible::Dial) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return Range::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Range::state();
        s.readOnly = true;
        return s;
    }
    QVariant currentValue() const override { return meter()->position(); }
    QVariant maximumValue() const override { return meter()->maxValue(); }
    QVariant minimumValue() const override { return meter()->minValue(); }
    QVariant minimumStepSize() const override { return 0.0; }
    void setCurrentValue(const QVariant &) override {}

    QString fullText() const override { return value(); }
    QRect localCharacterRect(int offset) const override
    {
        return characterInCells(characterCount(), offset, widget()->rect());
    }
    const QWidget *drawnIn() const override { return widget(); }

protected:
    QString value() const override
    {
        return withUnit(ValueText::twoSignificant(meter()->position(), ValueText::decimalSeparator()));
    }

private:
    TVrAngularMeter *meter() const { return static_cast<TVrAngularMeter *>(widget()); }
};

// A push button, pressed through the bus as by a click.
template <typename Button> class PushButton : public Node
{
public:
    explicit PushButton(Button *button) : Node(button, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + Node::actionNames(); }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? accessKeyOf(widget()) : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return Node::doAction(action);
        if (canBeWorked())
            afterAnswer(static_cast<Button *>(widget()), [](Button *b) { b->click(); });
    }

protected:
    QString ownName() const override;
};

template <> QString PushButton<TVrShadowButton>::ownName() const
{
    return static_cast<TVrShadowButton *>(widget())->caption();
}
template <> QString PushButton<TBitBtn>::ownName() const
{
    return withoutMnemonic(static_cast<TBitBtn *>(widget())->text());
}

// The mail link: its caption, its target, and the press that opens it.
class Link : public Node
{
public:
    explicit Link(TVrWebLabel *link) : Node(link, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = Node::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? accessKeyOf(widget()) : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && canBeWorked())
            afterAnswer(link(), [](TVrWebLabel *l) { l->open(); });
    }

protected:
    QString ownName() const override { return link()->caption(); }
    QString ownDescription() const override { return link()->url(); }

private:
    TVrWebLabel *link() const { return static_cast<TVrWebLabel *>(widget()); }
};

bool isPage(const QWidget *widget)
{
    const QWidget *stack = widget->parentWidget();
    return qobject_cast<const QStackedWidget *>(stack) && qobject_cast<const TPageControl *>(stack->parentWidget());
}

}  // namespace

namespace Nodes {

// The control kinds' table says which family a class belongs to; each
// family has one interface class.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (const ControlKinds::Kind *kind = ControlKinds::find(className)) {
        using ControlKinds::Family;
        switch (kind->family) {
        case Family::Slider:
            return new Slider(static_cast<TVrTrackBar *>(widget));
        case Family::Meter:
            return new Meter(static_cast<TVrAngularMeter *>(widget));
        case Family::Counter:
            return new Counter(static_cast<TVrCounter *>(widget));
        case Family::EditBox:
            return new EditBox(static_cast<TVrStrEdit *>(widget));
        case Family::PushButton:
            if (auto *button = qobject_cast<TVrShadowButton *>(widget))
                return new PushButton<TVrShadowButton>(button);
            return new PushButton<TBitBtn>(static_cast<TBitBtn *>(widget));
        case Family::Link:
            return new Link(static_cast<TVrWebLabel *>(widget));
        case Family::TextPanel:
            return new TextPanel(static_cast<TParamLabel *>(widget));
        case Family::Caption:
            if (auto *label = qobject_cast<TLabel *>(widget))
                return new Caption<TLabel>(label);
            return new Caption<TStaticText>(static_cast<TStaticText *>(widget));
        case Family::Shape:
            return new Shape(static_cast<TShape *>(widget));
        case Family::Bevel:
            return new Node(widget, QAccessible::Graphic);
        case Family::Panel:
            return new Group(widget, QAccessible::Pane);
        case Family::PageControl:
            return new Node(widget, QAccessible::Pane);  // passed through: its tab row is the list
        }
    }
    if (className == QLatin1String("QTabBar") && qobject_cast<TPageControl *>(widget->parentWidget()))
        return new PageTabList(static_cast<QTabBar *>(widget));
    if (className == QLatin1String("QDialog"))
        return new Dialog(static_cast<QDialog *>(widget));
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new Frame(widget);
    if (className == QLatin1String("QWidget") && isPage(widget))
        return new PageTab(widget);
    return nullptr;
}

}  // namespace Nodes
