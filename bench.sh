#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs them under a private
# X display when none is set. Extra arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQH_BENCH=ON -DQH_TESTS=OFF >/dev/null
cmake --build build-bench -j2 --target qh_bench
if [ -n "${DISPLAY:-}" ]; then
    build-bench/bench/qh_bench "$@"
else
    xvfb-run -a -s "-screen 0 2560x2048x24" build-bench/bench/qh_bench "$@"
fi
