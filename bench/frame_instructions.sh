#!/usr/bin/env bash
# Instructions per frame of the drawing and interaction passes at 100 classes
# and 100 links, counted by callgrind (repeatable on a busy machine): the
# literal pass against the program's, still and with every class moving; and
# at 1,000 classes, links of mixed kinds with texts against plain links, zoomed
# out to fit and at the window's zoom.
# Usage: bench/frame_instructions.sh BENCH_BUILD_DIR (a display must be set).
set -euo pipefail
program="$1/bench/draw_pass_bench"
count() {
    local out; out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" \
        --toggle-collect='draw_classes_pass*' --toggle-collect='update_classes*' \
        "$program" --benchmark_filter="^ten_frames/$1/" >/dev/null 2>&1
    callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print int($1 / 10) }'
    rm -f "$out"
}
literal=$(count literal)
still=$(count optimised)
moving=$(count optimised_moving)
echo "instructions per frame, 100 classes and 100 links:"
echo "  literal pass     $literal"
echo "  program, still   $still   (literal / program: $((literal / still))x)"
echo "  program, moving  $moving   (literal / program: $((literal / moving))x)"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
plain_fit=$(count plain_1000)
uml_fit=$(count uml_1000)
plain_one=$(count plain_1000_at_one)
uml_one=$(count uml_1000_at_one)
echo "instructions per frame, 1,000 classes and 1,000 links, plain / mixed kinds with texts:"
echo "  zoomed out to fit  $plain_fit / $uml_fit   ($(ratio "$uml_fit" "$plain_fit")x)"
echo "  at the window's zoom  $plain_one / $uml_one   ($(ratio "$uml_one" "$plain_one")x)"
