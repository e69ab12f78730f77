# Sourced by the scripts that need a real X server: starts a private Xvfb on
# a display no other X server holds (Xvfb itself picks the first free one,
# so checks run side by side never meet), points DISPLAY at it, stops it on
# exit, and waits until it answers. With XVFB_WM (openbox, icewm) a real
# window manager runs on it too, started with its stock settings and waited
# for until it has taken the screen.
for tool in Xvfb xdotool xprop ${XVFB_WM:-}; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
DISPLAY_FILE=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$DISPLAY_FILE" >/dev/null 2>&1 &
XVFB=$!
WM=""
trap 'kill $WM $XVFB 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$DISPLAY_FILE" ] && break; sleep 0.05; done
DISPLAY_NUM=":$(head -n 1 "$DISPLAY_FILE")"
rm -f "$DISPLAY_FILE"
[ "$DISPLAY_NUM" != ":" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY="$DISPLAY_NUM"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || { echo "FAIL: Xvfb did not answer on $DISPLAY"; exit 1; }
if [ -n "${XVFB_WM:-}" ]; then
  case "$XVFB_WM" in
    openbox) openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 & ;;
    *) "$XVFB_WM" >/dev/null 2>&1 & ;;
  esac
  WM=$!
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
    || { echo "FAIL: the window manager $XVFB_WM did not take the screen"; exit 1; }
fi
