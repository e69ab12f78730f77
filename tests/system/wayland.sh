#!/bin/sh
# The real program on Wayland: a headless weston, Qt's Wayland platform. The
# program must come up, show its main window, stay up, and give the
# compositor the menu entry's name as its app id; the compositor's own
# protocol log (WAYLAND_DEBUG=server) says what it received. Then the bias
# dialog, opened by DIALOG_CHECK (tst_wayland_dialog) on the same weston,
# must reach the compositor with the main window as its parent. Last,
# FULLSCREEN_CHECK (tst_wayland_fullscreen) takes the lesson to full screen
# and back on the same weston.
#   wayland.sh BINARY DESKTOP_FILE DIALOG_CHECK FULLSCREEN_CHECK
set -u
BINARY=$1
ENTRY=$(basename "$2" .desktop)
DIALOG_CHECK=$3
FULLSCREEN_CHECK=$4
fail() { echo "FAIL: $*"; exit 1; }
command -v weston >/dev/null || fail "weston is not installed (scripts/install-deps)"
QT_PLUGINS=$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n 1)
[ -n "$QT_PLUGINS" ] || fail "Qt's Wayland platform is not installed (qt6-wayland, scripts/install-deps)"

RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
SOCKET=veltrano-test-$$
LOG=$RUNTIME/weston.log
WESTON="" APP=""
trap 'kill $APP $WESTON 2>/dev/null; wait 2>/dev/null; rm -rf "$RUNTIME"' EXIT
XDG_RUNTIME_DIR=$RUNTIME WAYLAND_DEBUG=server \
  weston --backend=headless-backend.so --socket="$SOCKET" --idle-time=0 --no-config >"$LOG" 2>&1 &
WESTON=$!
for _ in $(seq 100); do [ -S "$RUNTIME/$SOCKET" ] && break; sleep 0.05; done
[ -S "$RUNTIME/$SOCKET" ] || { cat "$LOG"; fail "weston did not open its socket"; }

env -u DISPLAY XDG_RUNTIME_DIR="$RUNTIME" XDG_CONFIG_HOME="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland "$BINARY" \
  >"$RUNTIME/app.log" 2>&1 &
APP=$!
# Up once the compositor has seen the main window's first frame: its title
# given and a buffer committed after it.
up=""
for _ in $(seq 200); do
  kill -0 $APP 2>/dev/null || break
  if grep -q 'xdg_toplevel@[0-9]*\.set_title("Veltrano")' "$LOG" \
     && sed -n '/set_title("Veltrano")/,$p' "$LOG" | grep -q 'wl_surface@[0-9]*\.commit()'; then
    up=yes; break
  fi
  sleep 0.05
done
[ -n "$up" ] || { cat "$RUNTIME/app.log"; fail "no main window titled Veltrano reached weston"; }
# Still there once the compositor has answered its first frame and it has
# gone on (a configure acknowledged, a frame committed, or the first frame's
# callback delivered: a window with nothing new to draw commits nothing
# more): it runs, it has not crashed on a Wayland-only path such as its
# activation.
after_first_frame() {
  awk '/set_title\("Veltrano"\)/ { titled = 1; next }
       titled && !framed && /wl_surface@[0-9]*\.commit\(\)/ { framed = 1; next }
       framed' "$LOG"
}
answered=""
for _ in $(seq 200); do
  kill -0 $APP 2>/dev/null || break
  if after_first_frame | grep -q -e 'xdg_surface@[0-9]*\.ack_configure(' -e 'wl_surface@[0-9]*\.commit()' \
       -e '-> wl_callback@[0-9]*\.done('; then
    answered=yes; break
  fi
  sleep 0.05
done
kill -0 $APP 2>/dev/null || { cat "$RUNTIME/app.log"; fail "the program ended by itself on Wayland"; }
[ -n "$answered" ] || { tail -n 30 "$LOG"; fail "the program never answered weston after its first frame"; }
ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$LOG" | sed 's/.*set_app_id("\(.*\)")/\1/' | sort -u)
echo "app id(s) seen by weston: ${ids:-none}"
[ "$ids" = "$ENTRY" ] || fail "the app id is not the menu entry's name $ENTRY"
echo "ok: up on Wayland with app id $ENTRY"

# The dialog: its toplevel's parent is the toplevel titled Veltrano of the
# same client, told before the dialog's first commit.
kill $APP 2>/dev/null; wait $APP 2>/dev/null; APP=""
seen=$(wc -l <"$LOG")
env -u DISPLAY XDG_RUNTIME_DIR="$RUNTIME" XDG_CONFIG_HOME="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland LC_ALL=fr_FR.UTF-8 \
  "$DIALOG_CHECK" >"$RUNTIME/dialog.log" 2>&1 || { cat "$RUNTIME/dialog.log"; fail "the dialog check failed on Wayland"; }
tail -n +$((seen + 1)) "$LOG" >"$RUNTIME/dialog-protocol.log"
LOG=$RUNTIME/dialog-protocol.log
main=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("Veltrano")' "$LOG" | tail -n 1 | sed 's/\.set_title.*//')
dialog=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("Modification de la tension de polarisation")' "$LOG" | tail -n 1 \
  | sed 's/\.set_title.*//')
[ -n "$main" ] && [ -n "$dialog" ] || { tail -n 50 "$LOG"; fail "weston saw no main window and dialog titles"; }
grep -q "$dialog\.set_parent($main)" "$LOG" || { grep "$dialog" "$LOG" | head; fail "the dialog's parent was not given to weston"; }
echo "ok: weston was told the dialog ($dialog) belongs to the main window ($main)"

env -u DISPLAY XDG_RUNTIME_DIR="$RUNTIME" XDG_CONFIG_HOME="$RUNTIME" WAYLAND_DISPLAY="$SOCKET" QT_QPA_PLATFORM=wayland LC_ALL=fr_FR.UTF-8 \
  "$FULLSCREEN_CHECK" >"$RUNTIME/fullscreen.log" 2>&1 || { cat "$RUNTIME/fullscreen.log"; fail "full screen and back failed on Wayland"; }
echo "ok: full screen covered weston's output and gave the window back its size"
