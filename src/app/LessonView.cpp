#include "LessonView.h"
#include "Notice.h"

#include "ScreenZoom.h"
#include "UserSettings.h"
#include "WindowPlacement.h"
#include "X11Frame.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <cmath>

namespace {

const QString kZoomKey = QStringLiteral("zoom");

// Two thirds exactly for 67 %: at a desktop scale of 1.5 it gives one device
// pixel per form pixel, the page as drawn at scale 1.
double factorOf(int percent) { return percent == 67 ? 2.0 / 3.0 : percent / 100.0; }

// Of the work area's width and height, on each side.
constexpr double kFirstStartMargin = 0.025;

int nearestStep(int percent)
{
    int best = 100;
    for (int step : LessonView::steps())
        if (std::abs(step - percent) < std::abs(best - percent))
            best = step;
    return best;
}

QSize devicePixels(const QSize &size, double ratio)
{
    return {int(std::ceil(size.width() * ratio - 1e-6)), int(std::ceil(size.height() * ratio - 1e-6))};
}

// The screen's size in device pixels, as the window system gives it (its
// work area likewise). Not from its size in form pixels: while the screen
// changes its size (a projector plugged in) and the zoom follows, Qt tells
// of the change more than once, some times in form pixels of the zoom
// before.
QSize deviceSize(const QScreen *screen) { return screen->handle()->geometry().size(); }

}  // namespace

const QList<int> &LessonView::steps()
{
    static const QList<int> percents{67, 80, 100, 125, 150, 175, 200, 250, 300};
    return percents;
}

int LessonView::rememberedZoom()
{
    bool ok = false;
    const int percent = UserSettings::instance().value(kZoomKey).toInt(&ok);
    return ok && percent > 0 ? percent : 0;
}

LessonView::LessonView(QWidget *window, int zoomPercent)
    : QObject(window), m_window(window), m_formSize(window->size()), m_normalSize(window->size()),
      m_asked(zoomPercent > 0 ? nearestStep(zoomPercent) : steps().last()), m_firstStart(zoomPercent <= 0)
{
    QLayout *client = window->layout();
    m_lesson = client && client->count() > 0 ? client->itemAt(0)->widget() : nullptr;
    window->installEventFilter(this);

    // The zoom keys work in every window of the program; full screen is the
    // main window's.
    const auto bind = [this](QWidget *on, const QKeySequence &keys, void (LessonView::*action)()) {
        auto *shortcut = new QShortcut(keys, on);
        connect(shortcut, &QShortcut::activated, this, action);
        return shortcut;
    };
    for (QWidget *w : QApplication::topLevelWidgets()) {
        bind(w, QKeySequence(Qt::CTRL | Qt::Key_Plus), &LessonView::zoomIn);
        bind(w, QKeySequence(Qt::CTRL | Qt::Key_Equal), &LessonView::zoomIn);
        bind(w, QKeySequence(Qt::CTRL | Qt::Key_Minus), &LessonView::zoomOut);
        bind(w, QKeySequence(Qt::CTRL | Qt::Key_0), &LessonView::zoomReset);
    }
    bind(window, QKeySequence(Qt::Key_F11), &LessonView::toggleFullScreen);
    m_escape = bind(window, QKeySequence(Qt::Key_Escape), &LessonView::toggleFullScreen);
    m_escape->setEnabled(false);
    connect(&UserSettings::instance(), &UserSettings::cannotSave, this, &LessonView::tellNotSaved);
}

// Said once, in a box that neither waits for an answer nor takes the keys
// from the lesson: the zoom still holds until the program ends.
void LessonView::tellNotSaved(const QString &fileName)
{
    auto *notice = new QMessageBox(QMessageBox::Information, tr("Zoom non enregistré"),
                                   tr("Le zoom choisi n'a pas pu être enregistré dans %1. Il reste en "
                                      "vigueur jusqu'à la fermeture du programme.")
                                       .arg(fileName),
                                   QMessageBox::Ok, m_window);
    notice->setObjectName(QStringLiteral("zoomNotSaved"));
    notice->setWindowModality(Qt::NonModal);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setAttribute(Qt::WA_ShowWithoutActivating);
    notice->show();
}

void LessonView::showCentred()
{
    // The zoom is set before the native window is made: one made at 100 %
    // and zoomed before it shows is read by the window manager at its old
    // device size, which it sends back (a synthetic configure notify) to be
    // taken, at the new zoom, for a smaller window. Its frame is not known
    // yet, so the zoom is fitted again once the window manager tells it.
    fit();
    centreOnScreen(m_window, [this] { workAreaChanged(); });
    X11Frame::withOnePixelSizeSteps([this] { m_window->show(); });
    watchScreen();
}

