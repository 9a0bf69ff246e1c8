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

close_with_glyph
