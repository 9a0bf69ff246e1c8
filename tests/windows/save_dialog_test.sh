#!/usr/bin/env bash
# quillhaven.exe under Wine: "Save" shows the save dialog, which a user cancels
# with Escape; the program says "empty", writes nothing and ends normally.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

app_start
move 700 400
settle

# "Save" shows the save dialog; Escape cancels it and the program says "empty".
click_settled 60 790
dialog=$(wait_window '^Quillhaven Save$' 60) || fail "save dialog did not appear"
sleep 1
shot "$WORK/dialog.png"
# Keys go to the focused window, as a user's would.
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Escape
wait_trace "empty" 30
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^Quillhaven Save$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Quillhaven Save$' >/dev/null 2>&1 && fail "save dialog still open"
[ -e "$WORK/Project.qhv" ] && fail "a cancelled save wrote a file"
pass "the save dialog appears and, cancelled, gives empty"

# The close glyph ends the program with status 0.
# The close button acts on the first event after the press.
move 1185 9
settle
press
release
app_wait_exit 60 >"$WORK/status" || fail "program did not end after the close glyph"
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status after close: $(cat "$WORK/status")"
pass "the close glyph ends the program with status 0"
