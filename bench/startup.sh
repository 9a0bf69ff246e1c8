#!/usr/bin/env bash
# Start-up of the real program on the current X display (./bench.sh provides an
# Xvfb; alone: xvfb-run -a -s "-screen 0 2560x2048x24 -noreset" bench/startup.sh):
#  - time from launch to the main window being viewable and to its first drawn
#    frame, empty start and with the 1,000-class project opened from the command
#    line, with the traces and quiet (--quiet, as the desktop entry starts it);
#  - peak resident memory (/usr/bin/time -v) of both, each run ended with SIGTERM
#    about 2 s after its first frame (the program ignores the window manager's
#    close request, and has no other way out but its close button).
# Given a second build (an older commit's, say), the start-up times of its
# program are taken in the same run, each start in turns with this build's, so
# that both see the same load; they are printed below, as "before".
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [BUILD_DIR_BEFORE]   (defaults: build-bench, 5, none)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/lib.sh
bench_init startup.sh "${1:-build-bench}"
RUNS=${2:-5}
BEFORE_APP=""
if [ -n "${3:-}" ]; then
    BEFORE_APP="$(cd "$3" && pwd)/quillhaven"
    [ -x "$BEFORE_APP" ] || { echo "startup.sh: $BEFORE_APP is missing" >&2; exit 1; }
fi
[ -x /usr/bin/time ] || { echo "startup.sh: /usr/bin/time is missing" >&2; exit 1; }
"$BUILD/bench/make_big_project" "$WORK/Project.qhv"

# Microseconds of a time printed as seconds with six decimals.
micros() { local s=${1/./}; echo $((10#$s)); }

# One start: sets MAPPED_MS and FRAME_MS, leaves the program running as APP_PID.
# Arguments: the command to start.
start_once() {
    local t0
    wait_no_window
    t0=$(micros "$EPOCHREALTIME")
    start_program "$@"
    MAPPED_MS=$(( ($(micros "$(sed -n 's/^mapped //p' "$WORK/first_frame.txt")") - t0) / 1000 ))
    FRAME_MS=$(( ($(micros "$(sed -n 's/^frame //p' "$WORK/first_frame.txt")") - t0) / 1000 ))
}

# min / median / max of the numbers given.
spread() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {printf "median %d  (min %d, max %d, %d runs)", v[int((NR+1)/2)], v[1], v[NR], NR}'; }

# startup_times LABEL [ARGUMENTS...]: RUNS starts of the program with ARGUMENTS,
# and as many of the build before in turns with them.
startup_times() {
    local label=$1; shift
    local mapped=() frame=() mapped_before=() frame_before=()
    for _ in $(seq 1 "$RUNS"); do
        start_once "$APP" "$@"
        mapped+=("$MAPPED_MS")
        frame+=("$FRAME_MS")
        stop_program
        [ -n "$BEFORE_APP" ] || continue
        start_once "$BEFORE_APP" "$@"
        mapped_before+=("$MAPPED_MS")
        frame_before+=("$FRAME_MS")
        stop_program
    done
    printf '%-21s window viewable after ms: %s\n' "$label:" "$(spread "${mapped[@]}")"
    printf '%-21s first frame after ms:     %s\n' "$label:" "$(spread "${frame[@]}")"
    [ -n "$BEFORE_APP" ] || return 0
    printf '%-21s window viewable after ms: %s\n' "  before:" "$(spread "${mapped_before[@]}")"
    printf '%-21s first frame after ms:     %s\n' "  before:" "$(spread "${frame_before[@]}")"
}

peak_rss() {
    local label=$1; shift
    local kib=() app
    for i in $(seq 1 3); do
        start_once /usr/bin/time -v -o "$WORK/time-$i.txt" "$@"
        sleep 2
        app=$(pgrep -P "$APP_PID" || true)
        stop_program "${app:-$APP_PID}"
        kib+=("$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$WORK/time-$i.txt")")
    done
    printf '%-21s peak RSS in KiB:          %s\n' "$label:" "$(spread "${kib[@]}")"
}

echo "== startup (display $DISPLAY, load average $(cut -d' ' -f1-3 /proc/loadavg))"
startup_times "empty start"
startup_times "1,000-class project" "$WORK/Project.qhv"
startup_times "the same, --quiet" --quiet "$WORK/Project.qhv"
peak_rss "empty start" "$APP"
peak_rss "1,000-class project" "$APP" "$WORK/Project.qhv"
