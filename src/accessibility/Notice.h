#pragma once

#include <QWidget>

// A window's spoken notices: a widget of no size, never drawn, that a
// screen reader hears each time it appears (a notification whose name is
// the words). Qt 6.4 has no announcement of its own; through its AT-SPI
// bridge a change of a name or a description reaches Orca without its new
// text, while a notification shown is said at once and kept in Orca's list
// of notifications (docs/by-ear.md).
class Notice : public QWidget
{
public:
    // The notice of |window|, made at its first use.
    static Notice *of(QWidget *window);
    void say(const QString &words);

private:
    explicit Notice(QWidget *window);
};
