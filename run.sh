#!/usr/bin/env bash
# Builds Quillhaven (installing what is missing) and starts it.
# Usage: ./run.sh [project.qhv]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
cmake -S . -B build -DQH_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target quillhaven
exec build/quillhaven "$@"
