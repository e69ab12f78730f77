/*
 * Turns the widget tree into the tree a reader meets. Going down, contents() gathers a container's
 * widgets, sorts them by place and then moves named controls behind their captions. Going up,
 * holder() skips the same holders by the same isHolderOnly() test, so a change to one direction
 * must be matched in the other. The ties between captions and controls are kept as dynamic
 * properties on the widgets themselves, and no order is cached, so contents() follows the current
 * layout.
 */
#include "Tree.h"

#include "TBevel.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TShape.h"

#include <QHash>
#include <QStackedWidget>
#include <QTabBar>
#include <QVariant>

#include <algorithm>

namespace {

constexpr char LabelFor[] = "accessibleLabelFor";
constexpr char LabelledBy[] = "accessibleLabelledBy";

// Controls whose tops lie this close are read as one row, left to right.
constexpr int RowTolerance = 10;

QList<QWidget *> widgetsIn(const QWidget *owner, const char *property)
{
    QList<QWidget *> widgets;
    for (const QVariant &v : owner->property(property).toList())
        if (auto *w = qobject_cast<QWidget *>(v.value<QObject *>()))
            widgets.append(w);
    return widgets;
}

void addWidget(QWidget *owner, const char *property, QWidget *widget)
{
    // property() returns a copy, so the longer list has to be set back. The entry is stored as a
    // QObject pointer, the type widgetsIn() asks for.
    QVariantList list = owner->property(property).toList();
    list.append(QVariant::fromValue<QObject *>(widget));
    owner->setProperty(property, list);
}

// The page control whose pages |widget| holds (its stack), if any.
TPageControl *pageControlOfStack(const QWidget *widget)
{
    // A null widget gives null, which lets holder() pass a parent that may not exist.
    return qobject_cast<const QStackedWidget *>(widget) ? qobject_cast<TPageControl *>(widget->parentWidget())
                                                        : nullptr;
}

void gather(const QWidget *container, QList<QWidget *> &found)
{
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // A page control's pages are met inside its tab row, not beside it.
        if (!w || w->isWindow() || Tree::isDecoration(w) || pageControlOfStack(w))
            continue;
        // A holder's children take its place at any depth; for a page control that leaves its tab
        // bar. Any other widget is listed but not entered: its children come from its own
        // contents() call. Visibility is not tested.
        if (Tree::isHolderOnly(w))
            gather(w, found);
        else
            found.append(w);
    }
}

// Top to bottom in rows, each row left to right.
QList<QWidget *> byPlace(const QList<QWidget *> &widgets, QWidget *container)
{
    struct Placed
    {
        QWidget *widget;
        QPoint at;
    };
    QList<Placed> placed;
    // The widgets may sit at different depths, so their corners are compared in the container's
    // coordinates.
    for (QWidget *w : widgets)
        placed.append({w, w->mapTo(container, QPoint(0, 0))});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.at.y() < b.at.y(); });
    QList<QWidget *> ordered;
    for (qsizetype rowStart = 0; rowStart < placed.size();) {
        qsizetype rowEnd = rowStart + 1;
        // The distance is measured from the row's first top, not from the previous one, so a
        // staircase of controls cannot grow into one row: tops 100, 108 and 112 give a row of two,
        // then a new row at 112.
        while (rowEnd < placed.size() && placed[rowEnd].at.y() - placed[rowStart].at.y() <= RowTolerance)
            ++rowEnd;
        std::stable_sort(placed.begin() + rowStart, placed.begin() + rowEnd,
                         [](const Placed &a, const Placed &b) { return a.at.x() < b.at.x(); });
        for (qsizetype i = rowStart; i < rowEnd; ++i)
            ordered.append(placed[i].widget);
        rowStart = rowEnd;
    }
    return ordered;
}

}  // namespace

namespace Tree {

bool isDecoration(const QWidget *widget)
{
    if (widget->property("accessibleDecoration").toBool())
        return true;
    if (qobject_cast<const TBevel *>(widget))
        return true;
    // An accessible name is what makes a shape content, unless the page's mark above has already
    // ruled it out.
    return qobject_cast<const TShape *>(widget) && widget->accessibleName().isEmpty();
}

bool isHolderOnly(const QWidget *widget)
{
    if (qobject_cast<const TPageControl *>(widget) || pageControlOfStack(widget))
        return true;
    const auto *panel = qobject_cast<const TPanel *>(widget);
    // Giving a panel a caption or an accessible name makes it a container of its own, with its
    // controls inside it.
    return panel && panel->caption().isEmpty() && panel->accessibleName().isEmpty();
}

QWidget *holder(const QWidget *widget)
{
    // A page's parent is the stack, but contents() lists pages under the tab bar, so the tab bar
    // is the answer here too.
    if (TPageControl *pages = pageControlOfStack(widget->parentWidget()))
        return pages->tabBar();
    QWidget *up = widget->parentWidget();
    // A window ends the climb even if it would count as a holder. The result is null when there is
    // no parent.
    while (up && !up->isWindow() && isHolderOnly(up))
        up = up->parentWidget();
    return up;
}

QList<QWidget *> contents(QWidget *container)
{
    // A tab bar is known by its parent being the page control. Its pages are listed by index,
    // whether shown or not.
    if (auto *pages = qobject_cast<TPageControl *>(container->parentWidget()); pages && container == pages->tabBar()) {
        QList<QWidget *> list;
        for (int i = 0; i < pages->count(); ++i)
            list.append(pages->widget(i));
        return list;
    }
    QList<QWidget *> found;
    gather(container, found);
    const QList<QWidget *> placed = byPlace(found, container);

    // Each named control follows the caption that names it last in the
    // page's order, so that a caption comes right before what it names.
    QHash<const QWidget *, QWidget *> leadingCaption;
    for (QWidget *w : placed) {
        // Captions come in reading order, so a later one overwrites an earlier one. A control that
        // was not gathered in this container is ignored.
        for (QWidget *control : namedBy(w))
            if (found.contains(control))
                leadingCaption[control] = w;
    }
    QList<QWidget *> ordered;
    for (QWidget *w : placed) {
        if (leadingCaption.contains(w))
            continue;
        ordered.append(w);
        // Going through the placed list keeps several controls of one caption in reading order:
        // box, caption, second box becomes caption, box, second box.
        for (QWidget *control : placed)
            if (leadingCaption.value(control) == w)
                ordered.append(control);
    }
    return ordered;
}

void tie(QWidget *caption, const QList<QWidget *> &controls)
{
    // Both directions are written together so that captionsOf() and namedBy() agree. Calls add up:
    // a later one extends the ties and replaces none.
    for (QWidget *control : controls) {
        addWidget(caption, LabelFor, control);
        addWidget(control, LabelledBy, caption);
    }
}

QList<QWidget *> captionsOf(const QWidget *control) { return widgetsIn(control, LabelledBy); }
QList<QWidget *> namedBy(const QWidget *caption) { return widgetsIn(caption, LabelFor); }

}  // namespace Tree
