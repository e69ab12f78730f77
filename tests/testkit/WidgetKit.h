#pragma once

#include "ClassicLook.h"

#include <QApplication>
#include <QColor>
#include <QJsonArray>
#include <QPoint>
#include <QString>
#include <QTest>

#include <functional>

class QWidget;
class TVrTrackBar;

// What the tests do as a person would: move sliders with the mouse, look at
// pixels, keep screenshots for review. Uses the controls and instruments
// alone: the suites of single controls link nothing above them.
namespace TestKit {

// Presses on the thumb, drags it to the point of |position| and releases.
void dragSlider(TVrTrackBar *slider, int position);
// A single click on the track at the point of |position|.
void clickTrack(TVrTrackBar *slider, int position);
// Mouse events with explicit buttons, delivered to the widget under |pos|.
void press(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void moveHeld(QWidget *widget, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton);
void release(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);

// |control| exists, is a |kind| and stands at |place|. A label or static
// text may have grown a few pixels to hold its caption in the substitute
// font, keeping its top and the edge its alignment keeps.
void expectPlaced(QWidget *control, const char *kind, const QRect &place);

// One row of a "this control is where the form puts it" table.
struct Placement
{
    const char *name;
    const char *kind;
    QRect place;                    // an empty size: only the top-left corner is given
    const char *parent = nullptr;   // when given: the control it lies on, |place| inside that one's border
    const char *caption = nullptr;  // when given: the caption it shows
};
// One test row per placement, named after the control, in the column "placement".
void addPlacementRows(std::initializer_list<Placement> rows);
// The control named in |placement|, found under |root| (or |root| itself),
// is of its kind, on its parent, at its place, with its caption.
void expectPlaced(QWidget *root, const Placement &placement);

// The colour a person sees at |pos| of |widget| (its parents' paint included).
QColor seenColor(QWidget *widget, QPoint pos);
// Writes a picture of |widget| to $VELTRANO_SCREENSHOTS/<name>.png, if set.
void saveScreenshot(QWidget *widget, const QString &name);

// Runs |inside| once a modal dialog's loop is running and the dialog has the
// keyboard, then makes sure the loop ends even when a check inside failed, so
// that a fault cannot hang the run. Call it just before what opens the dialog.
void whileModal(std::function<void()> inside);

// False, with a line on stderr, when the environment names a locale whose
// data the system lacks: a "French" run on such a machine would quietly be
// a "C" run. A child that is meant to start without the data sets
// VELTRANO_LOCALE_MAY_BE_MISSING.
bool requestedLocaleInstalled();

// A table as a spreadsheet reads it: Python's own CSV reader on |text|,
// the columns split at |delimiter|; the header row as it is, every other
// cell a number once its decimal comma (if any) is a point. Empty, with
// |error| saying why, when Python cannot run or read it.
QJsonArray readBackTable(const QByteArray &text, const QString &delimiter, QString &error);

}  // namespace TestKit

Q_DECLARE_METATYPE(TestKit::Placement)

// Like QTEST_MAIN, but the controls are tested with the program's look (its
// style, fonts and regional settings) and without the program above them.
#define VELTRANO_WIDGET_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        if (!TestKit::requestedLocaleInstalled())                                                                      \
            return 1;                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        ClassicLook::apply(app);                                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
