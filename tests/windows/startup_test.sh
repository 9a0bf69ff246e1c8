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
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# A folder whose name is not ASCII: the folder trace is UTF-8 and every resource
# still loads through its UTF-8 path.
copy="$WORK/Größe é/quillhaven"
mkdir -p "$copy"
cp -r "$DIST/quillhaven.exe" "$DIST/font" "$DIST/texture" "$copy/"
APP="$copy/quillhaven.exe" app_start
folder="$(windows_path "$copy")\\"
wait_trace "$folder" 30
grep -q "Failed to load" "$WORK/err.txt" && fail "resources not loaded from $folder: $(cat "$WORK/err.txt")"
pass "folder with a non-ASCII name"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# Without its icon the program tears down and exits with -1.
rm "$copy/texture/whiteS_L.png"
status=0
(cd "$WORK" && timeout 120 wine "$copy/quillhaven.exe" >/dev/null 2>&1) || status=$?
[ "$status" = 255 ] || fail "exit status without icon: $status"
pass "missing icon exits with status 255"
