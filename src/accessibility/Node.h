#pragma once

#include "Marks.h"
#include "Spoken.h"
#include "Tree.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// What every node of the program is, whatever its family: the bases the
// simple widgets, the range controls and the complex widgets derive from,
// and the few things they all need.
namespace Nodes {

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

inline QAccessibleInterface *nodeOf(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

inline QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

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

// What a control's access key is, as the page gave it ("Alt+E"), for the
// reader to tell beside the control.
inline QStringList accessKeyOf(const QWidget *widget)
{
    const QString key = widget->property(Marks::AccessKey).toString();
    return key.isEmpty() ? QStringList() : QStringList{key};
}

// Character |offset| of |text| set on one line in |area|, as the painter
// sets it with |font| and |align|.
QRect characterInLine(const QString &text, int offset, const QFont &font, const QRect &area, Qt::Alignment align);

// Character |offset| of |count| shown as a row of equal cells across |area|:
// a counter's digits, a dot's one level, a whole caption drawn in pieces.
QRect characterInCells(int count, int offset, const QRect &area);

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
            return Spoken::words(widget()->accessibleName().isEmpty() ? ownName() : widget()->accessibleName());
        case QAccessible::Description:
            return withAnswer(Spoken::words(
                widget()->accessibleDescription().isEmpty() ? ownDescription() : widget()->accessibleDescription()));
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

    // The result last said after a move of this control, after what it
    // describes.
    // So is the key the page gives a control the Tab key does not reach.
    QString withAnswer(const QString &description) const
    {
        QStringList parts;
        if (!description.isEmpty())
            parts << description;
        if (const QString key = widget()->property(Marks::AccessKey).toString(); !key.isEmpty())
            //: Told beside a control the Tab key does not reach: its own key
            parts << QCoreApplication::translate("Accessibility", "touche %1").arg(key);
        if (const QString answer = widget()->property(Marks::Answer).toString(); !answer.isEmpty())
            parts << Spoken::words(answer);
        return parts.join(QStringLiteral(". "));
    }

    // What the captions that name this control say, joined, without their
    // closing colons: "Valeur de Vréf", "E plus".
    QString captionWords() const
    {
        QStringList words;
        for (QWidget *caption : Tree::captionsOf(widget())) {
            QAccessibleInterface *node = nodeOf(caption);
            if (!node)
                continue;
            // A caption's name is its words when they differ from its text.
            QString said = node->text(QAccessible::Name);
            if (said.isEmpty())
                said = node->text(QAccessible::Value);
            said = said.trimmed();
            while (said.endsWith(QLatin1Char(':')))
                said = said.chopped(1).trimmed();
            if (!said.isEmpty())
                words << said;
        }
        return words.join(QStringLiteral(", "));
    }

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

}  // namespace Nodes
