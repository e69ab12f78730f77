#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class TVrTrackBar;

// A value typed into a box that shows a slider's value holds only once the
// student sets it with Enter: the slider then moves to it, as under the
// mouse, and the page writes the box again. Esc, or the focus leaving the
// box, gives back the text of the value in force, so the box never shows
// "20 V5" while Vréf is 20 V; with Esc, a reader hears it. A text that is no number of the slider's unit
// is not set: Enter gives back the value in force too.
class TypedValue : public QObject
{
public:
    static void bind(QLineEdit *box, TVrTrackBar *slider);

    // The slider position |typed| asks for ("4,5 V", "4.5", "12"), in the
    // slider's own steps; false when it is no number.
    static bool positionOf(const QString &typed, const TVrTrackBar *slider, int *position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TypedValue(QLineEdit *box, TVrTrackBar *slider);
    enum Telling { Aloud, Quietly };
    void set();
    // Shows the value in force again; Aloud, a reader is told it.
    void giveBack(Telling telling);

    QLineEdit *m_box;
    TVrTrackBar *m_slider;
    QString m_inForce;  // the box's text as the page last wrote it
};
