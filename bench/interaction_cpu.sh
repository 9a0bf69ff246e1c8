#!/usr/bin/env bash
# CPU the main window costs while it is used, without a graphics card: the real
# program on the current X display (./bench.sh provides an Xvfb; alone:
# xvfb-run -a -s "-screen 0 2560x2048x24 -noreset" bench/interaction_cpu.sh),
# with a generated project of 300 classes (a grid of tall boxes filling the
# view and beyond). Whole-process CPU (the renderer's threads included) from
# /proc/PID/stat, over many events:
#  - pointer motion over the canvas, across boxes and the gaps between them:
#    CPU per motion event;
#  - hover changes: the pointer in and out of the "Open" button: CPU per change;
#  - the caret blinking in an edited section, nothing else happening: CPU s/s;
#  - an arrow key held (everything moves each pass): CPU s/s.
# Given a second build folder, the same measurements of that build follow in
# the same run (the build before a change, to compare with).
# Usage: bench/interaction_cpu.sh [BUILD_DIR [OTHER_BUILD_DIR]]   (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/lib.sh
bench_init interaction_cpu.sh "${1:-build-bench}"
"$BUILD/bench/make_big_project" "$WORK/300.qhv" 300 >/dev/null

MOTIONS=300
HOVERS=40
SPAN=6

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# CPU seconds since ticks T0 of the program.
cpu_since() { awk -v t=$(($(ticks "$APP_PID") - $1)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.4f", t / hz }'; }

report() { awk -v l="$1" -v c="$2" -v n="$3" -v u="$4" 'BEGIN { printf "  %-34s %9.3f %s\n", l, c / n * (u ~ /^ms/ ? 1000 : 1), u }'; }

measure() {
    local app=$1 label=$2 win wx wy t0 i x
    wait_no_window
    start_program "$app" "$WORK/300.qhv"
    win=$(xdotool search --name '^Quillhaven$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^X=/wx=/p;s/^Y=/wy=/p')"
    xdotool mousemove $((wx + 600)) $((wy + 60))
    sleep 7  # the project is open and its "Opened" message has gone

    echo "== $label (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    # Back and forth over boxes and gaps, a pixel a step, a hundred steps a second.
    t0=$(ticks "$APP_PID")
    for i in $(seq 1 "$MOTIONS"); do
        x=$(( 300 + (i % 200) * 4 ))
        xdotool mousemove $((wx + x)) $((wy + 60 + i % 3))
        sleep 0.01
    done
    sleep 0.5
    report "pointer motion over the canvas" "$(cpu_since "$t0")" "$MOTIONS" "ms CPU per motion event"

    t0=$(ticks "$APP_PID")
    for i in $(seq 1 "$HOVERS"); do
        if ((i % 2)); then xdotool mousemove $((wx + 50)) $((wy + 745)); else xdotool mousemove $((wx + 600)) $((wy + 60)); fi
        sleep 0.4
    done
    report "hover change (\"Open\" in and out)" "$(cpu_since "$t0")" "$HOVERS" "ms CPU per change"

    # The second class's attributes: a click starts the edit.
    xdotool mousemove $((wx + 400)) $((wy + 100)) click 1
    sleep 2
    t0=$(ticks "$APP_PID")
    sleep "$SPAN"
    report "caret blinking in an edit" "$(cpu_since "$t0")" "$SPAN" "CPU s/s"
    xdotool key Escape
    xdotool mousemove $((wx + 600)) $((wy + 60))
    sleep 1

    t0=$(ticks "$APP_PID")
    xdotool keydown Right
    sleep "$SPAN"
    xdotool keyup Right
    report "arrow key held (a pan every pass)" "$(cpu_since "$t0")" "$SPAN" "CPU s/s"
    stop_program
}

measure "$APP" "$BUILD/quillhaven"
if [ -n "${2:-}" ]; then
    measure "$(cd "$2" && pwd)/quillhaven" "$(cd "$2" && pwd)/quillhaven"
fi
