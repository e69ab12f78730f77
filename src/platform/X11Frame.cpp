#include "X11Frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstring>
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

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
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
    enum : uint32_t { Resize = 1 << 1, Move = 1 << 2, Close = 1 << 5 };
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

}  // namespace

void X11Frame::describe(QWidget *window, Kind kind)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    const MotifHints hints = hintsFor(kind);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, sizeof hints / 4, &hints);
    // The desktops that match a window to its menu entry by name rather
    // than by WM_CLASS read one of these.
    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    if (!entry.isEmpty()) {
        setText(c, id, "_GTK_APPLICATION_ID", entry);
        setText(c, id, "_KDE_NET_WM_DESKTOP_FILE", entry);
    }
    xcb_flush(c);
}

QMargins X11Frame::extents(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = rootOf(c, id);
    if (!root || !windowManagerSupports(c, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return {};

    const xcb_atom_t frameExtents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_delete_property(c, id, frameExtents);
    xcb_client_message_event_t request = {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(c);

    // A window manager answers at once; one that does not leaves the window
    // placed as if it had no frame rather than holding up the program.
    const QDeadlineTimer deadline(200);
    do {
        const std::vector<uint32_t> e = property(c, id, frameExtents, XCB_ATOM_CARDINAL);
        if (e.size() == 4)
            return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));  // left, right, top, bottom
        QThread::usleep(500);
    } while (!deadline.hasExpired());
    return {};
}
