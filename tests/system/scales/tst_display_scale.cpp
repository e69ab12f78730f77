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
//  - display boxes are black up to their border and their text is pure lime
//    on black, with no shade between: the box stands for a bitmap font.
//
// Text areas (labels, framed texts, tab captions, the link, the buttons, the
// dial and the round shapes, which are drawn smooth) are left out of the
// line checks, since text is drawn anew at each scale; their frames are
// checked. A scale under 1 runs at 1 (see TApplication) and must then match
// the reference exactly. Failing pixels are painted red on a copy of the
// picture written beside it.

#include "TApplication.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QBackingStore>
#include <QDir>
#include <QStackedWidget>
#include <QTabBar>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

struct Setting
{
    const char *slider;
    int position;
};

struct Subject
{
    const char *name;
    int page;  // -1: the bias dialog
    std::initializer_list<Setting> settings;
};

// Each page with its sliders moved so that it shows voltages, currents and
// bits, as the screenshots show it.
const Subject kSubjects[] = {
    {"presentation", 0, {}},
    {"pont-de-resistance", 1, {{"BarValeurRef", 12}, {"BarResistance", 4}}},
    {"comparateur", 2, {{"VrEp", 5}, {"VrEm", -3}}},
    {"decodeur", 3, {{"VrTrackBar", 600}}},
    {"montage-complet", 4, {{"TrackVRef", 12}, {"VrTrackU", 65}}},
    {"polarisation", -1, {{"BarVp", 12}, {"BarVm", -12}}},
};

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kLime = 0xff00ff00;
constexpr QRgb kSentinel = 0xffff00ff;  // magenta: no page shows it

// The device pixels that overlap logical pixel |q| along one axis.
struct Span
{
    int first;
    int last;  // inclusive
};
Span devicePixels(int q, double scale)
{
    const double from = q * scale;
    const double to = (q + 1) * scale;
    return {int(std::floor(from)), int(std::ceil(to)) - 1};
}
// The logical pixels that device pixel |d| overlaps along one axis.
Span logicalPixels(int d, double scale)
{
    const double from = d / scale;
    const double to = (d + 1) / scale;
    return {int(std::floor(from)), int(std::ceil(to)) - 1};
}

