#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs them, then counts
# the drawing pass's instructions per frame (bench/frame_instructions.sh) and
# measures the program's start-up (bench/startup.sh); without a display they
# get a private Xvfb. Extra arguments go to every benchmark program; with
# --benchmark_filter the last two are left out.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQH_BENCH=ON -DQH_TESTS=OFF >/dev/null
cmake --build build-bench -j2

if [ -z "${DISPLAY:-}" ]; then
    for _ in $(seq 1 20); do
        n=$((200 + RANDOM % 700))
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 2560x2048x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfb_pid=$!
        trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
        export DISPLAY=":$n"
        for _ in $(seq 1 100); do
            xdpyinfo >/dev/null 2>&1 && break 2
            sleep 0.05
        done
        kill "$xvfb_pid" 2>/dev/null || true
        unset DISPLAY
    done
    [ -n "${DISPLAY:-}" ] || { echo "could not start Xvfb" >&2; exit 1; }
fi
for program in build-bench/bench/*_bench; do
    echo "== $(basename "$program")"
    "$program" "$@"
done
case " $* " in
    *" --benchmark_filter"*) ;;
    *)
        bench/frame_instructions.sh build-bench
        bench/startup.sh build-bench
        ;;
esac
