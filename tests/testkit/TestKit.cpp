#include "TestKit.h"

#include "TLabel.h"
#include "TStaticText.h"
#include "TVrTrackBar.h"
#include "ValueText.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

namespace TestKit {

namespace {
void send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}  // namespace

void press(QWidget *widget, QPoint pos, Qt::MouseButton button)
{
    send(widget, QEvent::MouseButtonPress, pos, button, button);
}

void moveHeld(QWidget *widget, QPoint pos, Qt::MouseButtons buttons)
{
    send(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void release(QWidget *widget, QPoint pos, Qt::MouseButton button)
{
    send(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

void dragSlider(TVrTrackBar *slider, int position)
{
    const QPoint from = slider->thumbRect().center();
    const QPoint to = slider->pointForPosition(position);
    press(slider, from);
    moveHeld(slider, to);
    release(slider, to);
}

void clickTrack(TVrTrackBar *slider, int position)
{
    const QPoint at = slider->pointForPosition(position);
    press(slider, at);
    release(slider, at);
}

void expectPlaced(QWidget *control, const char *kind, const QRect &place)
{
    QVERIFY(control);
    QVERIFY2(control->inherits(kind), control->metaObject()->className());
    const QRect r = control->geometry();
    if (qobject_cast<TLabel *>(control) || qobject_cast<TStaticText *>(control)) {
        QCOMPARE(r.top(), place.top());
        QVERIFY2(qAbs(r.left() - place.left()) <= 3 && r.right() >= place.right() && r.width() <= place.width() + 6,
                 qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    } else {
        QCOMPARE(r, place);
    }
}

QColor seenColor(QWidget *widget, QPoint pos)
{
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, pos);
    return top->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTRANO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

bool requestedLocaleInstalled()
{
    if (ValueText::requestedNumericLocaleInstalled() || qEnvironmentVariableIsSet("VELTRANO_LOCALE_MAY_BE_MISSING"))
        return true;
    std::fprintf(stderr, "the locale %s is not installed on this machine: scripts/install-deps generates it\n",
                 ValueText::requestedNumericLocale().constData());
    return false;
}

}  // namespace TestKit
