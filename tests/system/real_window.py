"""The real program under a real window manager (run by real_window.sh, which
starts Xvfb and the window manager): what the program tells the window
manager about its two windows, where they land, what the dialog does to the
main window, and how the program ends. Input goes through xdotool as a
person's would, at the places the program says its tabs and buttons are
(read through the accessibility bus, program_places.py); the windows are
read with Xlib. Runs inside a session bus (real_window.sh).

    real_window.py BINARY DESKTOP_FILE WINDOW_MANAGER

openbox runs everything; it reads the Motif hints for a title and border
but draws its buttons whatever they say. icewm also takes the buttons from
the hints, so under it the title-bar actions it offers are checked.
"""
import configparser
import os
import subprocess
import sys
import time

import Xlib.error
from Xlib import X, Xatom

from x_windows import check, d, failures, prop, root, text, wait_for

import program_places as places

BINARY, DESKTOP_FILE, WINDOW_MANAGER = sys.argv[1:4]
MAIN_TITLE = "Veltrano"
DIALOG_TITLE = "Modification de la tension de polarisation"
SHADOW_BUTTON = "modifier la tension de polarisation"

# Motif hints: flags (1 functions, 2 decorations), functions (2 resize,
# 4 move, 8 minimise, 16 maximise, 32 close), decorations (2 border,
# 4 resize handles, 8 title, 16 menu, 32 minimise, 64 maximise).
MAIN_HINTS = [0x3, 0x2 | 0x4, 0x2 | 0x4 | 0x8, 0, 0]
DIALOG_HINTS = [0x3, 0x4 | 0x20, 0x2 | 0x8, 0, 0]

def atom_names(window, name):
    return {d.get_atom_name(a) for a in prop(window, name, Xatom.ATOM) or []}


def eventually(condition, timeout=10.0):
    """Whether |condition| comes true within |timeout| seconds."""
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


