// Every zoom step, reached with the zoom keys as a person reaches it, with
// every page and the bias dialog drawn at it and compared with the page at
// 100 % and display scale 1, as the display-scale check compares them (every
// line present, no stray colour, every device pixel painted, every line one
// form pixel wide equally broad everywhere, display boxes lime on black with
// smooth digits). ctest runs it at display scale 1 and 1.5: the zoom
// multiplies the desktop's scale, and a step that would give less than one
// device pixel per form pixel is not offered.
//
// The offscreen screen is made large enough for 300 % at scale 1.5, so the
// steps are not cut down to fit; fitting the screen is checked under a real
// window manager.

#include "CommandLine.h"
#include "GraphWindow.h"
#include "LessonView.h"
#include "ScaleCompare.h"
#include "ScreenZoom.h"
#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QDir>
#include <QScreen>
#include <QWindow>

#include <memory>

using namespace ScaleCompare;

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLine_data();
    void commandLine();
    void everyStepEveryPage_data();
    void everyStepEveryPage();
    void chosenZoomRemembered();
    void graphWindowFollows();
    void anotherScreen();

private:
    int reach(int percent);
    static double factorOf(int percent) { return percent == 67 ? 2.0 / 3.0 : percent / 100.0; }

    double m_scale = 1.0;
    QDir m_out;
    QDir m_reference;
    std::unique_ptr<TFicheCAN> m_form;
    std::unique_ptr<TDlgPolarisation> m_dialog;
    LessonView *m_view = nullptr;
};

void TestZoom::initTestCase()
{
    bool ok = false;
    const QString asked = qEnvironmentVariable("VELTRANO_SCALE");
    m_scale = asked.toDouble(&ok);
    QVERIFY2(ok && m_scale >= 1, "VELTRANO_SCALE must give the display scale of this run, as QT_SCALE_FACTOR");
    const QString folder = qEnvironmentVariable("VELTRANO_SCALE_PICTURES");
    QVERIFY2(!folder.isEmpty(), "VELTRANO_SCALE_PICTURES must name the folder of the pictures");
    m_reference = QDir(folder + QStringLiteral("/1"));
    m_out = QDir(folder + QStringLiteral("/zoom-") + asked);
    QVERIFY(QDir().mkpath(m_out.path()));

    const QSize largest = QSize(796, 522) * (m_scale * 3);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size() * m_scale;
    QVERIFY2(screen.width() >= largest.width() && screen.height() >= largest.height(),
             "the offscreen screen must hold the window at 300 % (QT_QPA_PLATFORM=offscreen:configfile=...)");

    m_form = std::make_unique<TFicheCAN>();
    m_dialog = std::make_unique<TDlgPolarisation>();
    m_view = new LessonView(m_form.get(), 100);
    m_view->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->windowHandle()->devicePixelRatio(), m_scale);
}

void TestZoom::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("zoom");
    QTest::newRow("none") << QStringList{"veltrano"} << 0;
    QTest::newRow("separate") << QStringList{"veltrano", "--zoom", "150"} << 150;
    QTest::newRow("joined, per cent") << QStringList{"veltrano", "--zoom=125%"} << 125;
    QTest::newRow("among others") << QStringList{"veltrano", "-x", "--zoom", "200", "page"} << 200;
    QTest::newRow("not a number") << QStringList{"veltrano", "--zoom", "large"} << 0;
    QTest::newRow("negative") << QStringList{"veltrano", "--zoom=-50"} << 0;
    QTest::newRow("value missing") << QStringList{"veltrano", "--zoom"} << 0;
    QTest::newRow("program's own name") << QStringList{"--zoom=300"} << 0;
}

void TestZoom::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, zoom);
    QCOMPARE(CommandLine(arguments).zoom(), zoom);
}

// Ctrl+0, then Ctrl+Plus or Ctrl+Minus until the step is shown or the keys
// change nothing more; returns the step shown.
int TestZoom::reach(int percent)
{
    QTest::keyClick(m_form.get(), Qt::Key_0, Qt::ControlModifier);
    for (int press = 0; press < LessonView::steps().size() && m_view->shownZoom() != percent; ++press) {
        const int before = m_view->shownZoom();
        if (percent > before)
            QTest::keyClick(m_form.get(), Qt::Key_Plus, Qt::ControlModifier);
        else
            QTest::keyClick(m_form.get(), Qt::Key_Minus, Qt::ControlModifier);
        if (m_view->shownZoom() == before)
            break;
    }
    return m_view->shownZoom();
}

void TestZoom::everyStepEveryPage_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("subject");
    for (int step : LessonView::steps())
        for (int i = 0; i < int(std::size(kSubjects)); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 % %2").arg(step).arg(QLatin1String(kSubjects[i].name))))
                << step << i;
}

