#pragma once

// The comparison of a window drawn at some number of device pixels per form
// pixel with the same window drawn at one: shared by the display-scale check
// and the zoom check, which reach the finer grid by different roads.

#include "PixelGrid.h"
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
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTabBar>
#include <QWidget>

#include <cmath>
#include <functional>
#include <vector>

namespace ScaleCompare {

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
inline const Subject kSubjects[] = {
    {"presentation", 0, {}},
    {"pont-de-resistance", 1, {{"BarValeurRef", 12}, {"BarResistance", 4}}},
    {"comparateur", 2, {{"VrEp", 5}, {"VrEm", -3}}},
    {"decodeur", 3, {{"VrTrackBar", 600}}},
    {"montage-complet", 4, {{"TrackVRef", 12}, {"VrTrackU", 65}}},
    {"polarisation", -1, {{"BarVp", 12}, {"BarVm", -12}}},
};

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kLime = 0xff00ff00;
constexpr QRgb kFace = 0xffefefef;      // the buttons' and pages' face
constexpr QRgb kSentinel = 0xffff00ff;  // magenta: no page shows it

// The device pixels that overlap logical pixel |q| along one axis.
struct Span
{
    int first;
    int last;  // inclusive
};
inline Span devicePixels(int q, double scale)
{
    const double from = q * scale;
    const double to = (q + 1) * scale;
    return {int(std::floor(from)), int(std::ceil(to)) - 1};
}
// The logical pixels that device pixel |d| overlaps along one axis.
inline Span logicalPixels(int d, double scale)
{
    const double from = d / scale;
    const double to = (d + 1) / scale;
    return {int(std::floor(from)), int(std::ceil(to)) - 1};
}

// Device pixels across a line one form pixel wide, as the controls draw it
// (PixelGrid): as many whole device pixels as every form pixel holds.
inline int lineBreadth(double scale) { return qMax(1, int(std::floor(scale + 1e-9))); }

// How many device pixels an edge may stand off the place the scale gives it.
// On a grid that is not a whole number of device pixels per form pixel, the
// controls put every line on whole device pixels, all lines of one width
// equally broad: an edge moves by up to one device pixel, and the lines
// near a control's edge, counted from it in whole lines, drift from their
// places by the difference between a line and a form pixel, once per line.
inline int slack(double scale)
{
    if (std::abs(scale - std::round(scale)) < 1e-9)
        return 0;
    return 1 + int(std::ceil(PixelGrid::EdgeBand * std::abs(scale - lineBreadth(scale)) - 1e-9));
}

// Where a widget stands in its window, cut by its ancestors.
inline QRect visibleRect(const QWidget *w, const QWidget *window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// The part of a control, in its own coordinates, that holds text or smooth
// drawing; its frame and bevels stay outside. Empty: nothing to leave out.
inline QRect drawnAnew(const QWidget *w)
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
        : m_ref(reference), m_shot(shot), m_scale(scale), m_slack(slack(scale)),
          m_drawnAnew(size_t(reference.width()) * size_t(reference.height()), false),
          m_fill(size_t(reference.width()) * size_t(reference.height()), 0),
          m_marked(shot.convertToFormat(QImage::Format_RGB32))
    {}

    // The pixels of |r| (logical) belong to a control that fills them with
    // |fill| (its face, or a shape's brush) where it draws no line.
    void fillsWith(const QRect &r, QRgb fill)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                m_fill[y * m_ref.width() + x] = fill;
    }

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
                const Span xs = widened(devicePixels(x, m_scale)), ys = widened(devicePixels(y, m_scale));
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
                const Span xs = {logicalPixels(dx - m_slack, m_scale).first, logicalPixels(dx + m_slack, m_scale).last};
                const Span ys = {logicalPixels(dy - m_slack, m_scale).first, logicalPixels(dy + m_slack, m_scale).last};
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

