#!/bin/sh
# The program stopped at many moments never holds up another client of the
# X server (openbox, stock settings); the checks are in stopped_program.py.
#   stopped_program.sh BINARY
set -u
XVFB_BASE=230 XVFB_WM=openbox . "$(dirname "$0")/../../scripts/xvfb-session.sh"
/usr/bin/python3 -c 'import Xlib' 2>/dev/null \
  || { echo "FAIL: /usr/bin/python3 cannot import Xlib (python3-xlib, scripts/install-deps)"; exit 1; }
/usr/bin/python3 "$(dirname "$0")/stopped_program.py" "$@"
