#include "X11Frame.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Every atom this file names. They are interned together the first time one
// is needed: every request goes out before any reply is read, so the lot
// costs the GUI thread one round trip to the X server instead of one each.
constexpr const char *atomNames[] = {
    "_MOTIF_WM_HINTS",
    "UTF8_STRING",
    "_GTK_APPLICATION_ID",
    "_KDE_NET_WM_DESKTOP_FILE",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_SUPPORTED",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_FULLSCREEN_MONITORS",
};
constexpr std::size_t atomCount = std::size(atomNames);

std::array<xcb_atom_t, atomCount> internAll(xcb_connection_t *c)
{
    std::array<xcb_intern_atom_cookie_t, atomCount> asked;
    for (std::size_t i = 0; i < atomCount; ++i)
        asked[i] = xcb_intern_atom(c, false, std::strlen(atomNames[i]), atomNames[i]);
    std::array<xcb_atom_t, atomCount> atoms;
    for (std::size_t i = 0; i < atomCount; ++i) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, asked[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto known = std::find_if(std::begin(atomNames), std::end(atomNames),
                                    [name](const char *n) { return std::strcmp(n, name) == 0; });
    if (known == std::end(atomNames)) {  // a name left out of the table: a round trip of its own
        const Owned<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    static xcb_connection_t *internedOn = nullptr;
    static std::array<xcb_atom_t, atomCount> interned;
    if (c != internedOn) {
        interned = internAll(c);
        internedOn = c;
    }
    return interned[std::size_t(known - std::begin(atomNames))];
}

// The 32-bit items of a property, empty when it is missing or of another kind.
std::vector<uint32_t> property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, false, window, name, type, 0, 1024), nullptr), &std::free);
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto *items = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    const Owned<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A running window manager that says it answers |request|: its check window
// names itself, and the request is among those it lists as supported.
bool windowManagerSupports(xcb_connection_t *c, xcb_window_t root, const char *request)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> wm = property(c, root, check, XCB_ATOM_WINDOW);
    if (wm.size() != 1 || property(c, wm[0], check, XCB_ATOM_WINDOW) != wm)
        return false;
    const std::vector<uint32_t> supported = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atom(c, request)) != supported.end();
}

// Motif window manager hints: which fields are given, then what the window
// manager may do with the window and what it draws round it.
struct MotifHints
{
    enum : uint32_t { Functions = 1 << 0, Decorations = 1 << 1 };
    enum : uint32_t { Resize = 1 << 1, Move = 1 << 2, Maximize = 1 << 4, Close = 1 << 5 };
    enum : uint32_t { Border = 1 << 1, ResizeHandles = 1 << 2, Title = 1 << 3 };
    uint32_t flags = Functions | Decorations;
    uint32_t functions;
    uint32_t decorations;
    uint32_t inputMode = 0;
    uint32_t status = 0;
};

MotifHints hintsFor(X11Frame::Kind kind)
{
    MotifHints hints;
    if (kind == X11Frame::Kind::SizeableWithoutButtons) {
        hints.functions = MotifHints::Move | MotifHints::Resize;
        hints.decorations = MotifHints::Border | MotifHints::ResizeHandles | MotifHints::Title;
    } else {
        hints.functions = MotifHints::Move | MotifHints::Close;
        hints.decorations = MotifHints::Border | MotifHints::Title;
    }
    return hints;
}

void setText(xcb_connection_t *c, xcb_window_t window, const char *name, const QByteArray &text)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, name), atom(c, "UTF8_STRING"), 8, text.size(),
                        text.constData());
}

// The event Qt hands a native filter, when it says a window property was
// given a new value; null for every other event.
const xcb_property_notify_event_t *newPropertyValue(const QByteArray &type, void *message)
{
    if (type != "xcb_generic_event_t")
        return nullptr;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return nullptr;
    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    return notify->state == XCB_PROPERTY_NEW_VALUE ? notify : nullptr;
}

// The window manager's answers, heard among the events Qt reads from the X
// server and handed on from the event loop to the windows waiting for one.
// Qt sees every event as before.
class ExtentsListener : public QObject, public QAbstractNativeEventFilter
{
public:
    static ExtentsListener *instance(xcb_connection_t *c)
    {
        static QPointer<ExtentsListener> listener;
        if (!listener)
            listener = new ExtentsListener(c);
        return listener;
    }

