#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each with one worker.
# Usage: fuzz/run.sh [seconds] [target...]   (default 600 seconds each;
# targets: project_loader_fuzz plantuml_import_fuzz mermaid_import_fuzz, all by default)
# Inputs that crash a target land in build-fuzz/artifacts/<target>/; copy each
# one into tests/project/fuzz_regressions/ (the loader) or
# tests/interchange/fuzz_regressions/ (the importers, .puml or .md) so that the
# unit tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(project_loader_fuzz plantuml_import_fuzz mermaid_import_fuzz)
scripts/setup.sh fuzz
CXX=clang++-14 cmake -S . -B build-fuzz -DQH_FUZZ=ON -DQH_TESTS=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]}"
declare -A seeds=(
    [project_loader_fuzz]=fuzz/corpus
    [plantuml_import_fuzz]=fuzz/corpus_plantuml
    [mermaid_import_fuzz]=fuzz/corpus_mermaid
)
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/artifacts/$target"
    (cd build-fuzz && fuzz/"$target" -max_total_time="$seconds" -workers=1 -print_final_stats=1 \
        -artifact_prefix="artifacts/$target/" "corpus/$target" "../${seeds[$target]}")
done
