"""The zoom keys, full screen and the window's place, on the real program
under a real window manager (run by zoom_window.sh, which starts Xvfb at
1280 x 1024 and openbox). Input goes through xdotool; windows are read with
Xlib. Each start gets a settings folder of its own unless a check shares one
on purpose (the zoom kept from one start to the next).

    zoom_window.py BINARY
"""
import math
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, error

from x_windows import check, d, failures, prop, root, text, wait_for

BINARY = sys.argv[1]
MAIN_TITLE = "Veltrano"
DIALOG_TITLE = "Modification de la tension de polarisation"
NOT_SAVED_TITLE = "Zoom non enregistré"
FORM = (796, 522)
DIALOG = (352, 162)
STEPS = (2 / 3, 0.8, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0)
SHADOW_BUTTON = (4 + 494 + 87, 27 + 176 + 15)
# A point on a slider's track away from its thumb, page by page (form
# pixels in the window): the reference voltage of the bridge, the
# comparator's V+, the decoder's input, the converter's Vref.
SLIDER_CLICKS = {1: (4 + 120 + 100, 27 + 66 + 19), 2: (4 + 92 + 130, 27 + 250 + 19),
                 3: (4 + 170 + 22, 27 + 152 + 50), 4: (4 + 12 + 22, 27 + 150 + 50)}

