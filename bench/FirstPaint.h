#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Ends the event loop once |window| has painted for the first time: the quit
// is queued, so it runs after the paint has been flushed to the screen.
inline void quitAfterFirstPaint(QWidget *window)
{
    struct Watcher : QObject
    {
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
            }
            return false;
        }
    };
    window->installEventFilter(new Watcher(window));
}