    // Every line one form pixel wide (a run of at least three pixels of one
    // colour along it, other colours on both sides across it) is the same
    // number of device pixels across wherever it stands, measured through
    // the middle of each of its pixels. A run of the colour its control
    // fills with (a face between lines, a shape's brush) is no line but the
    // room between lines: where the form leaves one pixel between a line and
    // another control's edge, that room is as broad as the window's rounding
    // of the control's edge leaves it, one device pixel more here than there.
    int uneven(QStringList &where)
    {
        int count = 0;
        const int want = lineBreadth(m_scale);
        for (int y = 1; y + 1 < m_ref.height(); ++y) {
            for (int x = 1; x + 1 < m_ref.width(); ++x) {
                const QRgb c = m_ref.pixel(x, y);
                const auto same = [&](int ax, int ay) { return m_ref.pixel(ax, ay) == c && !left(ax, ay); };
                // The pages' face between lines is what room they leave, no line.
                if (left(x, y) || c == kFace || c == m_fill[y * m_ref.width() + x])
                    continue;
                // Beside the line, for a pixel either way along it: one other
                // colour on each side, drawn by the controls' lines and fills
                // (text and smooth drawing have no fixed edge); the pixels
                // next to a corner or a crossing are not measured.
                const auto side = [&](int ax, int ay, int stepX, int stepY) {
                    const QRgb o = m_ref.pixel(ax, ay);
                    for (int i = -1; i <= 1; ++i)
                        if (m_ref.pixel(ax + i * stepX, ay + i * stepY) != o || left(ax + i * stepX, ay + i * stepY))
                            return false;
                    return o != c;
                };
                const bool across = same(x - 1, y) && same(x + 1, y) && side(x, y - 1, 1, 0)
                                    && side(x, y + 1, 1, 0);  // a horizontal line: measured down
                const bool down = same(x, y - 1) && same(x, y + 1) && side(x - 1, y, 0, 1)
                                  && side(x + 1, y, 0, 1);  // a vertical line: measured across
                if (across == down)                         // neither, or a single pixel between two lines
                    continue;
                const int middle = int(std::floor(((across ? x : y) + 0.5) * m_scale));
                const auto at = [&](int d) {
                    return across ? (inShot(middle, d) && m_shot.pixel(middle, d) == c)
                                  : (inShot(d, middle) && m_shot.pixel(d, middle) == c);
                };
                // The line's device pixels: on the ones its form pixel covers,
                // else up to the slack off them (a neighbour of the same
                // colour further off is not this line).
                const Span core = devicePixels(across ? y : x, m_scale);
                int first = core.first;
                while (first <= core.last && !at(first))
                    ++first;
                bool found = first <= core.last;
                // Off them, the nearest device pixel of its colour either way.
                for (int off = 1; !found && off <= m_slack; ++off) {
                    found = true;
                    if (at(core.first - off))
                        first = core.first - off;
                    else if (at(core.last + off))
                        first = core.last + off;
                    else
                        found = false;
                }
                if (!found)
                    continue;  // missing: the line check's fault
                int last = first;
                while (at(last + 1))
                    ++last;
                while (at(first - 1))
                    --first;
                if (last - first + 1 == want)
                    continue;
                note(count, where,
                     QStringLiteral("%1 line at 1x %2,%3 is %4 device pixels across, not %5")
                         .arg(name(c))
                         .arg(x)
                         .arg(y)
                         .arg(last - first + 1)
                         .arg(want));
                for (int d = first; d <= last; ++d)
                    across ? mark(middle, d) : mark(d, middle);
            }
        }
        return count;
    }

    // Inside a box's frame (|inner|, logical): black, lime and, off the form's
    // own grid, the shades between them that smooth digits have; a box whose
    // digits have no shade there is drawn stepped.
    int boxFaults(const QRect &inner, const QString &box, QStringList &where)
    {
        int count = 0, lime = 0, shades = 0;
        // The device pixels wholly inside the frame.
        const int left = int(std::ceil(inner.left() * m_scale)), top = int(std::ceil(inner.top() * m_scale));
        const int right = int(std::floor((inner.right() + 1) * m_scale)) - 1;
        const int bottom = int(std::floor((inner.bottom() + 1) * m_scale)) - 1;
        for (int dy = top; dy <= bottom; ++dy) {
            for (int dx = left; dx <= right; ++dx) {
                const QRgb seen = m_shot.pixel(dx, dy);
                lime += seen == kLime;
                if (seen == kBlack || seen == kLime)
                    continue;
                if (m_scale != 1 && qRed(seen) == 0 && qBlue(seen) == 0) {
                    ++shades;
                    continue;
                }
                note(count, where, QStringLiteral("%1: %2 at device %3,%4").arg(box, name(seen)).arg(dx).arg(dy));
                mark(dx, dy);
            }
        }
        if (m_scale != 1 && lime > 0 && shades == 0)
            note(count, where, QStringLiteral("%1: digits drawn without shades, stepped").arg(box));
        return count;
    }