def managed_window(title_prefix):
    for wid in prop(root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []:
        window = d.create_resource_object("window", wid)
        try:
            title = text(window, "_NET_WM_NAME") or ""
        except Exception:
            continue
        if title.startswith(title_prefix) and prop(window, "_NET_FRAME_EXTENTS"):
            return window
    return None


def client_rect(window):
    g = window.get_geometry()
    at = window.translate_coords(root, 0, 0)
    return -at.x, -at.y, g.width, g.height


def reaches(window, what, condition, timeout=10.0):
    """Waits until the client rectangle meets |condition|; a check that fails
    with the last rectangle seen when it never does."""
    seen = [None]

    def met():
        seen[0] = client_rect(window)
        return condition(seen[0])

    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if met():
            return check(True, what)
        time.sleep(0.02)
    return check(False, what, seen[0])


def reaches_zoom(window, step, what, base=1):
    return reaches(window, what, lambda rect: zoom_of(rect, base) == step)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def key(chord):
    xdotool("key", chord)


def scaled(size, ratio):
    return tuple(math.ceil(v * ratio - 1e-6) for v in size)


def factor(percent):
    """A step in percent as the program applies it: 67 % is two thirds."""
    return 2 / 3 if percent == 67 else percent / 100


def zoom_of(rect, base):
    """The step whose size the client rectangle has (to the device pixel Qt
    rounds to), else None."""
    for step in STEPS:
        w, h = (v * base * step for v in FORM)
        if abs(rect[2] - w) < 1 and abs(rect[3] - h) < 1:
            return step
    return None


def start(config, *arguments, scale=None, user=None):
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    env.pop("QT_SCALE_FACTOR", None)
    if scale:
        env["QT_SCALE_FACTOR"] = str(scale)
    command = [BINARY, *arguments]
    if user:
        env["HOME"] = config
        command = as_user(user, command)
    app = subprocess.Popen(command, env=env)
    window = wait_for("the main window", lambda: managed_window(MAIN_TITLE))
    wait_for("the main window to have the focus", lambda: prop(root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW) == [window.id])
    return app, window


def stop(app):
    app.terminate()
    app.wait(timeout=15)


def check_in_work_area(window, what):
    """The window, frame included, comes to lie in the work area (it may be
    on its way there when asked)."""
    ax, ay, aw, ah = prop(root, "_NET_WORKAREA")[:4]

    def inside(rect):
        left, right, top, bottom = prop(window, "_NET_FRAME_EXTENTS")
        x, y, w, h = rect
        return x - left >= ax and y - top >= ay and x + w + right <= ax + aw and y + h + bottom <= ay + ah

    reaches(window, f"{what}: the window, frame included, lies in the work area {(ax, ay, aw, ah)}", inside)


def fresh():
    return tempfile.mkdtemp(prefix="veltrano-zoom-", dir=os.environ.get("XDG_CONFIG_HOME"))


def scale_two():
    """At display scale 2 the window at 100 % (1592 x 1044) is larger than
    the screen: it comes up at the largest step that fits, inside the work
    area, never under one device pixel per form pixel."""
    app, main = start(fresh(), "--zoom", "100", scale=2)
    # 80 %: 1274 x 835 device pixels, the largest step that fits 1280 x 1024
    # with openbox's frame; a window cut to the size steps Qt asks for would be 834 high.
    reaches_zoom(main, 0.8, "scale 2: drawn at 80 %, the largest step that fits", base=2)
    reaches(main, "scale 2: 1274 x 835 device pixels, none cut", lambda rect: rect[2:] == (1274, 835))
    check_in_work_area(main, "scale 2")
    # Ctrl+Plus refused, then Ctrl+Minus: 67 %, one step under 80 % (had
    # Ctrl+Plus gone through, Ctrl+Minus would give 80 % again).
    key("ctrl+plus")
    key("ctrl+minus")
    reaches_zoom(main, 2 / 3, "scale 2: Ctrl+Plus does not take it off the screen", base=2)
    stop(app)


def every_zoom():
    """Ctrl+Plus step by step up to the largest step that fits, then back
    with Ctrl+Minus to 100 %, under which scale 1 does not go: at each the
    window has the step's size and lies in the work area."""
    app, main = start(fresh(), "--zoom", "100")
    reaches_zoom(main, 1.0, "starts at 100 %")
    for step in (1.25, 1.5):
        key("ctrl+plus")
        reaches_zoom(main, step, f"Ctrl+Plus: {round(step * 100)} %")
        check_in_work_area(main, f"at {round(step * 100)} %")
    # 175 % does not fit: Ctrl+Plus is refused, so Ctrl+Minus then gives 125 %.
    key("ctrl+plus")
    key("ctrl+minus")
    reaches_zoom(main, 1.25, "Ctrl+Plus stops at 150 %, where the next would not fit; Ctrl+Minus: 125 %")
    check_in_work_area(main, "at 125 %")
    key("ctrl+minus")
    reaches_zoom(main, 1.0, "Ctrl+Minus: 100 %")
    check_in_work_area(main, "at 100 %")
    # Under 100 % a form pixel would be less than a device pixel: refused,
    # so Ctrl+= then gives 125 %.
    key("ctrl+minus")
    key("ctrl+equal")
    reaches_zoom(main, 1.25, "Ctrl+Minus stops at 100 %; Ctrl+= zooms in as Ctrl+Plus")
    key("ctrl+0")
    reaches_zoom(main, 1.0, "Ctrl+0: back to 100 %")
    key("ctrl+KP_Add")
    reaches_zoom(main, 1.25, "Ctrl and the keypad's + zoom in")
    key("ctrl+KP_Subtract")
    reaches_zoom(main, 1.0, "Ctrl and the keypad's - zoom out")
    stop(app)


def remembered():
    """The zoom chosen is the next start's; the command line overrides it."""
    config = fresh()
    app, main = start(config, "--zoom", "100")  # a zoom on the command line is not remembered
    key("ctrl+plus")
    key("ctrl+plus")
    wait_for("150 %", lambda: zoom_of(client_rect(main), 1) == 1.5, 10)
    stop(app)
    app, main = start(config)
    reaches_zoom(main, 1.5, "the next start is at 150 %")
    stop(app)
    app, main = start(config, "--zoom", "125")
    reaches_zoom(main, 1.25, "--zoom 125 starts at 125 %")
    stop(app)


def is_full_screen(window):
    return "_NET_WM_STATE_FULLSCREEN" in {d.get_atom_name(a) for a in prop(window, "_NET_WM_STATE", Xatom.ATOM) or []}


def lesson_rows(window, zoom, base=1):
    """In full screen: how many colours the row just above the lesson
    (centred at |zoom|) holds, and how many its tab row holds."""
    g = root.get_geometry()
    top = (g.height - scaled(FORM, zoom * base)[1]) // 2
    try:
        image = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
    except error.BadMatch:  # not yet as large as the screen
        return 0, 0
    stride = len(image) // g.height

    def colours(y):
        row = image[y * stride:y * stride + g.width * 4]
        return len(set(row[i:i + 4] for i in range(0, len(row), 4)))

    return colours(top - 2), colours(top + 2 + round(14 * zoom * base))


def lesson_drawn_at(window, zoom, what, base=1):
    """Waits until the full-screen window shows the lesson centred at |zoom|:
    nothing drawn above it, its tab row where the zoom puts it."""
    deadline = time.monotonic() + 5
    above, tabs = lesson_rows(window, zoom, base)
    while (above != 1 or tabs <= 2) and time.monotonic() < deadline:
        time.sleep(0.1)
        above, tabs = lesson_rows(window, zoom, base)
    check(above == 1 and tabs > 2, what, (above, tabs))


def steady_rect(window):
    """The client rectangle once it has stopped changing for half a second
    (the window is placed again when the window manager tells its frame)."""
    seen, since = client_rect(window), time.monotonic()
    deadline = since + 10
    while time.monotonic() < deadline and time.monotonic() - since < 0.5:
        time.sleep(0.05)
        now = client_rect(window)
        if now != seen:
            seen, since = now, time.monotonic()
    return seen


def full_screen_round_trips():
    """F11 and back, twice, at every step that fits the screen, at scales 1
    and 2: the window comes back to its place and size, its frame inside
    the work area; nothing drifts from one round trip to the next."""
    g = root.get_geometry()
    for scale, zooms in ((1, (100, 125, 150)), (2, (67, 80))):
        for zoom in zooms:
            app, main = start(fresh(), "--zoom", str(zoom), scale=scale)
            # At the step asked, or a smaller one where a window manager's
            # panel leaves too little room for it.
            reaches(main, f"scale {scale}: starts at {zoom} % or the largest step under it that fits",
                    lambda rect: (zoom_of(rect, scale) or 9) <= zoom / 100 + 1e-6)
            check_in_work_area(main, f"scale {scale}, {zoom} %: before full screen")
            before = steady_rect(main)
            for trip in (1, 2):
                what = f"scale {scale}, {zoom} %, round trip {trip}"
                key("F11")
                wait_for(f"{what}: full screen", lambda: is_full_screen(main), 10)
                reaches(main, f"{what}: the window covers the screen", lambda rect: rect == (0, 0, g.width, g.height))
                key("F11")
                wait_for(f"{what}: out of full screen", lambda: not is_full_screen(main), 10)
                reaches(main, f"{what}: back to its place and size {before}", lambda rect: rect == before)
                check_in_work_area(main, what)
            stop(app)


def zoom_keys_in_full_screen():
    """In full screen the zoom keys change the lesson's size inside the full
    screen, never out of it nor beyond the screen, at scales 1 and 2; back
    from it, the window is at the zoom it had."""
    g = root.get_geometry()
    # The zoom the window starts at, the largest step that fits 1280 x 1024
    # in full screen, and the one under it.
    for scale, windowed, largest, smaller in ((1, 125, 150, 125), (2, 67, 80, 67)):
        what = f"scale {scale}"
        app, main = start(fresh(), "--zoom", str(windowed), scale=scale)
        reaches_zoom(main, factor(windowed), f"{what}: starts at {windowed} %", base=scale)
        before = steady_rect(main)
        key("F11")
        wait_for("full screen", lambda: is_full_screen(main), 10)
        lesson_drawn_at(main, factor(largest), f"{what}, F11: the lesson at {largest} %, the largest step that fits",
                        base=scale)
        key("ctrl+minus")
        lesson_drawn_at(main, factor(smaller), f"{what}, Ctrl+Minus in full screen: the lesson at {smaller} %",
                        base=scale)
        check(is_full_screen(main) and client_rect(main) == (0, 0, g.width, g.height),
              f"{what}, Ctrl+Minus in full screen: still full screen, the whole screen", client_rect(main))
        for _ in range(3):  # the largest step, then refused: the next would not fit
            key("ctrl+plus")
        lesson_drawn_at(main, factor(largest),
                        f"{what}, Ctrl+Plus in full screen: up to {largest} %, never beyond the screen", base=scale)
        check(is_full_screen(main) and client_rect(main) == (0, 0, g.width, g.height),
              f"{what}, Ctrl+Plus in full screen: still full screen, the whole screen", client_rect(main))
        key("ctrl+0")  # 100 % does not fit at scale 2: the lesson stays as it is
        lesson_drawn_at(main, factor(100 if scale == 1 else largest),
                        f"{what}, Ctrl+0 in full screen: 100 %, or as it was where 100 % does not fit", base=scale)
        check(is_full_screen(main) and client_rect(main) == (0, 0, g.width, g.height),
              f"{what}, Ctrl+0 in full screen: still full screen, the whole screen", client_rect(main))
        key("Escape")
        wait_for("out of full screen", lambda: not is_full_screen(main), 10)
        reaches(main, f"{what}, Esc: back at {windowed} %, where it stood {before}", lambda rect: rect == before)
        check_in_work_area(main, f"{what}, after the zoom keys in full screen")
        stop(app)


def screen_mode(width, height):
    """Switches the screen to |width| x |height| through RandR, as plugging
    in a projector does, the mode added first where the server lacks it
    (Xvfb has only the size it started at, the largest it can show)."""
    import shutil
    if not shutil.which("xrandr"):
        raise SystemExit("FAIL xrandr is not installed (x11-xserver-utils, scripts/install-deps)")
    listing = subprocess.run(["xrandr"], check=True, capture_output=True, text=True).stdout
    output = next(line.split()[0] for line in listing.splitlines() if " connected" in line)
    name = f"{width}x{height}"
    if not any(line.split()[0] == name for line in listing.splitlines() if line.startswith("   ")):
        subprocess.run(["xrandr", "--newmode", name, "0", str(width), "0", "0", "0", str(height), "0", "0", "0"],
                       check=True)
        subprocess.run(["xrandr", "--addmode", output, name], check=True)
    subprocess.run(["xrandr", "--output", output, "--mode", name], check=True)
    wait_for(f"the screen at {name}", lambda: root.get_geometry().width == width
             and root.get_geometry().height == height, 10)


def screen_resized():
    """A screen that changes its size (a projector plugged in, then taken
    away) is followed: in full screen the window covers the new screen, the
    lesson at the largest step that fits it; a window keeps inside the work
    area at a step that fits, and comes back to its zoom when there is room."""
    g = root.get_geometry()
    large = (g.width, g.height)
    if large != (1920, 1200):
        raise SystemExit(f"FAIL screen_resized starts on 1920 x 1200 (XVFB_SCREEN), not {g.width} x {g.height}")
    app, main = start(fresh(), "--zoom", "150")
    reaches_zoom(main, 1.5, "1920 x 1200: starts at 150 %")
    check_in_work_area(main, "1920 x 1200 at 150 %")
    before = steady_rect(main)
    key("F11")
    wait_for("full screen", lambda: is_full_screen(main), 10)
    lesson_drawn_at(main, 2.0, "1920 x 1200, full screen: the lesson at 200 %")
    for size, step in (((1024, 768), 1.25), (large, 2.0)):
        screen_mode(*size)
        what = f"full screen, the screen now {size[0]} x {size[1]}"
        reaches(main, f"{what}: the window covers it", lambda rect: rect == (0, 0, *size))
        check(is_full_screen(main), f"{what}: still full screen")
        lesson_drawn_at(main, step, f"{what}: the lesson at {round(step * 100)} %, the largest step that fits")
    key("Escape")
    wait_for("out of full screen", lambda: not is_full_screen(main), 10)
    reaches(main, f"Esc: back at 150 %, where it stood {before}", lambda rect: rect == before)
    screen_mode(1024, 768)
    # 125 %, 995 x 653, fits 1024 x 768 with openbox's frame; 150 % does not.
    reaches_zoom(main, 1.25, "windowed, the screen now 1024 x 768: the largest step that fits, 125 %")
    check_in_work_area(main, "windowed on 1024 x 768")
    screen_mode(*large)
    reaches_zoom(main, 1.5, "windowed, the screen back at 1920 x 1200: the zoom asked, 150 %")
    check_in_work_area(main, "windowed, back on 1920 x 1200")
    stop(app)


# The step the first start chooses, by screen (openbox's frame, no panel).
FIRST_START = {(1024, 768): 1.0, (1280, 1024): 1.5, (1366, 768): 1.25, (1920, 1080): 1.75}


def first_start():
    """With no zoom saved, the first start picks the largest step at which
    the window leaves a margin of the work area round it; the user's choice
    is then remembered as before."""
    g = root.get_geometry()
    expected = FIRST_START.get((g.width, g.height))
    if expected is None:
        raise SystemExit(f"FAIL no first-start step known for a screen of {g.width} x {g.height}")
    config = fresh()
    app, main = start(config)
    reaches_zoom(main, expected, f"{g.width} x {g.height}: the first start at {round(expected * 100)} %")
    check_in_work_area(main, f"{g.width} x {g.height}: the first start")
    stop(app)
    app, main = start(config)
    reaches_zoom(main, expected, f"{g.width} x {g.height}: the next start as the first, nothing chosen")
    if expected > 1:
        key("ctrl+minus")
        wait_for("a step less", lambda: zoom_of(client_rect(main), 1) not in (None, expected), 10)
        chosen = zoom_of(client_rect(main), 1)
        stop(app)
        app, main = start(config)
        reaches_zoom(main, chosen, f"{g.width} x {g.height}: the step chosen is the next start's")
    stop(app)


def page_menu():
    """A right click on the page's background opens the zoom menu: its
    entries zoom in and go full screen, with the mouse alone."""
    app, main = start(fresh(), "--zoom", "100")
    reaches_zoom(main, 1.0, "starts at 100 %")
    # A blank spot of the presentation page, below its texts.
    xdotool("mousemove", "--window", main.id, 400, 500, "click", 3)
    wait_for("the page's menu", lambda: [w for w in root.query_tree().children
                                          if w.get_attributes().map_state == X.IsViewable
                                          and w.get_attributes().override_redirect], 10)
    key("Down")  # "Zoom avant", the first entry
    key("Return")
    reaches_zoom(main, 1.25, "the menu's first entry zooms in")
    xdotool("mousemove", "--window", main.id, 400, 500, "click", 3)
    for _ in range(4):  # "Plein écran", after the separator
        key("Down")
    key("Return")
    wait_for("the menu's last entry: full screen", lambda: is_full_screen(main), 10)
    stop(app)


FORMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "forms")
PAGE_AT = (4, 27)  # the page's area within the lesson, in form pixels
NEEDED = ("TVrTrackBar", "TVrStrEdit", "TVrNumEdit")


