#!/usr/bin/env bash
# The program starts, shows its 1200 x 820 window with the gray canvas, finds its
# resources from any working directory, and refuses to run without its icon.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

app_start
wait_trace "index:"
grep -qx "index:$(( ${#BUILD} + 1 ))" "$WORK/out.txt" || fail "index: trace is not the folder length"
grep -qx "$BUILD/" "$WORK/out.txt" || fail "executable folder not printed"
geometry
[ "$WW" = 1200 ] && [ "$WH" = 820 ] || fail "window is ${WW}x${WH}"
shot "$WORK/start.png"
[ "$(pixel "$WORK/start.png" 600 400)" = "63,63,63" ] || fail "canvas is $(pixel "$WORK/start.png" 600 400)"
grep -q "Failed to load" "$WORK/err.txt" && fail "a resource failed to load"
pass "window, canvas and traces"

# Left alone, the window waits without drawing; a click on "+" after a while
# is still acted on and drawn, with no further event to wake it.
move $((WW - 25)) $((WH - 45))
sleep 2
white() { convert "$1" -fill black +opaque white -format "%[fx:round(mean*w*h)]" info:; }
before=$(white "$WORK/start.png")
press; release
for _ in $(seq 1 40); do
    shot "$WORK/idle_click.png"
    [ "$(white "$WORK/idle_click.png")" -gt $((before + 15000)) ] && break
    sleep 0.25
done
[ "$(white "$WORK/idle_click.png")" -gt $((before + 15000)) ] || fail "a click after a pause drew no new class"
pass "a click after a pause is drawn"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# Another working directory: fonts and icon are still found beside the executable.
mkdir -p "$WORK/elsewhere"
APP_CWD="$WORK/elsewhere" app_start
grep -q "Failed to load" "$WORK/err.txt" && fail "resources not found from another folder"
pass "resources found from another working directory"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# Without its icon the program tears down and exits with -1.
mkdir -p "$WORK/copy"
cp -r "$BUILD/quillhaven" "$BUILD/font" "$WORK/copy/"
(cd "$WORK" && status=0; DISPLAY=$DISPLAY "$WORK/copy/quillhaven" >/dev/null 2>&1 || status=$?; echo "$status" >"$WORK/status")
[ "$(cat "$WORK/status")" = 255 ] || fail "exit status without icon: $(cat "$WORK/status")"
pass "missing icon exits with status 255"