    xcb_atom_t frameExtents() const { return m_frameExtents; }

    // |window| has asked: its answer is awaited (the first question after
    // a window manager's answer is a new one).
    void asked(xcb_window_t window) { m_waiting[window].asked = true; }

    void whenAnswered(QWidget *window, std::function<void(QMargins)> answered)
    {
        const auto waiting = m_waiting.find(static_cast<xcb_window_t>(window->winId()));
        if (waiting == m_waiting.end())
            return;
        waiting->second.window = window;
        waiting->second.answered = std::move(answered);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const xcb_property_notify_event_t *notify = newPropertyValue(type, message);
        if (!notify || notify->atom != m_frameExtents)
            return false;
        const auto waiting = m_waiting.find(notify->window);
        if (waiting == m_waiting.end())
            return false;
        const Waiting answered = std::move(waiting->second);
        m_waiting.erase(waiting);
        // From the event loop proper, not from inside Qt's event handling;
        // not at all once the window is gone.
        if (answered.window && answered.answered)
            QTimer::singleShot(0, answered.window, [window = answered.window, call = answered.answered] {
                if (window)
                    call(X11Frame::extents(window));
            });
        return false;
    }

private:
    explicit ExtentsListener(xcb_connection_t *c) : QObject(qGuiApp), m_frameExtents(atom(c, "_NET_FRAME_EXTENTS"))
    {
        qGuiApp->installNativeEventFilter(this);
    }

    struct Waiting
    {
        bool asked = false;
        QPointer<QWidget> window;
        std::function<void(QMargins)> answered;
    };
    xcb_atom_t m_frameExtents;
    std::map<xcb_window_t, Waiting> m_waiting;
};

// Asks the window manager, if it answers such questions, for the frame it
// will draw round |window|; the answer comes as a change of the window's
// _NET_FRAME_EXTENTS.
void requestExtents(xcb_connection_t *c, xcb_window_t window)
{
    const xcb_window_t root = rootOf(c, window);
    if (!root || !windowManagerSupports(c, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return;
    ExtentsListener *listener = ExtentsListener::instance(c);
    xcb_delete_property(c, window, listener->frameExtents());
    listener->asked(window);
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
}

void writeMotifHints(xcb_connection_t *c, xcb_window_t window, const MotifHints &hints)
{
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, motif, motif, 32, sizeof hints / 4, &hints);
}

// The size hints (WM_NORMAL_HINTS): 18 words, of which these matter here.
enum SizeHintsWord { Flags = 0, Width = 3, Height = 4, WidthStep = 9, HeightStep = 10, SizeHintsWords = 18 };
enum : uint32_t { UserSize = 1 << 0, ProgramSize = 1 << 3, ResizeSteps = 1 << 6 };

// Under a display scale or zoom Qt asks the window manager to size a window
// in steps of one form pixel, rounded to whole device pixels: 2 at 150 %,
// and the window manager then cuts a window of 783 device pixels to 782, a
// form pixel less, which the next zoom makes smaller again. Each time Qt
// writes the hints of one of the program's windows, the step goes back to one
// device pixel and the window is given again the size Qt asked for.
class OnePixelSteps : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const xcb_property_notify_event_t *change = newPropertyValue(type, message);
        if (change && change->atom == XCB_ATOM_WM_NORMAL_HINTS)
            stepByOnePixel(change->window);
        return false;
    }

    // |asked|: the size the program last asked for the window, in device
    // pixels, if known; else the one in the hints.
    static void stepByOnePixel(xcb_window_t window, QSize asked = QSize())
    {
        xcb_connection_t *c = connection();
        if (!c)
            return;
        std::vector<uint32_t> hints = property(c, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        if (hints.size() < SizeHintsWords || !(hints[Flags] & ResizeSteps)
            || (hints[WidthStep] <= 1 && hints[HeightStep] <= 1))
            return;
        hints[WidthStep] = hints[HeightStep] = 1;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                            uint32_t(hints.size()), hints.data());
        // A window full screen or maximised has the size the window manager
        // gave it: asked for the size in the hints, it would drop out of
        // full screen.
        const QWidget *widget = QWidget::find(WId(window));
        const bool sizedByManager = widget && (widget->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
        if (!asked.isValid() && hints[Flags] & (UserSize | ProgramSize))
            asked = QSize(int(hints[Width]), int(hints[Height]));
        if (!sizedByManager && asked.width() > 0 && asked.height() > 0) {
            const uint32_t size[] = {uint32_t(asked.width()), uint32_t(asked.height())};
            xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        }
        xcb_flush(c);
    }
};

}  // namespace