def page_controls(ui):
    """The sliders and value boxes of a page's form description, in form
    pixels within the lesson."""
    import xml.etree.ElementTree as ET

    found = []

    def walk(widget, x, y):
        rect = widget.find("./property[@name='geometry']/rect")
        if rect is not None:
            x += int(rect.find("x").text)
            y += int(rect.find("y").text)
            if widget.get("class") in NEEDED:
                found.append((widget.get("name"), (x, y, int(rect.find("width").text), int(rect.find("height").text))))
        for child in widget.findall("./widget"):
            walk(child, x, y)

    walk(ET.parse(os.path.join(FORMS, ui)).getroot().find("widget"), *PAGE_AT)
    return found


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def graph_beside():
    """The graph window opens where it hides none of the converter page's
    sliders and value boxes, at 100 %, at 150 % (no room beside the window
    for it: over the page, made smaller) and in full screen."""
    graph_placed(((100, False), (150, False), (125, True)))


def graph_placed(cases):
    controls = page_controls("UnitePrincipal_Fin.ui")
    check(len(controls) >= 3, "the converter page's sliders and value boxes read from its form", controls)
    g = root.get_geometry()
    for zoom, full in cases:
        what = "full screen" if full else f"{zoom} %"
        app, main = start(fresh(), "--zoom", str(zoom))
        if full:
            key("F11")
            wait_for("full screen", lambda: is_full_screen(main), 10)
            reaches(main, "full screen: the whole screen", lambda rect: rect == (0, 0, g.width, g.height))
            ratio = 1.5  # the largest step that fits 1280 x 1024
            x0, y0 = (g.width - scaled(FORM, ratio)[0]) // 2, (g.height - scaled(FORM, ratio)[1]) // 2
        else:
            ratio = zoom / 100
            reaches_zoom(main, ratio, f"starts at {zoom} %")
            x0, y0 = client_rect(main)[:2]
        for _ in range(4):  # to the complete converter
            key("ctrl+Tab")
        key("ctrl+g")
        graph = wait_for(f"{what}: the graph window", lambda: managed_window("Graphe N(U)"), 10)
        wait_for(f"{what}: the graph window shown", lambda: graph.get_attributes().map_state == X.IsViewable, 10)
        left, right, top, bottom = prop(graph, "_NET_FRAME_EXTENTS")

        def framed_of(rect):
            x, y, w, h = rect
            return x - left, y - top, w + left + right, h + top + bottom

        def hidden(rect):
            return [name for name, (cx, cy, cw, ch) in controls
                    if overlaps(framed_of(rect), (x0 + math.floor(cx * ratio), y0 + math.floor(cy * ratio),
                                                  math.ceil(cw * ratio), math.ceil(ch * ratio)))]

        # Where the window manager has put it once it stays there: a place
        # it passes through on the way proves nothing.
        placed = steady_rect(graph)
        check(not hidden(placed), f"{what}: the graph window hides none of the sliders and value boxes",
              f"{placed} hides {hidden(placed)}")
        framed = framed_of(placed)
        ax, ay, aw, ah = prop(root, "_NET_WORKAREA")[:4]
        check(framed[0] >= ax and framed[1] >= ay and framed[0] + framed[2] <= ax + aw
              and framed[1] + framed[3] <= ay + ah, f"{what}: the graph window inside the work area", framed)
        stop(app)


