#pragma once

#include <QObject>

class QWidget;
class TVrTrackBar;

// Lets the keyboard move a slider from the box that shows its value: while
// the box has the focus, Up and Down move the slider one position, Page Up
// and Page Down one tick interval (Frequency), Home and End to its ends.
// The slider moves exactly as under the mouse: clamped, with its Change
// event and whatever handler it runs. Every other key, and these keys with
// a modifier, stay the box's own, so typing, Tab, Enter and Esc are unchanged.
class SliderKeys : public QObject
{
    Q_OBJECT

public:
    static void bind(QWidget *box, TVrTrackBar *slider);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SliderKeys(QWidget *box, TVrTrackBar *slider);
    TVrTrackBar *m_slider;
};
