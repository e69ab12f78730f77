/*
 * Keeps one notice per window, found again by object name among its direct children, and speaks by
 * showing it anew.
 */
#include "Notice.h"

#include "Marks.h"

Notice::Notice(QWidget *window) : QWidget(window)
{
    setObjectName(QLatin1String(Marks::NoticeName));
    // Not part of the page a reader walks through: heard, never met.
    setProperty("accessibleDecoration", true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

Notice *Notice::of(QWidget *window)
{
    if (auto *notice = window->findChild<QWidget *>(QLatin1String(Marks::NoticeName), Qt::FindDirectChildrenOnly))
        return static_cast<Notice *>(notice);
    return new Notice(window);
}

void Notice::say(const QString &words)
{
    // Showing a visible widget does nothing, so hiding first makes repeated words appear again,
    // with the name already set.
    hide();
    setAccessibleName(words);
    show();
}
