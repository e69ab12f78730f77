# Sourced by the scripts that need a real X server: starts a private Xvfb on
# a display no other X server holds (Xvfb itself picks the first free one,
# so checks run side by side never meet), points DISPLAY at it, stops it on
# exit, and waits until it answers.
DISPLAY_FILE=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$DISPLAY_FILE" >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$DISPLAY_FILE" ] && break; sleep 0.05; done
DISPLAY_NUM=":$(head -n 1 "$DISPLAY_FILE")"
rm -f "$DISPLAY_FILE"
[ "$DISPLAY_NUM" != ":" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY="$DISPLAY_NUM"
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
