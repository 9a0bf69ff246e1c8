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
. bench/lib.sh
bench_init idle_cpu.sh "${1:-build-bench}"
SPAN=${2:-10}
"$BUILD/bench/make_big_project" "$WORK/300.qhv" 300 >/dev/null
"$BUILD/bench/make_big_project" "$WORK/1000.qhv" 1000 >/dev/null

# Clock ticks of user and system time the process has used so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {
    local label=$1 before after
    shift
    wait_no_window
    start_program "$APP" "$@"
    sleep 2  # the opening frames and the load from the command line are over
    before=$(ticks "$APP_PID")
    sleep "$SPAN"
    after=$(ticks "$APP_PID")
    awk -v l="$label" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SPAN" \
        -v load="$(cut -d' ' -f1-3 /proc/loadavg)" \
        'BEGIN { printf "%-14s %.3f CPU s/s   load %s\n", l, t / hz / s, load }' 
    stop_program
}

measure "empty"
measure "300 classes" "$WORK/300.qhv"
measure "1,000 classes" "$WORK/1000.qhv"