def managed_window(title_prefix):
    """A window the window manager manages whose title starts with |title_prefix|."""
    for wid in prop(root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []:
        window = d.create_resource_object("window", wid)
        try:
            title = text(window, "_NET_WM_NAME") or ""
        except Exception:  # gone meanwhile
            continue
        if title.startswith(title_prefix) and prop(window, "_NET_FRAME_EXTENTS"):
            return window, title
    return None


def client_rect(window):
    g = window.get_geometry()
    at = window.translate_coords(root, 0, 0)
    return -at.x, -at.y, g.width, g.height


def picture(window):
    g = window.get_geometry()
    return window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def wm_state(window):
    """1 shown, 3 minimised (ICCCM WM_STATE), None when not managed."""
    state = window.get_wm_state()
    return state.state if state is not None else None


def click(at, button=1):
    """A click at a point of the screen."""
    xdotool("mousemove", *at, "click", button)


def tab(program, name):
    """The centre of the page tab |name| on the screen, where the program
    says it drew it."""
    return places.centre(places.wait_for_node(program, name, "page tab"))


def press_shadow_button(program):
    """A click on the bias button, once its page shows it."""
    button = places.wait_for_node(program, SHADOW_BUTTON, "push button")
    wait_for("the bias button on screen", lambda: places.pump(0, lambda: places.showing(button)))
    click(places.centre(button))


def key(chord):
    xdotool("key", chord)


def start():
    # At 100 %, the size the checks of places and hints are written for; the
    # first start's own zoom is checked by zoom_window.
    app, program = places.program([BINARY, "--zoom", "100"])
    window, _ = wait_for("the main window", lambda: managed_window(MAIN_TITLE))
    wait_for("the main window to have the focus",
             lambda: prop(root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW) == [window.id])
    # Where the program puts it once the window manager has told it the
    # frame; checked in the parts that check places.
    eventually(lambda: centred(window), 5.0)
    return app, program, window


def ends_at_once_with_zero(app, how):
    try:
        code = app.wait(timeout=15)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()
        return check(False, how + " ends the program at once", "still running 15 s later")
    return check(code == 0, how + " ends the program with exit code 0", code)


def placement(window):
    """The window's frame (x, y, width, height) and how far its centre is
    from the work area's."""
    area = prop(root, "_NET_WORKAREA")[:4]
    left, right, top, bottom = prop(window, "_NET_FRAME_EXTENTS")
    x, y, w, h = client_rect(window)
    frame = (x - left, y - top, w + left + right, h + top + bottom)
    return frame, (frame[0] + frame[2] / 2 - (area[0] + area[2] / 2), frame[1] + frame[3] / 2 - (area[1] + area[3] / 2))


def centred(window):
    off = placement(window)[1]
    return abs(off[0]) <= 1 and abs(off[1]) <= 1


def check_centred(window, what):
    """The frame centred in the work area, at once or as soon as the program
    has heard the window manager's answer about the frame."""
    frame, off = placement(window)
    check(eventually(lambda: centred(window), 5.0),
          f"{what}: its frame is centred in the work area {prop(root, '_NET_WORKAREA')[:4]}",
          f"frame {frame}, off by {off}")


def settled_picture(window):
    """The window's picture once three looks 50 ms apart agree."""
    looks = [picture(window)]
    while len(looks) < 3 or len(set(looks[-3:])) > 1:
        time.sleep(0.05)
        looks.append(picture(window))
    return looks[-1]


def wait_for_picture(window, what, condition):
    return wait_for(what, lambda: condition(picture(window)))


def main_window_and_wheel():
    """The main window's hints, name and place; the wheel over the tab row of
    the last page; Ctrl+Tab from there ends the program."""
    app, program, main = start()
    check(prop(main, "_MOTIF_WM_HINTS") == MAIN_HINTS,
          "main window: Motif hints ask for title and sizeable border, no button", prop(main, "_MOTIF_WM_HINTS"))
    left, right, top, bottom = prop(main, "_NET_FRAME_EXTENTS")
    check(top > bottom and left > 0, "main window: the window manager drew a title bar and a border",
          (left, right, top, bottom))
    check("_NET_WM_ACTION_RESIZE" in atom_names(main, "_NET_WM_ALLOWED_ACTIONS"), "main window: sizeable")

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_FILE, encoding="utf-8")
    entry_id = os.path.basename(DESKTOP_FILE).removesuffix(".desktop")
    wm_class = main.get_wm_class()
    check(wm_class is not None and wm_class[1] == entry["Desktop Entry"].get("StartupWMClass"),
          "main window: WM_CLASS is the menu entry's StartupWMClass", wm_class)
    for name in ("_GTK_APPLICATION_ID", "_KDE_NET_WM_DESKTOP_FILE"):
        check(text(main, name) == entry_id, f"main window: {name} names the menu entry {entry_id}", text(main, name))
    check_centred(main, "main window")

    # To "Montage complet", the last page before "Quitter".
    first = settled_picture(main)
    for _ in range(4):
        key("ctrl+Tab")
    on_row = tab(program, "Présentation")
    xdotool("mousemove", *on_row)
    wait_for_picture(main, "the page to change", lambda p: p != first)
    last = settled_picture(main)
    for button in (5, 4, 4, 5):  # notches down and up
        click(on_row, button)
    # The next page and back again: had a notch changed the page, this would
    # not come back to the same picture (or the program would be gone).
    key("ctrl+shift+Tab")
    wait_for_picture(main, "Ctrl+Shift+Tab to show the page before", lambda p: p != last or app.poll() is not None)
    key("ctrl+Tab")
    check(eventually(lambda: app.poll() is not None or picture(main) == last) and app.poll() is None,
          "the wheel over the tab row leaves the last page where it is")
    key("ctrl+Tab")
    ends_at_once_with_zero(app, "Ctrl+Tab on the last page (to \"Quitter\")")


