/*
 * Plays the mouse on widgets, checks their place and painted colour, and reads exported tables
 * back through Python. The slider helpers ask the slider for its points, then use the press, move
 * and release functions, which share one sender. A failing check macro leaves only the function it
 * stands in, so a caller has to ask whether the test failed before going on. Nothing is kept
 * between calls; environment variables decide on screenshots and on a missing locale.
 */
#include "WidgetKit.h"

#include "TLabel.h"
#include "TPanel.h"
#include "TStaticText.h"
#include "TVrTrackBar.h"
#include "ValueText.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace TestKit {

namespace {
// Sent straight to the widget and handled before this returns, so a test can check the effect on
// the next line.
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
    // The buttons still held no longer include the one released, whereas a press already counts
    // its own.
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
        // For a place with left 10 and width 50, the left may be 7 to 13, the right must reach 59
        // and the width may not pass 56.
        QVERIFY2(qAbs(r.left() - place.left()) <= 3 && r.right() >= place.right() && r.width() <= place.width() + 6,
                 qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    } else {
        QCOMPARE(r, place);
    }
}

void addPlacementRows(std::initializer_list<Placement> rows)
{
    QTest::addColumn<Placement>("placement");
    for (const Placement &row : rows)
        QTest::newRow(row.name) << row;
}

void expectPlaced(QWidget *root, const Placement &p)
{
    const QString name = QString::fromLatin1(p.name);
    QWidget *control = root->objectName() == name ? root : root->findChild<QWidget *>(name);
    QVERIFY2(control, p.name);
    QRect place = p.place;
    if (p.parent) {
        QVERIFY(control->parentWidget());
        QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        // The given place starts inside the border, but geometry counts from the panel's corner:
        // with a border of 2, (10, 5) becomes (12, 7).
        if (const auto *box = qobject_cast<TPanel *>(control->parentWidget()))
            place.translate(box->borderWidth(), box->borderWidth());
    }
    if (place.isEmpty()) {
        QVERIFY2(control->inherits(p.kind), control->metaObject()->className());
        QCOMPARE(control->pos(), place.topLeft());
    } else {
        expectPlaced(control, p.kind, place);
        // Without this, a misplaced control would go on to the caption check.
        if (QTest::currentTestFailed())
            return;
    }
    if (p.caption)
        QCOMPARE(control->property("Caption").toString(), QString::fromUtf8(p.caption));
}

QColor seenColor(QWidget *widget, QPoint pos)
{
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, pos);
    // Grabbing the whole window's pixel brings in what lies behind a transparent widget. On a
    // scaled display the grab can hold several device pixels; the first is taken.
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

void whileModal(std::function<void()> inside)
{
    // The timer fires only once an event loop runs, normally the dialog's own. By then this
    // function has returned, hence the copy of the callback.
    QTimer::singleShot(0, [inside] {
        QDialog *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())); }))
            QTest::qFail("no modal dialog opened", __FILE__, __LINE__);
        else if (!QTest::qWaitForWindowActive(dialog))
            QTest::qFail("the dialog never became the active window", __FILE__, __LINE__);
        else
            inside();
        // Skipped when the callback has closed the dialog itself, so the result it chose stands.
        if (dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
}

bool requestedLocaleInstalled()
{
    if (ValueText::requestedNumericLocaleInstalled() || qEnvironmentVariableIsSet("VELTRANO_LOCALE_MAY_BE_MISSING"))
        return true;
    std::fprintf(stderr, "the locale %s is not installed on this machine: scripts/install-deps generates it\n",
                 ValueText::requestedNumericLocale().constData());
    return false;
}

QJsonArray readBackTable(const QByteArray &text, const QString &delimiter, QString &error)
{
    QTemporaryDir folder;
    QFile copy(folder.filePath(QStringLiteral("read.txt")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size()) {
        error = QStringLiteral("the table could not be written for Python to read");
        return {};
    }
    // Closing flushes the buffered text, so Python finds the whole table.
    copy.close();
    QProcess python;
    // After -c, argv[1] is the file and argv[2] the delimiter. A cell "1,5" becomes 1.5; a cell
    // that is no number, or a table without rows, raises an error and so ends in a non-zero exit
    // code.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), "
                                 "delimiter=sys.argv[2], strict=True))\n"
                                 "print(json.dumps([rows[0]] + [[float(c.replace(',', '.')) for c in r] for r in "
                                 "rows[1:]]))"),
                  copy.fileName(), delimiter});
    // False both when python3 cannot start and when it takes over 30 seconds.
    if (!python.waitForFinished(30000)) {
        error = QStringLiteral("python3 did not run: it reads the exported table back");
        return {};
    }
    if (python.exitCode() != 0) {
        error = QString::fromUtf8(python.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

}  // namespace TestKit
