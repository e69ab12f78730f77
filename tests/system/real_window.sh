#!/bin/sh
# The real program in a real X server under a real window manager (openbox
# or icewm, with their stock settings), with a session bus and the
# accessibility bus on it to read where the program put its controls: the
# checks are in real_window.py.
#   real_window.sh BINARY DESKTOP_FILE [openbox|icewm]
set -u
XVFB_WM=${3:-openbox}
[ "$XVFB_WM" = icewm ] && XVFB_BASE=120 || XVFB_BASE=90
XVFB_BASE=$XVFB_BASE XVFB_WM=$XVFB_WM . "$(dirname "$0")/../../scripts/xvfb-session.sh"
# The Debian interpreter, which has the Xlib package (python3-xlib).
/usr/bin/python3 -c 'import Xlib' 2>/dev/null \
  || { echo "FAIL: /usr/bin/python3 cannot import Xlib (python3-xlib, scripts/install-deps)"; exit 1; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
  || { echo "FAIL: /usr/bin/python3 cannot load Atspi (python3-pyatspi, scripts/install-deps)"; exit 1; }
command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing (scripts/install-deps)"; exit 1; }
timeout 110 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/real_window.py" "$1" "$2" "$XVFB_WM"