def dialog():
    """The bias dialog: its title, owner, modality, border and place; then
    Ctrl+Shift+Tab on the first page ends the program."""
    app, program, main = start()
    on_row = tab(program, "Présentation")
    xdotool("mousemove", *on_row)
    presentation = settled_picture(main)
    key("ctrl+Tab")
    key("ctrl+Tab")
    wait_for_picture(main, "the comparator page", lambda p: p != presentation)
    comparator = settled_picture(main)
    press_shadow_button(program)
    found = wait_for("the bias dialog", lambda: managed_window(DIALOG_TITLE[:20]))
    dlg, title = found
    check(title == DIALOG_TITLE, "dialog: titled exactly \"" + DIALOG_TITLE + "\"", title)
    transient = dlg.get_wm_transient_for()
    check(transient is not None and transient.id == main.id, "dialog: WM_TRANSIENT_FOR is the main window",
          transient.id if transient else None)
    check("_NET_WM_STATE_MODAL" in atom_names(dlg, "_NET_WM_STATE"), "dialog: modal")
    kinds = [d.get_atom_name(a) for a in prop(dlg, "_NET_WM_WINDOW_TYPE", Xatom.ATOM) or []]
    check(kinds[:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"], "dialog: of the dialog type", kinds)
    check(prop(dlg, "_MOTIF_WM_HINTS") == DIALOG_HINTS,
          "dialog: Motif hints ask for title and fixed border, close box only", prop(dlg, "_MOTIF_WM_HINTS"))
    hints = dlg.get_wm_normal_hints()
    check((hints.min_width, hints.min_height) == (hints.max_width, hints.max_height) == (352, 162),
          "dialog: fixed at 352 x 162", (hints.min_width, hints.min_height, hints.max_width, hints.max_height))
    actions = atom_names(dlg, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_CLOSE" in actions and not actions & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                                                 "_NET_WM_ACTION_MAXIMIZE_VERT"},
          "dialog: the window manager offers close, neither resize nor maximise", sorted(actions))
    check_centred(dlg, "dialog")

    # Modal: a click on the main window's first tab changes nothing.
    click(on_row)
    # Minimised as a taskbar would: the main window goes with it.
    xdotool("windowminimize", dlg.id)
    iconic = 3
    gone = eventually(lambda: wm_state(dlg) == iconic)
    check(gone and wm_state(main) == iconic, "dialog minimised: the main window is minimised with it",
          (wm_state(dlg), wm_state(main)))
    xdotool("windowactivate", dlg.id)
    wait_for("both windows back", lambda: wm_state(dlg) == wm_state(main) == 1, 10)
    key("Escape")
    wait_for("the dialog to close", lambda: managed_window(DIALOG_TITLE[:20]) is None)
    wait_for("the main window to have the focus again",
             lambda: prop(root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW) == [main.id])
    xdotool("mousemove", *on_row)
    check(eventually(lambda: picture(main) == comparator),
          "the click on the main window while the dialog was up did nothing")

    key("ctrl+shift+Tab")
    key("ctrl+shift+Tab")
    wait_for_picture(main, "the first page", lambda p: p == presentation)
    key("ctrl+shift+Tab")
    ends_at_once_with_zero(app, "Ctrl+Shift+Tab on the first page (to \"Quitter\")")


def title_bar_actions():
    """The title-bar actions a window manager that follows the hints offers:
    none on the main window but moving and sizing, the close box alone on
    the dialog."""
    app, program, main = start()
    buttons = {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
               "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_SHADE"}
    actions = atom_names(main, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_RESIZE" in actions and not actions & buttons,
          "main window: sizeable, no close, minimise, maximise or shade", sorted(actions))
    check_centred(main, "main window")
    key("ctrl+Tab")
    key("ctrl+Tab")
    press_shadow_button(program)
    dlg, _ = wait_for("the bias dialog", lambda: managed_window(DIALOG_TITLE[:20]))
    actions = atom_names(dlg, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_CLOSE" in actions and not actions & (buttons - {"_NET_WM_ACTION_CLOSE"})
          and "_NET_WM_ACTION_RESIZE" not in actions,
          "dialog: the close box alone, not sizeable", sorted(actions))
    check_centred(dlg, "dialog")
    key("Escape")
    wait_for("the dialog to close", lambda: managed_window(DIALOG_TITLE[:20]) is None)
    for _ in range(3):
        key("ctrl+Tab")
    ends_at_once_with_zero(app, "Ctrl+Tab on the last page (to \"Quitter\")")


def quitter_tab():
    """A click on the "Quitter" tab, the last of the row."""
    app, program, _ = start()
    click(tab(program, "Quitter"))
    ends_at_once_with_zero(app, "a click on the \"Quitter\" tab")


parts = {"openbox": (main_window_and_wheel, dialog, quitter_tab), "icewm": (title_bar_actions,)}
launcher = places.start()
try:
    for part in parts[WINDOW_MANAGER]:
        print(f"-- {part.__doc__.split(':')[0].splitlines()[0]}", flush=True)
        part()
finally:
    launcher.terminate()
    launcher.wait(10)
if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print("all checks passed")
