"""What the X checks share: the display they read windows from with Xlib, the
properties and texts of a window, and a list of the checks that failed.
DISPLAY is the checks' own Xvfb (scripts/xvfb-session.sh)."""
import time

from Xlib import X, display

d = display.Display()
root = d.screen().root
failures = []


def atom(name):
    return d.intern_atom(name)


def prop(window, name, kind=X.AnyPropertyType):
    reply = window.get_full_property(atom(name), kind)
    return list(reply.value) if reply is not None else None


def text(window, name):
    reply = window.get_full_property(atom(name), atom("UTF8_STRING"))
    return reply.value.decode() if reply is not None else None


def check(ok, what, seen=None):
    print(("ok   " if ok else "FAIL ") + what + ("" if ok or seen is None else f" (seen: {seen})"), flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(what, condition, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise SystemExit(f"FAIL timed out waiting for {what}")
