#!/bin/sh
# The program as a screen-reader user meets it: the real binary in a private
# X server, with a private session bus and the accessibility bus on it, read
# and driven through AT-SPI by tests/system/a11y_bus.py. A missing piece of that
# desktop fails the check: it never passes without having looked.
set -u
BINARY="$1"
shift
HERE=$(cd "$(dirname "$0")" && pwd)
LAUNCHER=/usr/libexec/at-spi-bus-launcher
REGISTRY=/usr/libexec/at-spi2-registryd
for need in dbus-run-session dbus-daemon Xvfb xdotool; do
  command -v "$need" >/dev/null || { echo "FAIL: $need is missing (scripts/install-deps)"; exit 1; }
done
for need in "$LAUNCHER" "$REGISTRY"; do
  [ -x "$need" ] || { echo "FAIL: $need is missing (package at-spi2-core)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "FAIL: pyatspi is missing (package python3-pyatspi)"; exit 1; }

XVFB_BASE=40 . "$HERE/../../scripts/xvfb-session.sh"
STUBS=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; wait $XVFB 2>/dev/null; rm -rf "$STUBS"' EXIT
. "$HERE/mail-stub.sh"

PATH="$STUBS:$PATH" LAUNCHER="$LAUNCHER" OPENED="$STUBS/opened" \
  timeout 100 dbus-run-session -- /usr/bin/python3 "$HERE/a11y_bus.py" "$BINARY" "$@"
