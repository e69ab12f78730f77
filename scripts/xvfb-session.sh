# Sourced by the scripts that need a real X server: starts a private Xvfb on
# the first free display from XVFB_BASE on (each script has a base of its
# own, so checks run side by side never meet; letting Xvfb pick with
# -displayfd raced when several started at once), points DISPLAY at it,
# stops it on exit, and waits until it answers. With XVFB_WM (openbox, icewm) a real
# window manager runs on it too, started with its stock settings and waited
# for until it has taken the screen. XVFB_SCREEN gives the screen's size
# (1280x1024 unless told).
for tool in Xvfb xdotool xprop ${XVFB_WM:-}; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps installs it)"; exit 1; }
done
# A server still shutting down may hold a display whose files are already
# gone: an Xvfb that cannot take its display ends at once, and the next
# number is tried. Answering counts only while our own Xvfb is alive and
# holds the display's lock file.
# -noreset: by default the server starts afresh each time its last client
# leaves, and a client connecting at that moment is turned away; the
# readiness probe below and the accessibility registry come and go, so now
# and then the program met a server in the middle of its reset and ended
# with "no display could be opened" (6 starts in 100 here, none with it).
n=${XVFB_BASE:-90}
WM=""
XVFB=""
# The program reads the user's settings (its zoom): each session starts
# from none.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'kill $WM $XVFB 2>/dev/null; wait $XVFB 2>/dev/null; rm -rf "$XDG_CONFIG_HOME"' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for _ in $(seq 20); do
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1280x1024}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB=$!
  export DISPLAY=":$n"
  answered=""
  for _ in $(seq 100); do
    kill -0 $XVFB 2>/dev/null || break
    xdotool getmouselocation >/dev/null 2>&1 && { answered=yes; break; }
    sleep 0.1
  done
  # The server that answered is ours only if the display's lock names it.
  [ -n "$answered" ] && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$XVFB" ] && break
  # Under set -e (wine-run) the kill of an Xvfb that already ended, having
  # lost its display to another, must not end the script.
  kill $XVFB 2>/dev/null || true; wait $XVFB 2>/dev/null || true
  answered=""
  n=$((n + 1))
done
[ -n "$answered" ] || { echo "FAIL: Xvfb did not answer on $DISPLAY"; exit 1; }
if [ -n "${XVFB_WM:-}" ]; then
  # Now and then a window manager started the moment Xvfb answers cannot
  # open the display and ends at once: it is started again, up to 3 times.
  WM_LOG=$(mktemp)
  for _ in 1 2 3; do
    case "$XVFB_WM" in
      openbox) openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$WM_LOG" 2>&1 & ;;
      *) "$XVFB_WM" >"$WM_LOG" 2>&1 & ;;
    esac
    WM=$!
    for _ in $(seq 600); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      kill -0 $WM 2>/dev/null || break
      sleep 0.05
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
    || { echo "FAIL: the window manager $XVFB_WM did not take the screen:"; cat "$WM_LOG"; rm -f "$WM_LOG"; exit 1; }
  rm -f "$WM_LOG"
fi
