#!/bin/sh
# Starts the real program in a real X server, finds its window by its title,
# clicks the "Quitter" tab as a person would, and expects the process to be
# gone with exit code 0.
set -u
BINARY="$1"
XVFB_BASE=90 . "$(dirname "$0")/../scripts/xvfb-session.sh"

"$BINARY" &
APP=$!
WINDOW=""
for _ in $(seq 100); do
  WINDOW=$(xdotool search --onlyvisible --name '^Veltrano$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ] && break
  sleep 0.1
done
if [ -z "$WINDOW" ]; then
  echo "no window titled Veltrano"; kill $APP 2>/dev/null; exit 1
fi
sleep 0.5
# "Quitter" is the last flat button of the tab row: sweep the row from the
# right, one click at a time, until the first tab met ends the program.
for X in $(seq 780 -12 10); do
  xdotool mousemove --window "$WINDOW" "$X" 14 click 1
  sleep 0.15
  kill -0 $APP 2>/dev/null || break
done
for _ in $(seq 50); do
  kill -0 $APP 2>/dev/null || break
  sleep 0.1
done
if kill -0 $APP 2>/dev/null; then
  echo "still running after the Quitter tab was clicked"; kill $APP; exit 1
fi
wait $APP
CODE=$?
echo "exit code $CODE"
[ "$CODE" -eq 0 ]
