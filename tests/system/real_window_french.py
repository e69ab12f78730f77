"""The real program under the French regional settings, in a real X server:
moves the bridge page's reference slider to its top with the mouse, then
copies the current box's and the Vb box's texts as a person would (click,
Ctrl+A, Ctrl+C) and reads them from the clipboard. 20 V over 5 x 10 kΩ is
0,4 mA, and Vb is 0,7 of 20 V.

Where the slider and the boxes are, and when the page has changed or the
slider has moved, is read from the program itself through the accessibility
bus (program_places.py). Run by real_window_french.sh.
"""
import os
import subprocess
import sys
import time

import program_places as places

BINARY = sys.argv[1]
LOCALE = "fr_FR.UTF-8"
SENTINEL = "(nothing copied yet)"


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout


def wait_for(what, condition, timeout=10.0):
    if not places.pump(timeout, condition):
        raise SystemExit("FAIL: timed out waiting for " + what)


def copied_text(box):
    """What Ctrl+A, Ctrl+C in |box| puts on the clipboard."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=SENTINEL, text=True, check=True)
    wait_for("the clipboard to hold the sentinel", lambda: clipboard() == SENTINEL)
    x, y = places.centre(box)
    xdotool("mousemove", x, y, "click", 1, "key", "ctrl+a", "key", "ctrl+c")
    wait_for("a copy from %r" % box.get_name(), lambda: clipboard() not in ("", SENTINEL))
    return clipboard()


def main():
    launcher = places.start()
    env = {k: v for k, v in os.environ.items() if k not in ("LANG", "LANGUAGE", "LC_NUMERIC")}
    env["LC_ALL"] = LOCALE
    app, program = places.program([BINARY, "--zoom", "100"], env=env)  # the places below are at 100 %
    try:
        found = []
        wait_for("a window titled Veltrano", lambda: found.extend(subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Veltrano$"], capture_output=True,
            text=True).stdout.split()) or found)
        window = found[0]
        # No window manager runs here to activate it: the keyboard focus is
        # given to it directly.
        xdotool("windowfocus", "--sync", window)

        tab = places.wait_for_node(program, "Pont de résistance", "page tab")
        xdotool("key", "--window", window, "ctrl+Tab")
        wait_for("the bridge page", lambda: places.selected(tab))
        slider = places.wait_for_node(program, "Vréf, curseur", "slider")
        wait_for("the reference slider on screen", lambda: places.showing(slider))
        low, high = slider.get_minimum_value(), slider.get_maximum_value()
        start = slider.get_current_value()
        if start != (low + high) / 2:
            raise SystemExit("FAIL: the reference slider starts at %g, not mid-range" % start)

        # The thumb of a slider at mid-range stands at the middle of its
        # track: pressed there, dragged right, then past the right end.
        x, y, w, h = places.rect(slider)
        thumb = (x + w // 2, y + h // 2)
        xdotool("mousemove", *thumb, "mousedown", 1)
        xdotool("mousemove", thumb[0] + w // 4, thumb[1])
        wait_for("the slider to follow the mouse", lambda: slider.get_current_value() > start)
        xdotool("mousemove", x + w + 30, thumb[1])
        wait_for("the slider at its top", lambda: slider.get_current_value() == high)
        xdotool("mouseup", 1)

        current = places.wait_for_node(program, "Courant")
        vb = places.wait_for_node(program, "Vb, valeur")
        texts = copied_text(current), copied_text(vb)
        print("current box: [%s], Vb box: [%s]" % texts)
        if texts != ("0,4 mA", "14 V"):
            raise SystemExit("FAIL: expected [0,4 mA] and [14 V]")
        print("ok: the values copied out of the window carry the French comma")
    finally:
        places.stop(app, launcher)


if __name__ == "__main__":
    main()
