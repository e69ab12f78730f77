/*
 * Recursively sets the stacking order of a form's widgets and shifts unaligned children of
 * bordered panels inward.
 */
#include "FormLoading.h"

#include "TPanel.h"

static bool isGraphicControl(const QWidget *w)
{
    const auto *control = qobject_cast<const TControl *>(w);
    return control && control->isGraphic();
}

void arrangeControls(QWidget *root)
{
    // Gathered first, because raise() reorders the children() being walked.
    QList<QWidget *> graphic;
    QList<QWidget *> windowed;
    for (QObject *child : root->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        (isGraphicControl(w) ? graphic : windowed).append(w);
    }
    // Adds to the current position, so a second run shifts again: with border 2, (0, 0) becomes
    // (2, 2).
    if (auto *panel = qobject_cast<TPanel *>(root); panel && panel->borderWidth() > 0) {
        const QPoint inside(panel->borderWidth(), panel->borderWidth());
        for (QWidget *w : graphic + windowed)
            if (auto *c = qobject_cast<TControl *>(w); !c || c->align() == TControl::alNone)
                w->move(w->pos() + inside);
    }
    // Raised first, so that the windowed ones end above them; each group keeps its own order.
    for (QWidget *w : graphic)
        w->raise();
    for (QWidget *w : windowed) {
        w->raise();
        arrangeControls(w);
    }
}
