#!/bin/sh
# The zoom, full screen and the window's place on a real X server under a
# real window manager (openbox, stock settings, or XVFB_WM); the checks are in
# zoom_window.py.
#   zoom_window.sh BINARY
set -u
XVFB_BASE=160 XVFB_WM=${XVFB_WM:-openbox} . "$(dirname "$0")/../../scripts/xvfb-session.sh"
/usr/bin/python3 -c 'import Xlib' 2>/dev/null \
  || { echo "FAIL: /usr/bin/python3 cannot import Xlib (python3-xlib, scripts/install-deps)"; exit 1; }
/usr/bin/python3 "$(dirname "$0")/zoom_window.py" "$@"
