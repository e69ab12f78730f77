"""Another program on the display is never held up by this one: stopped
(SIGSTOP) at many moments while it starts, zooms and goes full screen and
back, the program leaves the X server free, and another client's request
is answered within 100 ms each time. A program that held the server (a
server grab) at such a moment would leave it unanswered until continued.
Run by stopped_program.sh (Xvfb, openbox).

    stopped_program.py BINARY
"""
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

from Xlib import Xatom, display, error

from x_windows import check, d, failures, prop, root, wait_for

BINARY = sys.argv[1]
# Moments after the start, a key or a step: from at once to well past the
# time a step takes here.
MOMENTS_MS = (0, 2, 5, 8, 12, 20, 35, 60, 100, 200)
ANSWER_WITHIN_S = 0.1
# A few connections of another client, opened before the program stops:
# if one request is slow for a reason of the machine's own, another may
# answer; under a server grab none does.
PROBES = [display.Display() for _ in range(3)]


def answered_in_time():
    """True when one of the other client's round trips comes back within
    100 ms while the program is stopped."""
    for probe in PROBES:
        done = threading.Event()

        def round_trip(connection=probe):
            connection.get_input_focus()
            done.set()

        threading.Thread(target=round_trip, daemon=True).start()
        if done.wait(ANSWER_WITHIN_S):
            return True
    return False


def stopped_at(app, moment_ms, what):
    # The pause is the moment chosen to stop the program, not a wait for a state.
    time.sleep(moment_ms / 1000)
    os.kill(app.pid, signal.SIGSTOP)
    try:
        ok = answered_in_time()
    finally:
        os.kill(app.pid, signal.SIGCONT)
    check(ok, f"stopped {moment_ms} ms into {what}: another client answered within 100 ms")
    # A probe left waiting on a held server has its answer by now.
    for probe in PROBES:
        probe.sync()


def main_window():
    for wid in prop(root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []:
        try:
            if prop(d.create_resource_object("window", wid), "_NET_FRAME_EXTENTS"):
                return wid
        except error.BadWindow:  # destroyed meanwhile
            continue
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def run(*arguments, scale=None):
    env = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="veltrano-stopped-"))
    if scale:
        env["QT_SCALE_FACTOR"] = str(scale)
    return subprocess.Popen([BINARY, *arguments], env=env)


def until_active(app):
    wid = wait_for("the main window", main_window)
    wait_for("the main window to have the focus", lambda: prop(root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW) == [wid])
    return wid


for scale in (1, 1.5):  # a whole scale, and one where the size steps are set again
    for moment in MOMENTS_MS:
        app = run("--zoom", "100", scale=scale)
        stopped_at(app, moment, f"the start at scale {scale}")
        wid = until_active(app)
        for keys in ("ctrl+plus", "ctrl+minus", "F11", "ctrl+plus", "Escape"):
            xdotool("key", keys)
            stopped_at(app, moment, f"{keys} at scale {scale}")
        app.terminate()
        app.wait(timeout=15)
        # Its window gone from the window manager's list before the next start.
        wait_for("the window of the program ended to go",
                 lambda: wid not in (prop(root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []), 10)
if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print("all checks passed")
