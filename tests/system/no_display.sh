#!/bin/sh
# The program started where there is no display to open: one line on the
# error output naming what is missing, exit status 1, no abort and no core.
#   no_display.sh BINARY
set -u
BINARY=$1
RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
trap 'rm -rf "$RUNTIME"' EXIT
status=0
# Each case: what to set, then a word the message must contain.
run() {
  expect=$1; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$RUNTIME" "$@" "$BINARY" \
    >"$RUNTIME/out" 2>"$RUNTIME/err"
  code=$?
  lines=$(wc -l <"$RUNTIME/err")
  echo "$* -> exit $code: $(cat "$RUNTIME/err")"
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q -- "$expect" "$RUNTIME/err" || [ -s "$RUNTIME/out" ]; then
    echo "FAIL: expected exit 1 and one line on the error output naming $expect"
    status=1
  fi
}
# A display number nobody serves.
free=99
while [ -e /tmp/.X11-unix/X$free ]; do free=$((free + 1)); done
run "WAYLAND_DISPLAY" env
run "DISPLAY=:$free" env DISPLAY=:$free
run "WAYLAND_DISPLAY=nowhere" env WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM=wayland
exit $status
