// Every page and the bias dialog at the display scale this process runs at
// (QT_SCALE_FACTOR is read once, at start-up, so ctest runs this program once
// per scale), compared pixel by pixel with the same page at scale 1.
//
// The pictures are what the window's backing store holds, exactly what the
// screen shows. Each page is shown after the one before it and its sliders
// are dragged, so that only what those events made dirty is painted; then
// the store is filled with a colour no page uses and every control paints
// again. Scale 1 writes the reference pictures; every scale checks:
//  - every device pixel is painted, and the page as worked with looks the
//    same as after a whole repaint: a control that leaves a device pixel of
//    its rectangle unpainted shows what lay there before (another page, a
//    needle's old place, black);
//  - every line is present: each pixel of the 1x picture outside the text
//    areas has its colour in at least one of the device pixels it covers;
//  - nothing is stray: each device pixel outside the text areas has the
//    colour of one of the 1x pixels it covers, so an edge drawn at half its
//    thickness or a block of another colour fails;
//  - lines are even: every line one pixel wide in the 1x picture is the same
//    number of device pixels across (as many whole ones as every form pixel
//    holds) wherever it stands, a control's face or a rectangle's brush
//    between lines being room, not a line; on a grid that is not whole,
//    edges are allowed off their place in the two checks before by what the
//    lines near a control's edge lose against the form pixels they stand on;
//  - display boxes are black up to their border and their text is lime on
//    black: at scale 1 with no shade between (the box stands for a bitmap
//    font), at any other scale smooth, with shades of lime at its edges.
//
// Text areas (labels, framed texts, tab captions, the link, the buttons, the
// dial and the round shapes, which are drawn smooth) are left out of the
// line checks, since text is drawn anew at each scale; their frames are
// checked. A scale under 1 runs at 1 (see TApplication) and must then match
// the reference exactly. Failing pixels are painted red on a copy of the
// picture written beside it.

#include "ScaleCompare.h"
#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QDir>
#include <QWindow>

#include <cmath>
#include <memory>

using namespace ScaleCompare;

class TestDisplayScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLineInPlace_data();
    void everyLineInPlace();

private:
    double m_scale = 1.0;
    QDir m_out;
    QDir m_reference;
    std::unique_ptr<TFicheCAN> m_form;
    std::unique_ptr<TDlgPolarisation> m_dialog;
};

void TestDisplayScale::initTestCase()
{
    // The scale must really be the one this run stands for: a run that
    // silently fell back to 1 would compare the reference with itself. The
    // program raises a scale under 1 to 1 (its painter cannot draw smaller).
    bool ok = false;
    const QString asked = qEnvironmentVariable("VELTRANO_SCALE");
    const double requested = asked.toDouble(&ok);
    QVERIFY2(ok && requested > 0, "VELTRANO_SCALE must give the display scale of this run, as QT_SCALE_FACTOR");
    m_scale = qMax(1.0, requested);
    const QString folder = qEnvironmentVariable("VELTRANO_SCALE_PICTURES");
    QVERIFY2(!folder.isEmpty(), "VELTRANO_SCALE_PICTURES must name the folder of the pictures");
    m_reference = QDir(folder + QStringLiteral("/1"));
    m_out = QDir(folder + QLatin1Char('/') + asked);
    QVERIFY(QDir().mkpath(m_out.path()));

    m_form = std::make_unique<TFicheCAN>();
    m_dialog = std::make_unique<TDlgPolarisation>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->windowHandle()->devicePixelRatio(), m_scale);
}

void TestDisplayScale::everyLineInPlace_data()
{
    QTest::addColumn<int>("subject");
    for (int i = 0; i < int(std::size(kSubjects)); ++i)
        QTest::newRow(kSubjects[i].name) << i;
}

void TestDisplayScale::everyLineInPlace()
{
    QFETCH(int, subject);
    const Subject &s = kSubjects[subject];
    QWidget *window = showSubject(m_form.get(), m_dialog.get(), s);
    // As the page stands after being shown and worked with: only what those
    // events made dirty was painted again, at device pixels that need not
    // fall on logical ones.
    const QImage worked = capture(window);
    QVERIFY(!worked.isNull());
    const QSize device(int(std::ceil(window->width() * m_scale)), int(std::ceil(window->height() * m_scale)));
    QVERIFY2(qAbs(worked.width() - device.width()) <= 1 && qAbs(worked.height() - device.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(worked.width()).arg(worked.height())));
    const QImage shot = repaintOverSentinel(window);
    QCOMPARE(shot.size(), worked.size());
    const QString file = QString::fromLatin1(s.name) + QStringLiteral(".png");
    QVERIFY(shot.save(m_out.filePath(file)));

    const QImage reference(m_reference.filePath(file));
    QVERIFY2(!reference.isNull(),
             qPrintable(m_reference.filePath(file) + QStringLiteral(" missing: run scale 1 first")));
    QCOMPARE(reference.size(), window->size());
    QStringList where;
    const int faults =
        compareWithReference(window, worked, shot, reference, m_scale,
                             m_out.filePath(QString::fromLatin1(s.name) + QStringLiteral("-faults.png")), where);
    QVERIFY2(faults == 0, qPrintable(QStringLiteral("%1 faulty pixels at scale %2, e.g.\n  %3")
                                         .arg(faults)
                                         .arg(m_scale)
                                         .arg(where.join(QStringLiteral("\n  ")))));
}

VELTRANO_TEST_MAIN(TestDisplayScale)
#include "tst_display_scale.moc"
