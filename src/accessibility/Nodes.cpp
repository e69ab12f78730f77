#include "Nodes.h"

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

// One page of a page control, met as its tab with the page's controls inside.
class PageTab : public Group
{
public:
    explicit PageTab(QWidget *page) : Group(page, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = Group::state();
        s.selectable = true;
        s.selected = pages() && pages()->currentWidget() == widget();
        return s;
    }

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
};

// A text that is read, not edited: no cursor, no selection.
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    virtual QString fullText() const = 0;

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
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
};

// A node that reads as a text: a caption, a logic level, a counter's digits,
// a framed text panel.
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

protected:
    QString value() const override { return fullText(); }
};

// A label or static text: its caption, told whole when the page draws it in
// pieces. A level label reads as its 0 or 1 under the name the page gives it.
template <typename Control> class Caption : public TextNode
{
public:
    explicit Caption(Control *control) : TextNode(control, QAccessible::StaticText) {}
    QString fullText() const override
    {
        const QString whole = widget()->property("accessibleCaption").toString();
        return whole.isEmpty() ? static_cast<Control *>(widget())->caption() : whole;
    }

protected:
    QString ownName() const override { return fullText(); }
};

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
    QString fullText() const override { return static_cast<TVrCounter *>(widget())->shownText(); }
};

// The framed text panels: their words in order, line by line.
class TextPanel : public TextNode
{
public:
    explicit TextPanel(TParamLabel *panel) : TextNode(panel, QAccessible::StaticText) {}
    QString fullText() const override
    {
        return ParamMarkup::plainText(static_cast<TParamLabel *>(widget())->lines().join(QString()));
    }
};

// The display and output boxes: Qt's line edit, read and edited through the
// bus as from the keyboard.
class EditBox : public Node, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit EditBox(TVrStrEdit *box) : Node(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return Node::interface_cast(type);
    }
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
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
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
    QString value() const override { return box()->text(); }

private:
    TVrStrEdit *box() const { return static_cast<TVrStrEdit *>(widget()); }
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
// clamping, the same Change event, the same handlers.
class Slider : public Range
{
public:
    explicit Slider(TVrTrackBar *slider) : Range(slider, QAccessible::Slider) {}

    QVariant currentValue() const override { return scaled(slider()->position()); }
    QVariant maximumValue() const override { return scaled(slider()->maxValue()); }
    QVariant minimumValue() const override { return scaled(slider()->minValue()); }
    QVariant minimumStepSize() const override { return scaled(1); }
    void setCurrentValue(const QVariant &value) override
    {
        if (canBeWorked())
            slider()->setPosition(int(std::lround(value.toDouble() * divisor())));
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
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
    QString value() const override { return reading(scaled(slider()->position())); }

private:
    TVrTrackBar *slider() const { return static_cast<TVrTrackBar *>(widget()); }
    int divisor() const
    {
        bool ok = false;
        const int d = widget()->property("accessibleDivisor").toInt(&ok);
        return ok && d > 0 ? d : 1;
    }
    double scaled(int position) const { return double(position) / divisor(); }
};

// The needle follows the page: read, never set. It is read as a person
// reads a dial, to two significant digits.
class Meter : public Range
{
public:
    explicit Meter(TVrAngularMeter *meter) : Range(meter, QAccessible::Dial) {}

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
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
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
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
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

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const auto is = [&className](const char *name) { return className == QLatin1String(name); };
    if (is("TVrTrackBar"))
        return new Slider(static_cast<TVrTrackBar *>(widget));
    if (is("TVrAngularMeter"))
        return new Meter(static_cast<TVrAngularMeter *>(widget));
    if (is("TVrCounter"))
        return new Counter(static_cast<TVrCounter *>(widget));
    if (is("TVrStrEdit"))
        return new EditBox(static_cast<TVrStrEdit *>(widget));
    if (is("TVrShadowButton"))
        return new PushButton<TVrShadowButton>(static_cast<TVrShadowButton *>(widget));
    if (is("TBitBtn"))
        return new PushButton<TBitBtn>(static_cast<TBitBtn *>(widget));
    if (is("TVrWebLabel"))
        return new Link(static_cast<TVrWebLabel *>(widget));
    if (is("TParamLabel"))
        return new TextPanel(static_cast<TParamLabel *>(widget));
    if (is("TLabel"))
        return new Caption<TLabel>(static_cast<TLabel *>(widget));
    if (is("TStaticText"))
        return new Caption<TStaticText>(static_cast<TStaticText *>(widget));
    if (is("TShape"))
        return new Shape(static_cast<TShape *>(widget));
    if (is("TBevel"))
        return new Node(widget, QAccessible::Graphic);
    if (is("TPanel"))
        return new Group(widget, QAccessible::Pane);
    if (is("TPageControl"))
        return new Group(widget, QAccessible::PageTabList);
    if (is("QDialog"))
        return new Dialog(static_cast<QDialog *>(widget));
    if (is("QWidget") && widget->isWindow())
        return new Frame(widget);
    if (is("QWidget") && isPage(widget))
        return new PageTab(widget);
    return nullptr;
}

}  // namespace Nodes
