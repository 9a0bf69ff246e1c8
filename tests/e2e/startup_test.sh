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
# until_white MORE|FEWER NAME: screenshots until the window has more (fewer) than
# 15,000 white pixels beyond the empty one's, as NAME.png.
until_white() {
    local n
    for _ in $(seq 1 40); do
        shot "$WORK/$2.png"
        n=$(white "$WORK/$2.png")
        if [ "$1" = MORE ]; then [ "$n" -gt $((before + 15000)) ] && return 0
        else [ "$n" -lt $((before + 15000)) ] && return 0; fi
        sleep 0.25
    done
    return 1
}
press; release
until_white MORE idle_click || fail "a click after a pause drew no new class"
pass "a click after a pause is drawn"
# A shortcut after another pause: Ctrl+Z takes the class away. The window has
# the focus since the press; the key alone, with no focus event, wakes the loop.
sleep 2
xdotool key ctrl+z
until_white FEWER idle_undo || fail "Ctrl+Z after a pause did not take the new class away"
pass "a shortcut after a pause is acted on and drawn"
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

# Where no display can be reached (none named, or one that is not there) the
# editor says so and exits with 1 instead of being ended by the graphics library.
for display in "" ":4711"; do
    status=0; DISPLAY=$display "$APP" >"$WORK/nodisplay.out" 2>"$WORK/nodisplay.err" || status=$?
    [ "$status" = 1 ] || fail "without a display (DISPLAY='$display'): status $status"
    grep -q "^Cannot start the editor: no display can be reached" "$WORK/nodisplay.err" ||
        fail "without a display: $(cat "$WORK/nodisplay.err")"
    [ ! -s "$WORK/nodisplay.out" ] || fail "without a display, traces: $(head -c 200 "$WORK/nodisplay.out")"
done
pass "without a display the editor says why and exits with 1"