void TestZoom::everyStepEveryPage()
{
    QFETCH(int, step);
    QFETCH(int, subject);
    // A step under one device pixel per form pixel is passed over: the
    // keys stop at the smallest step that gives one.
    int expected = step;
    for (int s : LessonView::steps()) {
        if (m_scale * factorOf(s) >= 1 - 1e-6) {
            expected = qMax(step, s);
            break;
        }
    }
    QCOMPARE(reach(step), expected);
    const double ratio = m_scale * factorOf(expected);
    QVERIFY(qFuzzyCompare(m_form->windowHandle()->devicePixelRatio(), ratio));
    QCOMPARE(m_form->size(), QSize(796, 522));  // the forms keep their geometry

    const Subject &s = kSubjects[subject];
    QWidget *window = showSubject(m_form.get(), m_dialog.get(), s);
    QVERIFY(qFuzzyCompare(window->windowHandle()->devicePixelRatio(), ratio));
    // The zoom's repaint comes with the window's next update request.
    QVERIFY(QTest::qWaitFor(
        [&] { return storeImage(window) && qFuzzyCompare(storeImage(window)->devicePixelRatio(), ratio); }));
    const QImage worked = capture(window);
    QVERIFY(!worked.isNull());
    const QSize device(int(std::ceil(window->width() * ratio - 1e-6)), int(std::ceil(window->height() * ratio - 1e-6)));
    QVERIFY2(qAbs(worked.width() - device.width()) <= 1 && qAbs(worked.height() - device.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2, not %3 x %4")
                            .arg(worked.width())
                            .arg(worked.height())
                            .arg(device.width())
                            .arg(device.height())));
    const QImage shot = repaintOverSentinel(window);
    QCOMPARE(shot.size(), worked.size());
    const QString name = QStringLiteral("%1-%2").arg(expected).arg(QLatin1String(s.name));
    QVERIFY(shot.save(m_out.filePath(name + QStringLiteral(".png"))));

    const QString file = QString::fromLatin1(s.name) + QStringLiteral(".png");
    const QImage reference(m_reference.filePath(file));
    QVERIFY2(!reference.isNull(),
             qPrintable(m_reference.filePath(file) + QStringLiteral(" missing: run display_scale_1 first")));
    QCOMPARE(reference.size(), window->size());
    QStringList where;
    const int faults = compareWithReference(window, worked, shot, reference, ratio,
                                            m_out.filePath(name + QStringLiteral("-faults.png")), where);
    // Not yet even (docs/classroom-screen.md, "Not yet even"): at display scale 1.5 and 300 %
    // (4.5 device pixels a form pixel, a line 4) the wires crossing the two
    // dotted frames of the complete converter touch a dot in the form; on the
    // device one pixel of the panel shows between them. Expected to fail, so
    // that the page made even is seen (an unexpected pass fails) and every
    // other page stays checked.
    if (qFuzzyCompare(m_scale, 1.5) && expected == 300 && qstrcmp(s.name, "montage-complet") == 0)
        QEXPECT_FAIL(
            "", "a pixel of the panel between a wire and a dot touching in the form (docs/classroom-screen.md)", Abort);
    QVERIFY2(faults == 0, qPrintable(QStringLiteral("%1 faulty pixels at %2 %, e.g.\n  %3")
                                         .arg(faults)
                                         .arg(expected)
                                         .arg(where.join(QStringLiteral("\n  ")))));
}

// A step chosen with the keys is the one the next start asks for.
void TestZoom::chosenZoomRemembered()
{
    QCOMPARE(reach(175), 175);
    QCOMPARE(LessonView::rememberedZoom(), 175);
    QCOMPARE(reach(100), 100);
    QCOMPARE(LessonView::rememberedZoom(), 100);
}

// The graph N(U), a window of its own opened after the zoom was chosen,
// is drawn at that zoom; the zoom keys work in it too and zoom it with the
// main window, its size in form pixels kept.
void TestZoom::graphWindowFollows()
{
    QCOMPARE(reach(150), 150);
    m_form->PageControl1->setActivePageIndex(4);
    m_form->toggleGraphe();
    GraphWindow *graph = m_form->graphe();
    QVERIFY(graph);
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QVERIFY(qFuzzyCompare(graph->windowHandle()->devicePixelRatio(), m_scale * 1.5));
    const QSize size = graph->size();
    QTest::keyClick(graph, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(m_view->shownZoom(), 175);
    QTRY_VERIFY(qFuzzyCompare(graph->windowHandle()->devicePixelRatio(), m_scale * 1.75));
    QCOMPARE(graph->size(), size);
    m_form->toggleGraphe();
    QTRY_VERIFY(!graph->isVisible());
    QCOMPARE(reach(100), 100);
}

// Moved to a screen too small for the zoom asked, the window is drawn at the
// largest step that fits it, inside it; back on the large screen, at the zoom
// asked again.
void TestZoom::anotherScreen()
{
    QScreen *large = QGuiApplication::primaryScreen();
    QScreen *small = nullptr;
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != large)
            small = screen;
    QVERIFY2(small, "the offscreen configuration must give a second screen");
    const QSize room = small->geometry().size() * small->devicePixelRatio();  // device pixels
    int fitting = 0;
    for (int step : LessonView::steps()) {
        const double ratio = m_scale * factorOf(step);
        if (ratio >= 1 - 1e-6 && std::ceil(796 * ratio - 1e-6) <= room.width()
            && std::ceil(522 * ratio - 1e-6) <= room.height())
            fitting = step;
    }
    QVERIFY(fitting > 0 && fitting < 200);

    QCOMPARE(reach(200), 200);
    m_form->move(small->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(m_form->screen(), small);
    QTRY_COMPARE(m_view->shownZoom(), fitting);
    QCOMPARE(m_view->askedZoom(), 200);
    QVERIFY(qFuzzyCompare(m_form->windowHandle()->devicePixelRatio(), m_scale * factorOf(fitting)));
    QVERIFY2(small->availableGeometry().contains(m_form->geometry()),
             qPrintable(QStringLiteral("window at %1,%2 %3 x %4")
                            .arg(m_form->x())
                            .arg(m_form->y())
                            .arg(m_form->width())
                            .arg(m_form->height())));

    m_form->move(large->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(m_form->screen(), large);
    QTRY_COMPARE(m_view->shownZoom(), 200);
    QCOMPARE(reach(100), 100);
}

VELTRANO_TEST_MAIN(TestZoom)
#include "tst_zoom.moc"
