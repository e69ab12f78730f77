#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

// Every named control under |root|, one line each: class, name, the nearest
// named parent, geometry. Qt's own inner widgets (qt_*) are left out, so a
// form built by uic and the same form built by QUiLoader list the same lines.
inline QStringList controlList(const QWidget *root)
{
    auto named = [](const QObject *o) {
        return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
    };
    QStringList lines{
        QStringLiteral("%1 %2").arg(QString::fromLatin1(root->metaObject()->className()), root->objectName())};
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!named(w))
            continue;
        const QObject *parent = w->parent();
        while (parent && parent != root && !named(parent))
            parent = parent->parent();
        const QRect g = w->geometry();
        lines << QStringLiteral("%1 %2 in %3 at %4,%5 %6x%7")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                          parent ? parent->objectName() : QString())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height());
    }
    lines.sort();
    return lines;
}
