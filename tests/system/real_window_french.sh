#!/bin/sh
# The real program under the French regional settings, in a real X server:
# moves the bridge page's reference slider to its top with the mouse, then
# copies the current box's text as a person would (click, Ctrl+A, Ctrl+C)
# and reads it from the clipboard. 20 V over 5 x 10 kΩ is 0,4 mA.
set -u
BINARY="$1"
LOCALE=fr_FR.UTF-8
locale -a | grep -qx "fr_FR.utf8" || { echo "the locale $LOCALE is not installed: run scripts/install-deps"; exit 1; }
command -v xclip >/dev/null || { echo "xclip is not installed: run scripts/install-deps"; exit 1; }
XVFB_BASE=50 . "$(dirname "$0")/../../scripts/xvfb-session.sh"

env -u LANG -u LANGUAGE -u LC_NUMERIC LC_ALL=$LOCALE "$BINARY" &
APP=$!
trap 'kill $APP $XVFB 2>/dev/null; wait $XVFB 2>/dev/null' EXIT
WINDOW=""
for _ in $(seq 100); do
  WINDOW=$(xdotool search --onlyvisible --name '^Veltrano$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ] && break
  sleep 0.1
done
[ -n "$WINDOW" ] || { echo "no window titled Veltrano"; exit 1; }

# Copies the text of the box at (x, y) of the window to the clipboard and prints it.
box_text() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" click 1 key ctrl+a key ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}

xdotool windowactivate --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
xdotool key --window "$WINDOW" ctrl+Tab          # "Pont de résistance"
sleep 0.3
# The reference slider's thumb stands at 0 V in the middle of its track
# (x 124 to 261, y 93 to 132); drag it past the right end.
xdotool mousemove --window "$WINDOW" 192 112 mousedown 1
xdotool mousemove --window "$WINDOW" 230 112 sleep 0.1 mousemove --window "$WINDOW" 290 112 mouseup 1
sleep 0.3
CURRENT=$(box_text 184 413)     # AffichagemA
VB=$(box_text 453 181)          # V4
echo "current box: [$CURRENT], Vb box: [$VB]"
[ "$CURRENT" = "0,4 mA" ] && [ "$VB" = "14 V" ] || { echo "expected [0,4 mA] and [14 V]"; exit 1; }