void LessonView::zoomIn()
{
    const qsizetype i = steps().indexOf(m_shown);
    if (i + 1 < steps().size())
        ask(steps()[i + 1]);
    tellZoom();
}

void LessonView::zoomOut()
{
    const qsizetype i = steps().indexOf(m_shown);
    if (i > 0)
        ask(steps()[i - 1]);
    tellZoom();
}

void LessonView::zoomReset()
{
    ask(100);
    tellZoom();
}

// A zoom key is answered with the zoom now shown, changed or not (at the
// largest step that fits, Ctrl+Plus leaves it as it is), for a student who
// does not see the window grow.
void LessonView::tellZoom()
{
    QWidget *window = QApplication::activeWindow() ? QApplication::activeWindow() : m_window;
    Notice::of(window)->say(tr("Zoom %1 %").arg(m_shown));
}

void LessonView::toggleFullScreen()
{
    if (m_window->isFullScreen()) {
        m_window->showNormal();
    } else {
        rememberWindowedPlace();
        X11Frame::allowFullScreen(m_window, true);
        m_window->showFullScreen();
    }
}

// A step the user asked for by the keys: shown only if it fits (in full
// screen, for this showing only), and then remembered for the next start.
void LessonView::ask(int percent)
{
    const QScreen *screen = screenOf(m_window);
    if (!screen || percent == m_shown || !readable(percent, screen) || !fits(percent, screen, room(screen)))
        return;
    if (m_fullScreen) {
        show(percent);
        return;
    }
    m_asked = percent;
    m_firstStart = false;
    UserSettings::instance().setValue(kZoomKey, percent);
    show(percent);
}

// The largest step up to the asked one that fits the room; where none fits,
// the smallest that still gives a device pixel to every form pixel.
int LessonView::fitting(int upTo) const
{
    const QScreen *screen = screenOf(m_window);
    if (!screen)
        return upTo;
    const QSize space = room(screen);
    int smallest = 0;
    for (qsizetype i = steps().size() - 1; i >= 0; --i) {
        const int step = steps()[i];
        if (!readable(step, screen))
            break;
        smallest = step;
        if (step <= upTo && fits(step, screen, space))
            return step;
    }
    return smallest ? smallest : 100;
}

void LessonView::fit() { show(fitting(m_fullScreen ? steps().last() : m_asked)); }

// The room the lesson has, in device pixels: the whole screen in full
// screen, else the work area less the window manager's frame.
QSize LessonView::room(const QScreen *screen) const
{
    if (m_fullScreen)
        return deviceSize(screen);
    // Just back from full screen the window manager still reports no frame.
    QMargins frame = frameInDevicePixels(m_window);
    if (frame.isNull())
        frame = m_windowedFrame;
    const QSize area = screen->handle()->availableGeometry().size();
    // On the first start, a margin round the window: the desktop shows
    // round it, and the user sees a window that can still be moved.
    const QMargins margin = m_firstStart
                                ? QMargins(area.width(), area.height(), area.width(), area.height()) * kFirstStartMargin
                                : QMargins();
    return area.shrunkBy(frame).shrunkBy(margin);
}

bool LessonView::fits(int percent, const QScreen *screen, const QSize &space) const
{
    const QSize lesson =
        devicePixels(m_fullScreen ? m_formSize : m_normalSize, ScreenZoom::desktopRatio(screen) * factorOf(percent));
    return lesson.width() <= space.width() && lesson.height() <= space.height();
}

bool LessonView::readable(int percent, const QScreen *screen) const
{
    return ScreenZoom::desktopRatio(screen) * factorOf(percent) >= 1 - 1e-6;
}

// Draws the program at |percent|. The window keeps its centre on the screen
// (in device pixels, which the zoom leaves alone) and stays in the work
// area: it is moved to its new place before it grows, since a window
// manager cuts a window that grows past the screen's edge down to fit.
void LessonView::show(int percent)
{
    m_shown = percent;
    if (qFuzzyCompare(ScreenZoom::zoom(), factorOf(percent)))
        return;
    m_applying = true;
    X11Frame::withOnePixelSizeSteps([this, percent] { zoomAndPlace(percent); });
    m_applying = false;
    // What screen readers are told of where the controls stand.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        QAccessibleEvent moved(w, QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&moved);
    }
}