def full_screen():
    """F11 shows the lesson on the whole screen at the largest step that fits,
    centred; F11 and Esc come back to the window as it was."""
    app, main = start(fresh(), "--zoom", "125")
    reaches_zoom(main, 1.25, "starts at 125 %")
    before = client_rect(main)
    g = root.get_geometry()
    for leave in ("F11", "Escape"):
        key("F11")
        wait_for("full screen", lambda: "_NET_WM_STATE_FULLSCREEN" in {d.get_atom_name(a) for a in prop(main, "_NET_WM_STATE", Xatom.ATOM) or []}, 10)
        reaches(main, "F11: the window covers the screen", lambda rect: rect == (0, 0, g.width, g.height))
        # The lesson at 150 % (1194 x 783) in the middle: the rows above it
        # are one colour, its tab row is not.
        top = (g.height - scaled(FORM, 1.5)[1]) // 2
        def rows():
            image = main.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
            stride = len(image) // g.height

            def colours(y):
                row = image[y * stride:y * stride + g.width * 4]
                return len(set(row[i:i + 4] for i in range(0, len(row), 4)))

            return colours(top - 2), colours(top + 2 + 14 * 3 // 2)

        # Once painted at its new size: the rows above the lesson are one
        # colour, its tab row is not.
        deadline = time.monotonic() + 5
        above, tabs = rows()
        while (above != 1 or tabs <= 2) and time.monotonic() < deadline:
            time.sleep(0.1)
            above, tabs = rows()
        check(above == 1, "F11: nothing drawn above the lesson", above)
        check(tabs > 2, "F11: the lesson's tab row centred", tabs)
        key(leave)
        reaches(main, f"{leave}: back to the window at 125 %", lambda rect: rect[2:] == before[2:])
        check_in_work_area(main, f"after {leave}")
    stop(app)


def mouse_and_keys():
    """At 150 % the keys and the mouse work as at 100 %: Ctrl+Tab to the
    comparator page, a click where the bias button is drawn opens the dialog,
    Esc closes it, Ctrl+Tab to the last tab ("Quitter") ends the program."""
    app, main = start(fresh(), "--zoom=150")
    ratio = 1.5
    at = lambda p: (round(p[0] * ratio), round(p[1] * ratio))
    reaches_zoom(main, 1.5, "starts at 150 %")
    key("ctrl+Tab")  # to the comparator page
    key("ctrl+Tab")
    xdotool("mousemove", "--window", main.id, *at(SHADOW_BUTTON), "click", 1)
    dlg = wait_for("the bias dialog", lambda: managed_window(DIALOG_TITLE[:20]), 10)
    hints = dlg.get_wm_normal_hints()
    check((hints.min_width, hints.min_height) == (hints.max_width, hints.max_height) == scaled(DIALOG, ratio),
          "the dialog is fixed at 150 % of its size", (hints.min_width, hints.min_height, hints.max_width, hints.max_height))
    reaches(dlg, "the dialog is drawn at 150 %", lambda rect: rect[2:] == scaled(DIALOG, ratio))
    check_in_work_area(dlg, "the dialog at 150 %")
    key("Escape")
    wait_for("Esc to close the dialog", lambda: managed_window(DIALOG_TITLE[:20]) is None, 10)
    for _ in range(3):  # from the comparator page to "Quitter"
        key("ctrl+Tab")
    try:
        code = app.wait(timeout=15)
    except subprocess.TimeoutExpired:
        app.kill()
        code = None
    check(code == 0, "Ctrl+Tab to \"Quitter\" ends the program with status 0", code)


def settled(window, width, height):
    """The client's pixels on the X server once two grabs a little apart
    agree (the program has drawn and flushed what the last key asked)."""
    grab = lambda: window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    before = grab()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        time.sleep(0.25)
        now = grab()
        if now == before:
            return now
        before = now
    return before


MAGENTA = b"\xff\x00\xff"  # as the server stores 0xFF00FF: blue, green, red


def cover_and_uncover(window, width, height):
    """Maps a magenta window over the client and takes it away: the server
    asks the program to draw the whole client again, and whatever it does
    not draw stays magenta. Returns how many of the client's pixels the
    cover hid."""
    at = window.translate_coords(root, 0, 0)
    cover = root.create_window(-at.x, -at.y, width, height, 0, X.CopyFromParent, X.InputOutput, X.CopyFromParent,
                               background_pixel=0xFF00FF, override_redirect=True)
    cover.map()
    d.sync()
    # Read from the screen: the client's own contents under a window above it
    # are the server's to make up. The cover is up once it hides the whole
    # client; a server that never shows it fails the caller's check.
    hidden = 0
    deadline = time.monotonic() + 5
    while hidden < width * height and time.monotonic() < deadline:
        hidden = magenta_pixels(root.get_image(-at.x, -at.y, width, height, X.ZPixmap, 0xFFFFFFFF).data)
    cover.destroy()
    d.sync()
    return hidden


def magenta_pixels(image):
    return sum(1 for i in range(0, len(image), 4) if image[i:i + 3] == MAGENTA)


def differences(first, second, width):
    """How many pixels differ, and where the first few are."""
    if first == second:
        return 0, []
    where = []
    count = 0
    for i in range(0, min(len(first), len(second)), 4):
        if first[i:i + 3] != second[i:i + 3]:
            count += 1
            if len(where) < 5:
                where.append((i // 4 % width, i // 4 // width))
    return count, where


def save_pair(shown, drawn, width, height, name):
    """The two grabs side by side, a PPM picture in the working folder."""
    folder = os.environ.get("VELTRANO_ZOOM_PICTURES", os.getcwd())
    path = os.path.join(folder, name + ".ppm")
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (2 * width, height))
        for y in range(height):
            for image in (shown, drawn):
                row = image[y * width * 4:(y + 1) * width * 4]
                out.write(bytes(b for i in range(0, len(row), 4) for b in (row[i + 2], row[i + 1], row[i])))
    print(f"     the screen before and after: {path}", flush=True)


def redrawn_as_shown(window, what, name):
    """The client as the screen shows it now, against the same client drawn
    again after a whole exposure. The size is read once the window has
    stopped changing it: a grab larger than the window fails."""
    width, height = steady_rect(window)[2:]
    shown = settled(window, width, height)
    hidden = cover_and_uncover(window, width, height)
    # Unless the cover hid the whole client, a redraw could not be seen.
    if not check(hidden == width * height, f"{what}: the magenta cover hid the whole client",
                 f"{hidden} of {width * height} pixels"):
        return
    # Under load the program may answer the exposure late: a grab that still
    # holds magenta is taken again for a while.
    deadline = time.monotonic() + 5
    drawn = settled(window, width, height)
    while magenta_pixels(drawn) and time.monotonic() < deadline:
        drawn = settled(window, width, height)
    count, where = differences(shown, drawn, width)
    if not check(count == 0, f"{what}: the screen showed what a whole repaint draws", f"{count} pixels differ, at {where}"):
        save_pair(shown, drawn, width, height, name)
    magenta = magenta_pixels(drawn)
    check(magenta == 0, f"{what}: the whole client drawn again once exposed", f"{magenta} pixels left magenta")


def shown_as_painted():
    """On the real X server, at 100 % and at zooms that are not whole
    (125 % and 150 % at scale 1, 80 % and 100 % at scale 1.5: 1.2 to 1.5
    device pixels per form pixel), every page after a page change and a click
    on a slider's track, and the bias dialog, show what the program then
    draws when the whole window is exposed: no stale or unflushed pixel, and
    nothing of the window left out."""
    for scale, zoom in ((1, 100), (1, 125), (1, 150), (1.5, 80), (1.5, 100)):
        app, main = start(fresh(), "--zoom", str(zoom), scale=scale)
        ratio = scale * zoom / 100
        at = lambda p: (round(p[0] * ratio), round(p[1] * ratio))
        reaches_zoom(main, zoom / 100, f"scale {scale}: drawn at {zoom} %, {ratio} device pixels per form pixel",
                     base=scale)
        for page in range(5):  # every page but "Quitter"
            if page:
                key("ctrl+Tab")
            if page in SLIDER_CLICKS:  # a click on the track: the thumb comes, the values follow
                xdotool("mousemove", "--window", main.id, *at(SLIDER_CLICKS[page]), "click", 1)
            redrawn_as_shown(main, f"scale {scale}, {zoom} %, page {page}", f"shown-as-painted-{scale}-{zoom}-{page}")
        key("ctrl+shift+Tab")  # back to the comparator page, whose button opens the dialog
        key("ctrl+shift+Tab")
        xdotool("mousemove", "--window", main.id, *at(SHADOW_BUTTON), "click", 1)
        dialog = wait_for("the bias dialog", lambda: managed_window(DIALOG_TITLE[:20]), 10)
        reaches(dialog, f"scale {scale}, {zoom} %: the dialog at its size (to the device pixel Qt rounds to)",
                lambda rect: all(abs(side - form * ratio) < 1 for side, form in zip(rect[2:], DIALOG)))
        redrawn_as_shown(dialog, f"scale {scale}, {zoom} %, the dialog", f"shown-as-painted-{scale}-{zoom}-dialog")
        key("Escape")
        stop(app)

def as_user(user, command):
    """|command| run as |user| (a name from the password file)."""
    return ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups", *command]


def unprivileged():
    """The user the program runs as for the faults that rest on permissions:
    root ignores them, so root's checks run the program as nobody."""
    import pwd
    return pwd.getpwnam("nobody") if os.geteuid() == 0 else pwd.getpwuid(os.geteuid())


def fault_fails(user, what, *command):
    """Makes sure, as |user|, that |command| fails: else the fault was not set
    up and the check stops loudly."""
    done = subprocess.run(as_user(user, list(command)) if os.geteuid() == 0 else list(command),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode == 0:
        raise SystemExit(f"FAIL the fault could not be set up: {what}")


def foreign_lock(folder, user):
    with open(os.path.join(folder, "veltrano.conf.lock"), "w") as lock:
        lock.write("4242\nveltrano\nsalle-b12-poste3\n")  # another machine, which holds it now
    os.chown(folder, user.pw_uid, user.pw_gid)
    os.chown(os.path.join(folder, "veltrano.conf.lock"), user.pw_uid, user.pw_gid)


def stale_lock_kept(folder, user):
    """A lock two hours old in a sticky folder, owned by another: not removable."""
    lock = os.path.join(folder, "veltrano.conf.lock")
    with open(lock, "w") as out:
        out.write("4242\nveltrano\nsalle-b12-poste3\n")
    old = time.time() - 7200
    os.utime(lock, (old, old))
    os.chmod(folder, 0o1777)
    fault_fails(user, "the stale lock can be removed", "rm", "-f", lock)


def folder_as_lock(folder, user):
    os.mkdir(os.path.join(folder, "veltrano.conf.lock"))
    os.chown(folder, user.pw_uid, user.pw_gid)


def read_only_folder(folder, user):
    os.chmod(folder, 0o555)
    fault_fails(user, "the settings folder can be written", "touch", os.path.join(folder, "probe"))


def settings_faults():
    """A settings lock or folder that stops the zoom from being saved never
    holds the zoom keys up: a fresh lock of another machine, a stale lock
    that cannot be removed, a folder in the lock file's place, a settings
    folder that cannot be written. The keys answer at once; a zoom that
    cannot be saved is told once; the other machine's lock, once let go, lets
    the zoom be saved."""
    user = unprivileged()
    for fault, told in ((foreign_lock, False), (stale_lock_kept, True), (folder_as_lock, True),
                        (read_only_folder, True)):
        config = tempfile.mkdtemp(prefix="veltrano-settings-")
        os.chmod(config, 0o755)
        folder = os.path.join(config, "veltrano")
        os.mkdir(folder)
        conf = os.path.join(folder, "veltrano.conf")
        with open(conf, "w") as out:
            out.write("[General]\nzoom=100\n")
        os.chown(config, user.pw_uid, user.pw_gid)
        os.chown(conf, user.pw_uid, user.pw_gid)
        fault(folder, user)
        name = fault.__name__
        app, main = start(config, user=user)
        reaches_zoom(main, 1.0, f"{name}: starts at the zoom saved, 100 %", )
        # Well under the 30 s a fresh lock used to hold each key.
        key("ctrl+plus")
        reaches(main, f"{name}: Ctrl+Plus answers at once", lambda rect: zoom_of(rect, 1) == 1.25, timeout=3)
        key("ctrl+plus")
        reaches(main, f"{name}: the next Ctrl+Plus too", lambda rect: zoom_of(rect, 1) == 1.5, timeout=3)
        saved = lambda: "zoom=150" in open(conf).read()
        if told:
            wait_for(f"{name}: the notice that the zoom was not saved", lambda: managed_window(NOT_SAVED_TITLE), 10)
            notices = [w for w in prop(root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []
                       if (text(d.create_resource_object("window", w), "_NET_WM_NAME") or "") == NOT_SAVED_TITLE]
            check(len(notices) == 1, f"{name}: told once, for two zooms not saved", len(notices))
            check(prop(root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW) == [main.id],
                  f"{name}: the lesson keeps the keys while the notice shows")
            check(not saved(), f"{name}: nothing written")
        else:
            check(not saved(), f"{name}: nothing written while the other machine holds the lock")
            os.remove(os.path.join(folder, "veltrano.conf.lock"))
            check(wait_for(f"{name}: the zoom saved once the lock is let go", saved, 10), f"{name}: saved once let go")
            check(managed_window(NOT_SAVED_TITLE) is None, f"{name}: no notice for a lock let go in time")
        stop(app)
        os.chmod(folder, 0o755)
        subprocess.run(["rm", "-rf", config], check=True)


PARTS = (scale_two, every_zoom, remembered, full_screen, full_screen_round_trips, zoom_keys_in_full_screen,
         first_start, page_menu, graph_beside, shown_as_painted, mouse_and_keys, settings_faults)
# Run only when named, on a screen started at 1920 x 1200 (ctest screen_resized).
PARTS += tuple(p for p in (screen_resized,) if p.__name__ in sys.argv[2:])
for part in [p for p in PARTS if len(sys.argv) < 3 or p.__name__ in sys.argv[2:]]:
    print(f"-- {part.__doc__.splitlines()[0]}", flush=True)
    part()
if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print("all checks passed")
