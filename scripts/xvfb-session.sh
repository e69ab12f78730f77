# Sourced by the scripts that need a real X server: starts a private Xvfb on
# a display of its own (base number in XVFB_BASE), points DISPLAY at it,
# stops it on exit, and waits until it answers.
DISPLAY_NUM=":$(( ${XVFB_BASE:-90} + $$ % 100 ))"
Xvfb "$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null' EXIT
export DISPLAY="$DISPLAY_NUM"
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
