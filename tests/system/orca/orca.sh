#!/bin/sh
# The lessons as a blind student does them: the real program and the real
# screen reader Orca, keyboard only, under the French regional settings, in a
# private X server with a window manager, a session bus and the
# accessibility bus. tests/system/orca/orca_lessons.py presses the keys and reads
# what Orca says from its debug log, where it writes every utterance even
# with no speech engine to hand it to. Anything missing fails the check.
set -u
BINARY="$1"
HERE=$(cd "$(dirname "$0")" && pwd)
LAUNCHER=/usr/libexec/at-spi-bus-launcher
for need in orca dbus-run-session dbus-daemon Xvfb xdotool openbox; do
  command -v "$need" >/dev/null || { echo "FAIL: $need is missing (scripts/install-deps)"; exit 1; }
done
[ -x "$LAUNCHER" ] || { echo "FAIL: $LAUNCHER is missing (package at-spi2-core)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' || { echo "FAIL: pyatspi is missing (package python3-pyatspi)"; exit 1; }
locale -a 2>/dev/null | grep -qx 'fr_FR.utf8' || { echo "FAIL: the fr_FR.UTF-8 locale is not installed (scripts/install-deps)"; exit 1; }

XVFB_BASE=140 XVFB_WM=openbox . "$HERE/../../../scripts/xvfb-session.sh"
WORK=$(mktemp -d)
trap 'kill $WM $XVFB 2>/dev/null; wait $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
STUBS="$WORK"
. "$HERE/../mail-stub.sh"

PATH="$WORK:$PATH" LAUNCHER="$LAUNCHER" WORK="$WORK" \
  timeout 560 dbus-run-session -- /usr/bin/python3 "$HERE/orca_lessons.py" "$BINARY"
status=$?
[ $status -eq 124 ] && echo "FAIL: the lessons did not end within 560 s"
exit $status
