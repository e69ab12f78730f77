#pragma once

#include <QList>
#include <QPointer>

class QAccessibleEvent;
class QObject;

// While a held key moves a slider, what each move changes (the box's text
// and value, the slider's, the levels, the graph's rows) is kept from the
// screen reader: Orca cannot read 30 moves a second, and while more than
// 100 of their events wait, it drops every notice that is not the focus's,
// the answer among them. Once the keys stop, the reader is told the final
// value of the control the student is on, and the graph's tables read
// afresh, so the answer that follows reaches an Orca with nothing to catch
// up on. One hold at a time: Qt has one handler of reader events.
class BurstHold
{
public:
    BurstHold();
    ~BurstHold();
    BurstHold(const BurstHold &) = delete;
    BurstHold &operator=(const BurstHold &) = delete;

    // Whether any change was kept back.
    bool keptBack() const { return m_keptBack; }

private:
    static void filter(QAccessibleEvent *event);

    bool m_keptBack = false;
    QList<QPointer<QObject>> m_tables;  // tables whose rows changed meanwhile
};