// The zoom applied, the window moved before it grows and kept in the work
// area after, as is the dialog, which grew where it stands.
void LessonView::zoomAndPlace(int percent)
{
    const QScreen *screen = screenOf(m_window);
    const bool placed = screen && m_window->isVisible() && !m_fullScreen && !m_window->isMaximized();
    if (placed) {
        const QMargins frame = frameInDevicePixels(m_window);
        QRect next(QPoint(), devicePixels(m_window->size(), ScreenZoom::desktopRatio(screen) * factorOf(percent)));
        next.moveCenter(QHighDpi::toNativePixels(m_window->geometry(), screen).center());
        const QRect area = QHighDpi::toNativePixels(screen->availableGeometry(), screen);
        next = keptInside(next.marginsAdded(frame), area).marginsRemoved(frame);
        m_window->setGeometry(QRect(QHighDpi::fromNativePixels(next.topLeft(), screen), m_window->size()));
    }
    ScreenZoom::setZoom(factorOf(percent));
    if (placed)
        keepInWorkArea(m_window);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != m_window && w->isVisible())
            keepInWorkArea(w);
}

// Where the window stands out of full screen, in device pixels (which the
// zoom leaves alone), and the frame round it: in full screen the window
// manager draws none and says so, and the way back must not place the
// window as if it had none.
void LessonView::rememberWindowedPlace()
{
    const QScreen *screen = screenOf(m_window);
    if (!screen || !m_window->isVisible() || m_window->isFullScreen() || m_window->isMaximized())
        return;
    m_windowedPlace = QHighDpi::toNativePixels(m_window->geometry(), screen);
    const QMargins frame = frameInDevicePixels(m_window);
    if (!frame.isNull())
        m_windowedFrame = frame;
}

void LessonView::enterFullScreen()
{
    if (m_windowedPlace.isNull())  // full screen asked by the window manager, not by F11
        rememberWindowedPlace();
    m_fullScreen = true;
    m_escape->setEnabled(true);
    Notice::of(m_window)->say(tr("Plein écran"));
    if (m_lesson) {  // the pages at their size, in the middle of the screen
        m_lesson->setFixedSize(m_formSize);
        m_window->layout()->setAlignment(m_lesson, Qt::AlignCenter);
    }
    fit();
}

void LessonView::leaveFullScreen()
{
    m_fullScreen = false;
    Notice::of(m_window)->say(tr("Fenêtre, plein écran quitté"));
    X11Frame::allowFullScreen(m_window, false);
    m_escape->setEnabled(false);
    if (m_lesson) {
        m_lesson->setMinimumSize(0, 0);
        m_lesson->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->layout()->setAlignment(m_lesson, Qt::Alignment());
    }
    X11Frame::withOnePixelSizeSteps([this] { m_window->resize(m_normalSize); });
    fit();
    placeAsBefore();
}

// Back where it stood before full screen, its frame (as it was then) inside
// the work area: the window's own place and frame still are the full
// screen's until the window manager has put its frame back.
void LessonView::placeAsBefore()
{
    const QScreen *screen = screenOf(m_window);
    if (!screen || m_windowedPlace.isNull()) {
        keepInWorkArea(m_window);
        return;
    }
    const QMargins frame = m_windowedFrame.isNull() ? frameInDevicePixels(m_window) : m_windowedFrame;
    QRect next(m_windowedPlace.topLeft(),
               devicePixels(m_window->size(), ScreenZoom::desktopRatio(screen) * factorOf(m_shown)));
    const QRect area = QHighDpi::toNativePixels(screen->availableGeometry(), screen);
    next = keptInside(next.marginsAdded(frame), area).marginsRemoved(frame);
    const QPoint topLeft = QHighDpi::fromNativePixels(next.topLeft(), screen);
    X11Frame::withOnePixelSizeSteps([this, topLeft] { m_window->setGeometry(QRect(topLeft, m_window->size())); });
    m_windowedPlace = QRect();
}

// In full screen, a screen that changed its size (a projector plugged in)
// shows the lesson at the largest step that fits it. The window manager
// gives a full-screen window the new screen (openbox does; icewm once it is
// asked to cover the screen again); a window that asks for it itself (a
// configure request) is taken out of full screen, by openbox and icewm
// alike.
void LessonView::screenResized()
{
    const QScreen *screen = screenOf(m_window);
    if (!screen)
        return;
    // A zoom changes the screen's size in form pixels too: only a change of
    // its device pixels is a new screen size.
    const QSize device = deviceSize(screen);
    const bool resized = device != m_screenSize;
    m_screenSize = device;
    if (!resized || !m_fullScreen || m_applying)
        return;
    X11Frame::coverScreenAgain(m_window);
    fit();
}

