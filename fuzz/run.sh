#!/usr/bin/env bash
# Builds the project loader's fuzz target with clang and runs it with one worker.
# Usage: fuzz/run.sh [seconds]   (default 600)
# Inputs that crash it land in build-fuzz/artifacts/; copy each one into
# tests/project/fuzz_regressions/ so that the unit tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh fuzz
CXX=clang++-14 cmake -S . -B build-fuzz -DQH_FUZZ=ON -DQH_TESTS=OFF >/dev/null
cmake --build build-fuzz -j2 --target project_loader_fuzz
mkdir -p build-fuzz/corpus build-fuzz/artifacts
cd build-fuzz
exec fuzz/project_loader_fuzz -max_total_time="${1:-600}" -workers=1 -print_final_stats=1 \
    -artifact_prefix=artifacts/ corpus ../fuzz/corpus