    const QImage &marked() const { return m_marked; }
    // Every fault found, one a line.
    const QStringList &log() const { return m_log; }

private:
    bool left(int x, int y) const { return m_drawnAnew[y * m_ref.width() + x]; }
    Span widened(Span s) const { return {s.first - m_slack, s.last + m_slack}; }
    bool inShot(int dx, int dy) const { return m_shot.rect().contains(dx, dy); }
    void mark(int dx, int dy)
    {
        if (inShot(dx, dy))
            m_marked.setPixel(dx, dy, qRgb(255, 0, 0));
    }
    void note(int &count, QStringList &where, const QString &what)
    {
        if (++count <= 12)
            where << what;
        m_log << what;
    }
    static QString name(QRgb c) { return QColor(c).name(); }

    QImage m_ref;
    QImage m_shot;
    double m_scale;
    int m_slack;
    std::vector<bool> m_drawnAnew;
    std::vector<QRgb> m_fill;  // 0: no control's fill known
    QImage m_marked;
    QStringList m_log;
};

// The image the window's backing store holds: on the offscreen platform,
// what the screen shows.
inline QImage *storeImage(QWidget *window)
{
    QPaintDevice *device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
}

// Shows a page after the one before it (so a control that leaves pixels
// unpainted shows what the page before left there), or the dialog.
inline QWidget *showSubject(TFicheCAN *form, TDlgPolarisation *dialog, const Subject &subject)
{
    QWidget *window = form;
    if (subject.page >= 0) {
        form->PageControl1->setActivePageIndex(subject.page);
    } else {
        dialog->show();
        window = dialog;
    }
    for (const Setting &s : subject.settings)
        if (auto *slider = window->findChild<TVrTrackBar *>(QLatin1String(s.slider)))
            TestKit::dragSlider(slider, s.position);
    return window;
}

// The window as it stands once every pending repaint is done.
inline QImage capture(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window) || !storeImage(window))
        return QImage();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return storeImage(window)->convertToFormat(QImage::Format_RGB32);
}

// The window painted whole over a backing store filled with a colour no page
// uses: a device pixel that no control paints keeps it.
inline QImage repaintOverSentinel(QWidget *window)
{
    storeImage(window)->fill(kSentinel);
    window->update();
    for (QWidget *w : window->findChildren<QWidget *>())
        w->update();
    return capture(window);
}

// Every fault of |shot| (the window repainted whole over the sentinel) and
// |worked| (the window as the events left it) against |reference|, the
// window at one device pixel per form pixel; faulty pixels are painted red
// on a copy written to |faultsFile|, and every fault listed in a text file of
// the same name. Returns the number of faults, with a
// few described in |where|.
inline int compareWithReference(QWidget *window, const QImage &worked, const QImage &shot, const QImage &reference,
                                double scale, const QString &faultsFile, QStringList &where)
{
    Pictures pictures(reference.convertToFormat(QImage::Format_RGB32), shot, scale);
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

    // Each pixel's control, in the order they are painted, and its fill.
    const std::function<void(const QWidget *)> fills = [&](const QWidget *w) {
        QRgb fill = w->palette().color(QPalette::Window).rgb();
        if (const auto *shape = qobject_cast<const TShape *>(w); shape && !shape->brushColor().isNone())
            fill = shape->brushColor().resolve().rgb();
        pictures.fillsWith(w == window ? window->rect() : visibleRect(w, window), fill);
        for (const QObject *child : w->children())
            if (const auto *c = qobject_cast<const QWidget *>(child); c && !c->isWindow() && c->isVisibleTo(window))
                fills(c);
    };
    fills(window);

    int faults = 0;
    // Every device pixel painted, and painted as a whole repaint paints it.
    faults += pictures.unpainted(worked, where);
    if (scale >= 1) {
        faults += pictures.missing(where);
        faults += pictures.uneven(where);
    }
    faults += pictures.stray(where);
    for (const TVrStrEdit *box : boxes) {
        const QRect inner = box->rect().adjusted(2, 2, -2, -2).translated(box->mapTo(window, QPoint(0, 0)));
        faults += pictures.boxFaults(inner, box->objectName(), where);
    }
    pictures.marked().save(faultsFile);
    QFile list(QFileInfo(faultsFile).path() + QLatin1Char('/') + QFileInfo(faultsFile).completeBaseName()
               + QStringLiteral(".txt"));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        list.write(pictures.log().join(QLatin1Char('\n')).toUtf8());
    return faults;
}

}  // namespace ScaleCompare
