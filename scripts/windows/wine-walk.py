#!/usr/bin/env python3
"""The Windows program in a real window under Wine: started on the Windows
platform plugin in an X server (run by wine-walk, which starts Xvfb and the
Wine prefix), walked as a person would with the keyboard: Ctrl+Tab from page
to page, Alt+M for the bias dialog on the comparator page, Ctrl+G for the
graph on the converter page, Ctrl+Tab on the last page to end the program.
Each page, the dialog and the graph are grabbed from the X server into
OUT_DIR, and compared with the Linux pictures of docs/screenshots: the size
of each and the share of pixels that differ are printed (the faces differ:
Wine draws with its own fonts, not Windows' nor Linux's).

    wine-walk.py WINE_RUN PROGRAM.exe OUT_DIR LINUX_DIR
"""
import struct
import subprocess
import sys
import time
import zlib

from Xlib import X, Xatom, display

WINE_RUN, PROGRAM, OUT_DIR, LINUX_DIR = sys.argv[1:5]
PAGES = ["presentation", "pont-de-resistance", "comparateur", "decodeur", "montage-complet"]
MAIN_TITLE = "Veltrano"
DIALOG_TITLE = "Modification de la tension de polarisation"
d = display.Display()
root = d.screen().root
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(condition, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return None


def windows_named(prefix):
    """Viewable windows the window manager manages whose name starts with
    |prefix| (openbox puts them inside frames of its own)."""
    found = []
    managed = root.get_full_property(d.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
    for wid in managed.value if managed else []:
        child = d.create_resource_object("window", wid)
        try:
            name = child.get_wm_name()
            if name and name.startswith(prefix) and child.get_attributes().map_state == X.IsViewable:
                found.append(child)
        except Exception:  # gone meanwhile
            pass
    return found


def pixels(window):
    """The window's pixels as the screen shows them: taken from the root
    window over the window's place, since Wine's graph window answers a
    grab of its own with BadMatch (its visual differs from its parent's)."""
    g = window.get_geometry()
    origin = root.translate_coords(window, 0, 0)  # the window's corner on the screen
    screen = root.get_geometry()
    left, top = max(0, origin.x), max(0, origin.y)
    width = min(origin.x + g.width, screen.width) - left
    height = min(origin.y + g.height, screen.height) - top
    raw = root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
    return width, height, raw  # BGRX, 4 bytes a pixel


def steady_picture(window):
    """The window's picture once two grabs a tenth of a second apart agree."""
    last = None

    def same():
        nonlocal last
        now = pixels(window)
        agreed = now == last
        last = now
        return agreed

    wait_for(same, 20)
    return last


def write_png(path, picture):
    w, h, raw = picture
    rows = b"".join(b"\0" + bytes(v for i in range(w) for v in raw[(y * w + i) * 4:(y * w + i) * 4 + 3][::-1])
                    for y in range(h))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def read_png(path):
    """(width, height, RGB rows) of an 8-bit PNG: grey, RGB, RGBA or indexed."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8:
        return None
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = w * channels
    out, prev = [], bytearray(stride)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if colour == 3:
            out.append(b"".join(palette[v * 3:v * 3 + 3] for v in line))
        elif colour in (0, 4):
            out.append(bytes(line[i] for i in range(0, stride, channels) for _ in range(3)))
        else:
            out.append(bytes(v for i in range(0, stride, channels) for v in line[i:i + 3]))
    return w, h, out


def compare(name, picture):
    """Prints how the Wine picture differs from the Linux one of the same name."""
    try:
        linux = read_png(f"{LINUX_DIR}/{name}.png")
    except FileNotFoundError:
        print(f"     {name}: no Linux picture to compare with")
        return
    w, h, raw = picture
    if linux is None or (linux[0], linux[1]) != (w, h):
        size = "unreadable" if linux is None else f"{linux[0]} x {linux[1]}"
        print(f"     {name}: {w} x {h} under Wine, {size} on Linux: not compared pixel by pixel")
        return
    differ = 0
    for y in range(h):
        line = linux[2][y]
        for x in range(w):
            wine = raw[(y * w + x) * 4:(y * w + x) * 4 + 3][::-1]
            if wine != line[x * 3:x * 3 + 3]:
                differ += 1
    print(f"     {name}: {w} x {h} on both; {100.0 * differ / (w * h):.1f} % of the pixels differ")


def key(chord):
    subprocess.run(["xdotool", "key", "--clearmodifiers", chord], check=True)


def grab(window, name):
    picture = steady_picture(window)
    write_png(f"{OUT_DIR}/{name}.png", picture)
    compare(name, picture)
    return picture


# At 100 %, as the Linux pictures are taken: on its first start the program
# would take the zoom that fits the screen (150 % on Xvfb's 1280 x 1024).
app = subprocess.Popen([WINE_RUN, PROGRAM, "--zoom", "100"])
mains = wait_for(lambda: windows_named(MAIN_TITLE), 120)
if not check(bool(mains), "the main window shows on the Windows platform"):
    app.kill()
    sys.exit(1)
main = mains[0]
subprocess.run(["xdotool", "windowactivate", "--sync", str(main.id)], check=False)
last = None
for index, page in enumerate(PAGES):
    if index:
        key("ctrl+Tab")
        check(wait_for(lambda: pixels(main) != last, 20) is not None, f"Ctrl+Tab shows the page {page}")
    last = grab(main, page)
    if page == "comparateur":
        key("alt+m")
        dialogs = wait_for(lambda: windows_named(DIALOG_TITLE), 30)
        if check(bool(dialogs), "Alt+M on the comparator page opens the bias dialog"):
            grab(dialogs[0], "polarisation")
            key("Escape")
            check(wait_for(lambda: not windows_named(DIALOG_TITLE), 30) is not None, "Esc closes the bias dialog")
            subprocess.run(["xdotool", "windowactivate", "--sync", str(main.id)], check=False)
    if page == "montage-complet":
        before = {w.id for w in windows_named("")}
        key("ctrl+g")
        graphs = wait_for(lambda: [w for w in windows_named("") if w.id not in before and w.id != main.id], 30)
        if check(bool(graphs), "Ctrl+G on the converter page opens the graph"):
            grab(graphs[0], "graphe-n-u")
            key("ctrl+g")
            check(wait_for(lambda: not [w for w in windows_named("") if w.id == graphs[0].id], 30) is not None,
                  "Ctrl+G closes the graph")
            subprocess.run(["xdotool", "windowactivate", "--sync", str(main.id)], check=False)
        last = pixels(main)
key("ctrl+Tab")
try:
    status = app.wait(60)
except subprocess.TimeoutExpired:
    app.kill()
    status = None
check(status == 0, f"Ctrl+Tab on the last page ends the program with status 0 (seen: {status})")
if failures:
    print(f"wine-walk: {len(failures)} checks failed")
    sys.exit(1)
print("wine-walk: every check passed")
