#!/usr/bin/env bash
# quillhaven.exe under Wine: it prints its "index:" trace and its folder in
# Windows form, finds its resources beside itself through backslash paths, and
# shows its 1200 x 820 window with the gray canvas.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

app_start
wait_trace "index:" 60
folder="$(windows_path "$DIST")\\"
wait_trace "$folder" 30
out_lines | grep -qx "index:${#folder}" || fail "index: trace is not the folder length ${#folder}"
out_lines | grep -qxF "$folder" || fail "executable folder not printed as $folder"
pass "index and Windows-form folder traces"

geometry
[ "$WW" = 1200 ] && [ "$WH" = 820 ] || fail "window is ${WW}x${WH}"
shot "$WORK/start.png"
[ "$(pixel "$WORK/start.png" 600 400)" = "63,63,63" ] || fail "canvas is $(pixel "$WORK/start.png" 600 400)"
grep -q "Failed to load" "$WORK/err.txt" && fail "a resource failed to load"
pass "1200 x 820 window with the canvas, resources found from another working directory"
