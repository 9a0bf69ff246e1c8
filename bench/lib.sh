# Helpers of the benchmarks that start the real program on the current X display
# (./bench.sh provides an Xvfb). Source it, then call bench_init NAME BUILD_DIR.

# bench_init NAME BUILD_DIR: sets BUILD, APP, PROBE (the watcher of the main
# window's first frame) and WORK, a fresh folder removed at exit together with
# a program still running.
bench_init() {
    BENCH_NAME=$1
    BUILD=$(cd "$2" && pwd)
    APP="$BUILD/quillhaven"
    PROBE="$BUILD/bench/first_frame"
    [ -n "${DISPLAY:-}" ] || { echo "$BENCH_NAME: no X display (run it through ./bench.sh)" >&2; exit 1; }
    for f in "$APP" "$PROBE" "$BUILD/bench/make_big_project"; do
        [ -x "$f" ] || { echo "$BENCH_NAME: $f is missing" >&2; exit 1; }
    done
    WORK=$(mktemp -d "/tmp/qh-$BENCH_NAME.XXXXXX")
    APP_PID=""
    trap bench_cleanup EXIT
}

bench_cleanup() {
    [ -n "$APP_PID" ] && kill -TERM "$APP_PID" 2>/dev/null || true
    rm -rf "$WORK"
}

# Waits until no window of the program is left from an earlier run.
wait_no_window() {
    for _ in $(seq 1 200); do
        xdotool search --name '^Quillhaven$' >/dev/null 2>&1 || return 0
        sleep 0.05
    done
}

# start_program COMMAND...: starts it in WORK with its output thrown away and
# leaves it running as APP_PID once its first frame is drawn; what the watcher
# saw is in $WORK/first_frame.txt. Call wait_no_window first: the start is timed
# from just before this call.
start_program() {
    (cd "$WORK" && exec "$@" >/dev/null 2>&1) &
    APP_PID=$!
    "$PROBE" 120 >"$WORK/first_frame.txt" || { echo "$BENCH_NAME: no first frame from: $*" >&2; exit 1; }
}

# stop_program [PID]: ends the program started last (or PID, a process of it)
# with SIGTERM and waits for it.
stop_program() {
    kill -TERM "${1:-$APP_PID}" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}
