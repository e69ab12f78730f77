#!/bin/sh
# Start-up to first paint against the floor program, and the program's CPU
# use while nobody touches it, both in a private Xvfb server.
#
#   bench/startup.sh BUILD_DIR [RUNS]
set -u
BUILD="$1"
RUNS="${2:-30}"
XVFB_BASE=150 . "$(dirname "$0")/../scripts/xvfb-session.sh"

"$BUILD/bench/bench_startup_runner" "$RUNS" "$BUILD/bench/bench_startup_app" "$BUILD/bench/bench_startup_floor" || exit 1

# Idle: the real program, its window up, then ten seconds untouched.
"$BUILD/src/app/veltrano" &
APP=$!
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Veltrano$' >/dev/null 2>&1 && break
  sleep 0.1
done
ticks() { awk '{ print $14 + $15 }' "/proc/$APP/stat"; }
# Its start-up over: no CPU tick spent for half a second (ten seconds at
# most; a program that never settles then misses the goal below).
SEEN=$(ticks) QUIET=0
for _ in $(seq 100); do
  sleep 0.1
  NOW=$(ticks)
  if [ "$NOW" = "$SEEN" ]; then QUIET=$((QUIET + 1)); else QUIET=0 SEEN=$NOW; fi
  [ "$QUIET" -ge 5 ] && break
done
BEFORE=$(ticks)
sleep 10
AFTER=$(ticks)
kill "$APP" 2>/dev/null
wait "$APP" 2>/dev/null
USED=$(( AFTER - BEFORE ))
if [ "$USED" -eq 0 ]; then VERDICT=met; else VERDICT=MISSED; fi
echo "idle: 10 s untouched under Xvfb cost $USED CPU ticks (utime+stime; goal 0) $VERDICT"