void X11Frame::keepOnePixelSizeSteps()
{
    static OnePixelSteps filter;
    static const bool installed = [] {
        if (connection())
            QCoreApplication::instance()->installNativeEventFilter(&filter);
        return true;
    }();
    Q_UNUSED(installed);
}

void X11Frame::withOnePixelSizeSteps(const std::function<void()> &change)
{
    // Set once, at the end of the outermost of changes made within others.
    static int depth = 0;
    xcb_connection_t *c = connection();
    if (!c || depth > 0) {
        change();
        return;
    }
    // The X server is not held meanwhile: a program stopped here (in a
    // debugger, swapped out) would stop every other program on the display
    // with it. The window manager may read Qt's steps first and cut the
    // window to them; the size asked again below, now in steps of one
    // device pixel, is then given in full, and the program hears of the
    // cut and of the size given back as two resizes, never a cut left.
    ++depth;
    change();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        const QWindow *handle = widget->windowHandle();
        // The size Qt asked for, which a window manager that read Qt's
        // steps first cut short.
        if (handle && handle->handle())
            OnePixelSteps::stepByOnePixel(static_cast<xcb_window_t>(widget->winId()),
                                          handle->handle()->geometry().size());
    }
    xcb_flush(c);
    --depth;
}

void X11Frame::allowFullScreen(QWidget *window, bool allowed)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    MotifHints hints = hintsFor(Kind::SizeableWithoutButtons);
    if (allowed)
        hints.functions |= MotifHints::Maximize;
    writeMotifHints(c, static_cast<xcb_window_t>(window->winId()), hints);
    xcb_flush(c);
}

void X11Frame::describe(QWidget *window, Kind kind)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    writeMotifHints(c, id, hintsFor(kind));
    // The desktops that match a window to its menu entry by name rather
    // than by WM_CLASS read one of these.
    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    if (!entry.isEmpty()) {
        setText(c, id, "_GTK_APPLICATION_ID", entry);
        setText(c, id, "_KDE_NET_WM_DESKTOP_FILE", entry);
    }
    // Asked now, while the window is being made, so that the answer is in,
    // or on its way, by the time the window is placed.
    requestExtents(c, id);
    xcb_flush(c);
}

QMargins X11Frame::extents(QWidget *window)
{
    xcb_connection_t *c = connection();
    // A window not made yet has asked nothing: it is not made here, where it
    // would get its native size at whatever zoom holds now.
    const QWindow *handle = window->windowHandle();
    if (!c || !handle || !handle->handle())
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::vector<uint32_t> e = property(c, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (e.size() != 4)
        return {};
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));  // left, right, top, bottom
}

void X11Frame::whenExtentsKnown(QWidget *window, std::function<void(QMargins)> answered)
{
    if (xcb_connection_t *c = connection())
        ExtentsListener::instance(c)->whenAnswered(window, std::move(answered));
}

void X11Frame::coverScreenAgain(QWidget *window)
{
    xcb_connection_t *c = connection();
    const QWindow *handle = window->windowHandle();
    if (!c || !handle || !handle->handle() || QGuiApplication::screens().size() != 1)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c, id);
    if (!root || !windowManagerSupports(c, root, "_NET_WM_FULLSCREEN_MONITORS"))
        return;
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(c, "_NET_WM_FULLSCREEN_MONITORS");
    // Top, bottom, left and right edges on the first (and only) monitor;
    // the message comes from an application.
    request.data.data32[4] = 1;
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(c);
}