// Where a widget stands in its window, cut by its ancestors.
QRect visibleRect(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// The part of a control, in its own coordinates, that holds text or smooth
// drawing; its frame and bevels stay outside. Empty: nothing to leave out.
QRect drawnAnew(const QWidget *w)
{
    const QRect all = w->rect();
    if (qobject_cast<const TLabel *>(w))
        return all;
    if (const auto *text = qobject_cast<const TStaticText *>(w))
        return text->borderStyle() == TStaticText::sbsNone ? all : all.adjusted(1, 1, -1, -1);
    if (const auto *label = qobject_cast<const TParamLabel *>(w))
        return label->textRect();
    if (const auto *panel = qobject_cast<const TPanel *>(w))
        return panel->caption().isEmpty() ? QRect() : panel->contentsRect();
    if (const auto *shape = qobject_cast<const TShape *>(w))
        return shape->shape() == TShape::stRectangle ? QRect() : all;
    if (qobject_cast<const TVrStrEdit *>(w))
        return all.adjusted(2, 2, -2, -2);  // the box check looks inside
    const char *plain[] = {"TVrTrackBar", "TVrCounter", "TBevel", "TPageControl", "QStackedWidget", "QTabBar"};
    for (const char *kind : plain)
        if (qstrcmp(w->metaObject()->className(), kind) == 0)
            return QRect();
    if (w->metaObject() == &QWidget::staticMetaObject)  // a bare page
        return QRect();
    return all;  // the link, the buttons, the dial: drawn smooth
}

class Pictures
{
public:
    Pictures(const QImage &reference, const QImage &shot, double scale)
        : m_ref(reference), m_shot(shot), m_scale(scale),
          m_drawnAnew(size_t(reference.width()) * size_t(reference.height()), false),
          m_marked(shot.convertToFormat(QImage::Format_RGB32))
    {}

    void leaveOut(const QRect &r)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                m_drawnAnew[y * m_ref.width() + x] = true;
    }

    // Device pixels no control painted over the sentinel, or whose colour
    // after the page was shown and worked differs from a whole repaint's.
    int unpainted(const QImage &worked, QStringList &where)
    {
        int count = 0;
        for (int dy = 0; dy < m_shot.height(); ++dy) {
            for (int dx = 0; dx < m_shot.width(); ++dx) {
                const QRgb seen = m_shot.pixel(dx, dy);
                const QRgb before = worked.pixel(dx, dy);
                if (seen != kSentinel && seen == before)
                    continue;
                note(count, where,
                     seen == kSentinel ? QStringLiteral("unpainted device pixel %1,%2").arg(dx).arg(dy)
                                       : QStringLiteral("device pixel %1,%2 was %3 before a whole repaint, is %4")
                                             .arg(dx)
                                             .arg(dy)
                                             .arg(name(before), name(seen)));
                mark(dx, dy);
            }
        }
        return count;
    }

    // Pixels of the 1x picture missing from every device pixel they cover.
    int missing(QStringList &where)
    {
        int count = 0;
        for (int y = 0; y < m_ref.height(); ++y) {
            for (int x = 0; x < m_ref.width(); ++x) {
                if (left(x, y))
                    continue;
                const QRgb want = m_ref.pixel(x, y);
                const Span xs = devicePixels(x, m_scale), ys = devicePixels(y, m_scale);
                bool found = false;
                for (int dy = ys.first; dy <= ys.last && !found; ++dy)
                    for (int dx = xs.first; dx <= xs.last && !found; ++dx)
                        found = inShot(dx, dy) && m_shot.pixel(dx, dy) == want;
                if (found)
                    continue;
                note(count, where, QStringLiteral("%1 missing at 1x %2,%3").arg(name(want)).arg(x).arg(y));
                for (int dy = ys.first; dy <= ys.last; ++dy)
                    for (int dx = xs.first; dx <= xs.last; ++dx)
                        mark(dx, dy);
            }
        }
        return count;
    }

    // Device pixels whose colour none of the 1x pixels beneath them has.
    int stray(QStringList &where)
    {
        int count = 0;
        for (int dy = 0; dy < m_shot.height(); ++dy) {
            for (int dx = 0; dx < m_shot.width(); ++dx) {
                const Span xs = logicalPixels(dx, m_scale), ys = logicalPixels(dy, m_scale);
                bool anyLeft = false, found = false;
                const QRgb seen = m_shot.pixel(dx, dy);
                for (int y = ys.first; y <= ys.last; ++y)
                    for (int x = xs.first; x <= xs.last; ++x) {
                        if (!m_ref.rect().contains(x, y) || left(x, y))
                            anyLeft = true;
                        else if (m_ref.pixel(x, y) == seen)
                            found = true;
                    }
                if (anyLeft || found)
                    continue;
                note(count, where,
                     QStringLiteral("stray %1 at device %2,%3 (1x %4,%5 is %6)")
                         .arg(name(seen))
                         .arg(dx)
                         .arg(dy)
                         .arg(xs.first)
                         .arg(ys.first)
                         .arg(name(m_ref.pixel(xs.first, ys.first))));
                mark(dx, dy);
            }
        }
        return count;
    }

    // Inside a box's frame (|inner|, logical): pure black and lime only.
    int boxFaults(const QRect &inner, const QString &box, QStringList &where)
    {
        int count = 0;
        // The device pixels wholly inside the frame.
        const int left = int(std::ceil(inner.left() * m_scale)), top = int(std::ceil(inner.top() * m_scale));
        const int right = int(std::floor((inner.right() + 1) * m_scale)) - 1;
        const int bottom = int(std::floor((inner.bottom() + 1) * m_scale)) - 1;
        for (int dy = top; dy <= bottom; ++dy) {
            for (int dx = left; dx <= right; ++dx) {
                const QRgb seen = m_shot.pixel(dx, dy);
                if (seen == kBlack || seen == kLime)
                    continue;
                note(count, where, QStringLiteral("%1: %2 at device %3,%4").arg(box, name(seen)).arg(dx).arg(dy));
                mark(dx, dy);
            }
        }
        return count;
    }

    const QImage &marked() const { return m_marked; }

private:
    bool left(int x, int y) const { return m_drawnAnew[y * m_ref.width() + x]; }
    bool inShot(int dx, int dy) const { return m_shot.rect().contains(dx, dy); }
    void mark(int dx, int dy)
    {
        if (inShot(dx, dy))
            m_marked.setPixel(dx, dy, qRgb(255, 0, 0));
    }
    static void note(int &count, QStringList &where, const QString &what)
    {
        if (++count <= 12)
            where << what;
    }
    static QString name(QRgb c) { return QColor(c).name(); }

    QImage m_ref;
    QImage m_shot;
    double m_scale;
    std::vector<bool> m_drawnAnew;
    QImage m_marked;
};

}  // namespace

class TestDisplayScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLineInPlace_data();
    void everyLineInPlace();

private:
    QWidget *show(const Subject &subject);
    QImage capture(QWidget *window) const;
    QImage repaintOverSentinel(QWidget *window) const;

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

// Shows a page after the one before it (so a control that leaves pixels
// unpainted shows what the page before left there), or the dialog.
QWidget *TestDisplayScale::show(const Subject &subject)
{
    QWidget *window = m_form.get();
    if (subject.page >= 0) {
        m_form->PageControl1->setActivePageIndex(subject.page);
    } else {
        m_dialog->show();
        window = m_dialog.get();
    }
    for (const Setting &s : subject.settings)
        if (auto *slider = window->findChild<TVrTrackBar *>(QLatin1String(s.slider)))
            TestKit::dragSlider(slider, s.position);
    return window;
}

// The image the window's backing store holds: on the offscreen platform,
// what the screen shows.
QImage *storeImage(QWidget *window)
{
    QPaintDevice *device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
}

// The window as it stands once every pending repaint is done.
QImage TestDisplayScale::capture(QWidget *window) const
{
    if (!QTest::qWaitForWindowExposed(window) || !storeImage(window))
        return QImage();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return storeImage(window)->convertToFormat(QImage::Format_RGB32);
}

// The window painted whole over a backing store filled with a colour no page
// uses: a device pixel that no control paints keeps it.
QImage TestDisplayScale::repaintOverSentinel(QWidget *window) const
{
    storeImage(window)->fill(kSentinel);
    window->update();
    for (QWidget *w : window->findChildren<QWidget *>())
        w->update();
    return capture(window);
}

void TestDisplayScale::everyLineInPlace()
{
    QFETCH(int, subject);
    const Subject &s = kSubjects[subject];
    QWidget *window = show(s);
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
    Pictures pictures(reference.convertToFormat(QImage::Format_RGB32), shot, m_scale);

    QList<const TVrStrEdit *> boxes;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        const QRect text = drawnAnew(w);
        if (!text.isEmpty())
            pictures.leaveOut(text.translated(at) & visibleRect(w, window));
        if (const auto *box = qobject_cast<const TVrStrEdit *>(w))
            boxes << box;
        if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)  // captions, inside the pressed-in bevel
                pictures.leaveOut(tabs->tabRect(i).adjusted(1, 1, -4, -1).translated(at));
        }
    }

    QStringList where;
    int faults = 0;
    // Every device pixel painted, and painted as a whole repaint paints it.
    faults += pictures.unpainted(worked, where);
    if (m_scale >= 1)
        faults += pictures.missing(where);
    faults += pictures.stray(where);
    for (const TVrStrEdit *box : boxes) {
        const QRect inner = box->rect().adjusted(2, 2, -2, -2).translated(box->mapTo(window, QPoint(0, 0)));
        faults += pictures.boxFaults(inner, box->objectName(), where);
    }
    pictures.marked().save(m_out.filePath(QString::fromLatin1(s.name) + QStringLiteral("-faults.png")));
    QVERIFY2(faults == 0, qPrintable(QStringLiteral("%1 faulty pixels at scale %2, e.g.\n  %3")
                                         .arg(faults)
                                         .arg(m_scale)
                                         .arg(where.join(QStringLiteral("\n  ")))));
}

VELTRANO_TEST_MAIN(TestDisplayScale)
#include "tst_display_scale.moc"