void LessonView::watchScreen()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle)
        return;
    connect(handle, &QWindow::screenChanged, this, &LessonView::screenChanged, Qt::UniqueConnection);
    screenChanged();
}

// On another screen, or on one whose work area changed, the window is fitted
// and placed again.
void LessonView::screenChanged()
{
    QScreen *screen = screenOf(m_window);
    if (screen != m_watched) {
        if (m_watched)
            disconnect(m_watched, nullptr, this, nullptr);
        m_watched = screen;
        if (screen) {
            connect(screen, &QScreen::availableGeometryChanged, this, &LessonView::workAreaChanged);
            connect(screen, &QScreen::geometryChanged, this, &LessonView::screenResized);
            m_screenSize = deviceSize(screen);
        }
        workAreaChanged();
    }
}

void LessonView::workAreaChanged()
{
    if (m_applying || m_fullScreen || !m_window->isVisible())
        return;
    m_applying = true;
    fit();
    if (!m_window->isMaximized())
        keepInWorkArea(m_window);
    m_applying = false;
}

// Under a scale or zoom that is not whole, Qt tells the window manager to
// size the window in steps of one form pixel rounded to device pixels (2 at
// 160 %), and the window manager cuts a new window to a whole number of
// them, a form pixel short, before the program has set the steps back to
// one device pixel (X11Frame::keepOnePixelSizeSteps). A window one form
// pixel smaller than the program made it, by the window system's doing, is
// that cut: it is given its size again, which the steps now allow.
bool LessonView::cutToSizeSteps(const QResizeEvent &resize) const
{
    if (!resize.spontaneous() || !m_window->windowHandle())
        return false;
    const double ratio = m_window->windowHandle()->devicePixelRatio();
    if (std::abs(ratio - std::round(ratio)) < 1e-9)
        return false;
    const QSize shortBy = m_normalSize - resize.size();
    return (shortBy.width() == 0 || shortBy.width() == 1) && (shortBy.height() == 0 || shortBy.height() == 1)
           && shortBy != QSize(0, 0);
}

// The zoom and full screen reached with the mouse too: a right click on the
// page's background, which none of its controls takes for a menu of its own.
void LessonView::showZoomMenu(const QPoint &at)
{
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("zoomMenu"));
    const qsizetype i = steps().indexOf(m_shown);
    const auto entry = [&](const QString &text, const QKeySequence &keys, void (LessonView::*action)()) {
        QAction *item = menu.addAction(text, this, action);
        item->setShortcut(keys);
        return item;
    };
    entry(menuTexts()[0], QKeySequence(Qt::CTRL | Qt::Key_Plus), &LessonView::zoomIn)
        ->setEnabled(i + 1 < steps().size());
    entry(menuTexts()[1], QKeySequence(Qt::CTRL | Qt::Key_Minus), &LessonView::zoomOut)->setEnabled(i > 0);
    entry(menuTexts()[2], QKeySequence(Qt::CTRL | Qt::Key_0), &LessonView::zoomReset);
    menu.addSeparator();
    QAction *full = entry(menuTexts()[3], QKeySequence(Qt::Key_F11), &LessonView::toggleFullScreen);
    full->setCheckable(true);
    full->setChecked(m_fullScreen);
    menu.exec(at);
}

QStringList LessonView::menuTexts()
{
    return {tr("Zoom avant"), tr("Zoom arrière"), tr("Taille normale (100 %)"), tr("Plein écran")};
}

bool LessonView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::ContextMenu) {
            showZoomMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        if (event->type() == QEvent::WindowStateChange) {
            const bool full = m_window->windowState() & Qt::WindowFullScreen;
            if (full && !m_fullScreen)
                enterFullScreen();
            else if (!full && m_fullScreen)
                leaveFullScreen();
        } else if (event->type() == QEvent::Resize && !m_fullScreen && !m_window->isMaximized()
                   && !m_window->isMinimized()) {
            if (cutToSizeSteps(*static_cast<QResizeEvent *>(event)))
                QMetaObject::invokeMethod(
                    this, [this] { X11Frame::withOnePixelSizeSteps([this] { m_window->resize(m_normalSize); }); },
                    Qt::QueuedConnection);
            else
                m_normalSize = m_window->size();
        }
    }
    return QObject::eventFilter(watched, event);
}
