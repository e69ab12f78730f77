/*
 * Builds the accessibility nodes for captions, logic dots, counters, push buttons and the mail
 * link. Each node wraps one widget, gets it back through widget() and a static_cast, and reads
 * texts and levels from it at the time of the call instead of keeping copies. The text nodes
 * answer with fullText() and a rectangle for a character offset; the pressable ones answer with
 * action names, access keys and doAction(). The functions at the end pick the node class, and the
 * casts hold only because each node is built there for its own widget type.
 */
#include "SimpleWidgets.h"

#include "Node.h"

#include "FormEnums.h"
#include "LogicLevel.h"
#include "TBitBtn.h"
#include "TLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrCounter.h"
#include "TVrShadowButton.h"
#include "TVrWebLabel.h"

namespace Nodes {

namespace {

// A label or static text: its caption, told whole when the page draws it in
// pieces. A level label reads as its 0 or 1.
template <typename Control> class Caption : public TextNode
{
public:
    explicit Caption(Control *control) : TextNode(control, QAccessible::StaticText) {}
    // A reader says a caption's name in place of its text: a caption with
    // symbols is named by their words ("E moins" for "E-").
    QString text(QAccessible::Text t) const override
    {
        // A name is given only when the spoken form differs: in French "3R/2" is named "3 R sur
        // 2", while a caption without symbols gets an empty name. A Name query is settled here and
        // does not reach TextNode::text().
        if (t == QAccessible::Name) {
            const QString said = Spoken::words(fullText());
            return said == fullText() ? QString() : said;
        }
        return TextNode::text(t);
    }
    QString fullText() const override
    {
        // The page's property wins over the caption. When it is not set, the invalid QVariant
        // turns into an empty string and the control's own caption is used.
        const QString whole = wholeCaption();
        return whole.isEmpty() ? control()->caption() : whole;
    }
    QRect localCharacterRect(int offset) const override
    {
        // Offsets count characters of fullText(). When that is the page's whole caption, the
        // control's own caption and font cannot place them, so only the character count and the
        // widget's rectangle are used.
        if (!wholeCaption().isEmpty())
            return characterInCells(characterCount(), offset, widget()->rect());
        return characterInLine(control()->caption(), offset, widget()->font(), textArea(),
                               toQtAlignment(control()->alignment()) | Qt::AlignTop);
    }

private:
    Control *control() const { return static_cast<Control *>(widget()); }
    QString wholeCaption() const { return widget()->property("accessibleCaption").toString(); }
    // Has no general body: each control type needs its own specialization, as the two below.
    QRect textArea() const;
};

template <> QRect Caption<TLabel>::textArea() const { return widget()->rect(); }
template <> QRect Caption<TStaticText>::textArea() const
{
    // A border takes one pixel on each side, so a framed 60 by 20 text is measured within 58 by
    // 18.
    const bool framed = static_cast<TStaticText *>(widget())->borderStyle() != TStaticText::sbsNone;
    return framed ? widget()->rect().adjusted(1, 1, -1, -1) : widget()->rect();
}

// A named shape is a logic dot and reads as its level; any other is drawing.
class Shape : public TextNode
{
public:
    explicit Shape(TShape *shape) : TextNode(shape, QAccessible::StaticText) {}

    // Worked out at each call, so a shape that gains or loses its accessible name changes role
    // without a new node.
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
        // A drawing goes straight to Node's answer and so does not offer what TextNode would add
        // for a text.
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
        // An action that comes while canBeWorked() says no is dropped silently. The lambda
        // captures nothing and works on the button handed to it, so the press does not depend on
        // this node.
        if (canBeWorked())
            afterAnswer(static_cast<Button *>(widget()), [](Button *b) { b->click(); });
    }

protected:
    // Specialized for each button type, since one gives its label by caption() and the other by
    // text().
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
    // Node's own actions are left out here, unlike in PushButton, and doAction() below accordingly
    // ignores any other name.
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
    // The target goes into the description, so that the name stays the caption alone.
    QString ownDescription() const override { return link()->url(); }

private:
    TVrWebLabel *link() const { return static_cast<TVrWebLabel *>(widget()); }
};

}  // namespace

QAccessibleInterface *newCaption(QWidget *caption)
{
    // Only TLabel is tested for; any other widget is taken as a TStaticText unchecked, so callers
    // must pass one of the two.
    if (auto *label = qobject_cast<TLabel *>(caption))
        return new Caption<TLabel>(label);
    return new Caption<TStaticText>(static_cast<TStaticText *>(caption));
}

QAccessibleInterface *newShape(TShape *shape) { return new Shape(shape); }

QAccessibleInterface *newCounter(TVrCounter *counter) { return new Counter(counter); }

QAccessibleInterface *newPushButton(QWidget *button)
{
    // The same rule as in newCaption(): what is not a TVrShadowButton must be a TBitBtn.
    if (auto *shadowButton = qobject_cast<TVrShadowButton *>(button))
        return new PushButton<TVrShadowButton>(shadowButton);
    return new PushButton<TBitBtn>(static_cast<TBitBtn *>(button));
}

QAccessibleInterface *newLink(TVrWebLabel *link) { return new Link(link); }

}  // namespace Nodes
