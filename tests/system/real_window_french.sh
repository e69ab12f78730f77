#!/bin/sh
# The real program under the French regional settings, in a real X server
# with a session bus and the accessibility bus on it: a bridge value it
# computes after a slider move, copied from its box as a person would. The
# checks are in real_window_french.py.
set -u
BINARY="$1"
HERE=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
locale -a | grep -qx "fr_FR.utf8" || fail "the locale fr_FR.UTF-8 is not installed: run scripts/install-deps"
for need in xclip dbus-run-session; do
  command -v "$need" >/dev/null || fail "$need is not installed: run scripts/install-deps"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' \
  || fail "/usr/bin/python3 cannot load Atspi (python3-pyatspi: scripts/install-deps)"
XVFB_BASE=50 . "$HERE/../../scripts/xvfb-session.sh"
timeout 100 dbus-run-session -- /usr/bin/python3 "$HERE/real_window_french.py" "$BINARY"
