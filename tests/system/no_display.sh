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
# Each case: what the message must contain, then what to set. The language
# is the user's (French unless their languages ask for English).
run() {
  expect=$1; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
    XDG_RUNTIME_DIR="$RUNTIME" "$@" "$BINARY" \
    >"$RUNTIME/out" 2>"$RUNTIME/err"
  code=$?
  lines=$(wc -l <"$RUNTIME/err")
  echo "$* -> exit $code: $(cat "$RUNTIME/err")"
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$expect" "$RUNTIME/err" || [ -s "$RUNTIME/out" ]; then
    echo "FAIL: expected exit 1 and one line on the error output naming $expect"
    status=1
  fi
}
# A display number nobody serves.
free=99
while [ -e /tmp/.X11-unix/X$free ]; do free=$((free + 1)); done
run "veltrano : aucun écran : ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland) n'est défini" env
run "veltrano : aucun écran n'a pu être ouvert (DISPLAY=:$free, WAYLAND_DISPLAY n'est pas défini)" env DISPLAY=:$free
run "WAYLAND_DISPLAY=nowhere" env WAYLAND_DISPLAY=nowhere QT_QPA_PLATFORM=wayland
run "veltrano : aucun écran : ni DISPLAY" env LC_ALL=C
run "veltrano: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set" env LANGUAGE=en
run "veltrano: no display could be opened (DISPLAY=:$free, WAYLAND_DISPLAY is not set)" env LANG=en_US.UTF-8 DISPLAY=:$free
exit $status
