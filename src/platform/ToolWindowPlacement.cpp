#include "ToolWindowPlacement.h"

#include "WindowPlacement.h"

#include <QAccessible>
#include <QList>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The controls the student works with, on the screen: every visible
// slider and value box of |main| (read-only ones too), told by what a
// screen reader meets in them: the sliders take no keyboard focus, and
// the page control, which takes it, holds every control of the page.
QList<QRect> controlsOnScreen(const QWidget *main)
{
    QList<QRect> controls;
    for (QWidget *w : main->findChildren<QWidget *>()) {
        const QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w);
        const QAccessible::Role role = reader ? reader->role() : QAccessible::NoRole;
        const bool works = w->inherits("QLineEdit") || role == QAccessible::Slider || role == QAccessible::SpinBox
                           || role == QAccessible::EditableText;
        if (w->isWindow() || !w->isVisibleTo(main) || !works)
            continue;
        controls.append(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
    return controls;
}

qint64 hiddenArea(const QRect &r, const QList<QRect> &controls)
{
    qint64 area = 0;
    for (const QRect &c : controls) {
        const QRect both = r & c;
        if (!both.isEmpty())
            area += qint64(both.width()) * both.height();
    }
    return area;
}

// Where a window |length| long may start along one side of |area| (from
// |first| to |last|): every |kStride| pixels, and against the area's edges
// and each control's, where a window that hides nothing fits most tightly.
QList<int> starts(int first, int last, int length, const QList<std::pair<int, int>> &spans)
{
    constexpr int kStride = 8;
    QList<int> at;
    for (int p = first; p + length - 1 <= last; p += kStride)
        at.append(p);
    at.append(last - length + 1);
    for (const auto &[from, to] : spans) {
        at.append(to + 1);
        at.append(from - length);
    }
    at.removeIf([&](int p) { return p < first || p + length - 1 > last; });
    return at;
}

// Over |main|: the place in |area| for a window of |framed| size that hides
// the least of |controls| (none, where it can), nearest |main|'s bottom
// right corner among those; tried smaller, each side down to |least|'s,
// while every place hides some.
QRect overMain(const QRect &main, QSize framed, const QSize &least, const QRect &area, const QList<QRect> &controls)
{
    QList<std::pair<int, int>> across, down;
    for (const QRect &c : controls) {
        across.append({c.left(), c.right()});
        down.append({c.top(), c.bottom()});
    }
    QRect best;
    qint64 bestHidden = -1;
    double bestDistance = 0;
    for (;;) {
        framed = framed.boundedTo(area.size());
        const QList<int> xs = starts(area.left(), area.right(), framed.width(), across);
        const QList<int> ys = starts(area.top(), area.bottom(), framed.height(), down);
        for (int y : ys)
            for (int x : xs) {
                const QRect r(QPoint(x, y), framed);
                const qint64 hidden = hiddenArea(r, controls);
                const QPoint off = r.bottomRight() - main.bottomRight();
                const double distance = std::hypot(off.x(), off.y());
                if (bestHidden < 0 || hidden < bestHidden || (hidden == bestHidden && distance < bestDistance)) {
                    best = r;
                    bestHidden = hidden;
                    bestDistance = distance;
                }
            }
        const QSize smaller = (framed * 0.9).expandedTo(least).boundedTo(framed);
        if (bestHidden == 0 || smaller == framed)
            return best;
        framed = smaller;
        bestHidden = -1;
    }
}

// The frame the window manager draws round |window|, in form pixels, rounded up.
QMargins frameOf(QWidget *window)
{
    const QMargins device = frameInDevicePixels(window);
    const double ratio = window->devicePixelRatioF();
    const auto up = [ratio](int d) { return int(std::ceil(d / ratio - 1e-9)); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

// Where |framed| (a size, frame included) goes beside |main| inside |area|:
// the first side with room, lined up with |main|'s top or left edge and
// kept inside the area; an empty rectangle where no side has room.
QRect beside(const QRect &main, const QSize &framed, const QRect &area)
{
    const std::array<QRect, 4> sides = {
        QRect(QPoint(main.right() + 1, main.top()), framed),               // right
        QRect(QPoint(main.left() - framed.width(), main.top()), framed),   // left
        QRect(QPoint(main.left(), main.bottom() + 1), framed),             // below
        QRect(QPoint(main.left(), main.top() - framed.height()), framed),  // above
    };
    for (std::size_t i = 0; i < sides.size(); ++i) {
        QRect r = sides[i];
        // Slid along the side into the area; it must not then reach over |main|.
        if (i < 2) {
            r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height() + 1)));
        } else {
            r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width() + 1)));
        }
        if (area.contains(r) && !r.intersects(main))
            return r;
    }
    return {};
}

}  // namespace

void placeToolWindow(QWidget *tool, const QWidget *main)
{
    const QScreen *screen = screenOf(main);
    if (!screen || !main->isVisible())
        return;
    const QRect area = screen->availableGeometry();
    // The tool's frame, once shown; before, the main window's, else (the
    // main window in full screen has none) one larger than window managers
    // draw: a frame counted too large hides no control.
    QMargins frame = frameOf(tool);
    if (frame.isNull())
        frame = frameOf(const_cast<QWidget *>(main));
    if (frame.isNull())
        frame = QMargins(8, 32, 8, 8);
    // Before its first showing a window has no size of its own yet: the
    // one it will show at.
    const QSize size = tool->testAttribute(Qt::WA_Resized) ? tool->size() : tool->sizeHint();
    const QSize framed = size.grownBy(frame);
    QRect target = beside(main->frameGeometry(), framed, area);
    if (target.isNull())
        target = overMain(main->frameGeometry(), framed, tool->minimumSizeHint().grownBy(frame), area,
                          controlsOnScreen(main));
    tool->setGeometry(target.marginsRemoved(frame));
}
