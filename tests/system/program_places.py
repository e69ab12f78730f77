"""Where the running program says its controls are: read through the
accessibility bus, as a screen reader finds them, so that the checks that
drive the real window with the mouse click where the program drew a control
rather than at pixels written down once.

The caller runs inside a session bus (dbus-run-session); start() brings up
the accessibility bus on it with at-spi-bus-launcher, and program() starts
the binary with its accessibility bridge on and waits for it on the bus.
"""
import os
import subprocess
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def pump(seconds=0.0, until=None):
    """Lets the bus deliver its events until |until| holds or |seconds| pass."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until and until():
            return True
        if time.monotonic() >= deadline:
            return bool(until and until())
        time.sleep(0.02)


def start():
    """The accessibility bus on the session bus; the launcher, to be ended
    by the caller."""
    if not os.access(LAUNCHER, os.X_OK):
        raise SystemExit("FAIL: %s is missing (package at-spi2-core)" % LAUNCHER)
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION)

    def bus_up():
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    if not pump(10, bus_up):
        launcher.kill()
        raise SystemExit("FAIL: at-spi-bus-launcher never took the accessibility bus")
    Atspi.init()
    return launcher


def program(command, name="Veltrano", env=None):
    """Starts |command| with its accessibility bridge on; the process and its
    node on the bus, once there."""
    env = dict(env if env is not None else os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app = subprocess.Popen(command, env=env)
    desktop = Atspi.get_desktop(0)
    found = []

    def listed():
        if app.poll() is not None:
            return True
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_name() == name:
                found.append(child)
                return True
        return False

    if not pump(30, listed):
        app.kill()
        raise SystemExit("FAIL: the program never appeared on the accessibility bus")
    if not found:
        raise SystemExit("FAIL: the program ended (exit %d) before it appeared on the accessibility bus"
                         % app.returncode)
    return app, found[0]


def find(node, name, role=None):
    """The first node under |node| named |name| (any name for None) and of
    |role| (any role for None), or None."""
    if (name is None or node.get_name() == name) and (role is None or node.get_role_name() == role):
        return node
    for i in range(node.get_child_count()):
        hit = find(node.get_child_at_index(i), name, role)
        if hit is not None:
            return hit
    return None


def wait_for_node(root, name, role=None, timeout=10.0):
    found = []
    if not pump(timeout, lambda: found.append(find(root, name, role)) or found[-1] is not None):
        raise SystemExit("FAIL: no node %r (%s) on the bus" % (name, role))
    return found[-1]


def rect(node):
    """The node's rectangle on the screen: x, y, width, height."""
    r = node.get_extents(Atspi.CoordType.SCREEN)
    return r.x, r.y, r.width, r.height


def centre(node):
    x, y, w, h = rect(node)
    return x + w // 2, y + h // 2


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def selected(node):
    return node.get_state_set().contains(Atspi.StateType.SELECTED)


def text(node):
    t = node.get_text_iface()
    return t.get_text(0, t.get_character_count()) if t else None


def stop(app, launcher):
    """Ends the program if it still runs, then the accessibility bus."""
    if app.poll() is None:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
    launcher.terminate()
    launcher.wait(10)
