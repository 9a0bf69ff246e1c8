#!/usr/bin/env bash
# CPU an untouched main window costs: the real program on the current X display
# (./bench.sh provides an Xvfb; alone: xvfb-run -a -s "-screen 0 2560x2048x24"
# bench/idle_cpu.sh), started empty and with generated projects of 300 and 1,000
# classes, left alone for SECONDS after its first frame. Prints the CPU seconds
# per second of the whole process (the renderer's threads included), from
# /proc/PID/stat, and the load average, since other work on the machine slows
# the renderer but does not count here.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]   (defaults: build-bench, 10)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=$(cd "${1:-build-bench}" && pwd)
SPAN=${2:-10}
APP="$BUILD/quillhaven"
PROBE="$BUILD/bench/first_frame"
[ -n "${DISPLAY:-}" ] || { echo "idle_cpu.sh: no X display (run it through ./bench.sh)" >&2; exit 1; }

WORK=$(mktemp -d /tmp/qh-idle.XXXXXX)
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill -TERM "$APP_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
"$BUILD/bench/make_big_project" "$WORK/300.qhv" 300 >/dev/null
"$BUILD/bench/make_big_project" "$WORK/1000.qhv" 1000 >/dev/null

# Clock ticks of user and system time the process has used so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {
    local label=$1 before after
    shift
    while xdotool search --name '^Quillhaven$' >/dev/null 2>&1; do sleep 0.05; done
    (cd "$WORK" && exec "$APP" "$@" >/dev/null 2>&1) &
    APP_PID=$!
    "$PROBE" 120 >/dev/null || { echo "idle_cpu.sh: no first frame ($label)" >&2; exit 1; }
    sleep 2  # the opening frames and the load from the command line are over
    before=$(ticks "$APP_PID")
    sleep "$SPAN"
    after=$(ticks "$APP_PID")
    awk -v l="$label" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SPAN" \
        -v load="$(cut -d' ' -f1-3 /proc/loadavg)" \
        'BEGIN { printf "%-14s %.3f CPU s/s   load %s\n", l, t / hz / s, load }' 
    kill -TERM "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

measure "empty"
measure "300 classes" "$WORK/300.qhv"
measure "1,000 classes" "$WORK/1000.qhv"
