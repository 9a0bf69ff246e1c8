#!/usr/bin/env bash
# The desktop session ends (a logoff, a restart, a shutdown) while the editor
# holds unsaved work: Windows tells its window, and ends the process as soon as
# the window has answered. The recovery copy then holds every change, even one
# made since the last timed copy, and the program is gone.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

# Wine gives the program its own LOCALAPPDATA inside the prefix, which the
# other Wine tests share: their copies are cleared first.
STATE=$WINEPREFIX/drive_c/users
rm -rf "$STATE"/*/AppData/Local/Quillhaven
copies() { find "$STATE" -path '*/AppData/Local/Quillhaven/recovery-*.qhv' 2>/dev/null || true; }

# A at (100, 150), B at (400, 150).
PROJECT="$WORK/Shapes.qhv"
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" A "x:int" "" B "" ""
app_start "$(windows_path "$PROJECT")"
move 600 400
settle
wait_trace "PrimaryKey:Class(1)" 60

drag_settled 180 160 280 260   # A's header, by 100 to the right and down: the first copy is written at once
end=$((SECONDS + 20))
until [ -n "$(copies)" ]; do [ $SECONDS -ge $end ] && fail "no copy after the first change"; sleep 0.1; done
drag_settled 480 160 480 360   # B's header, by 200 down: the timed copy waits half a minute
sleep 1
qhv_dump "$(copies)" >"$WORK/first.txt"
grep -q "^class Class(1)|B|400|150|" "$WORK/first.txt" || fail "the copy already holds B's move: $(cat "$WORK/first.txt")"

wine wineboot --end-session >"$WORK/wineboot.txt" 2>&1 || fail "wineboot --end-session: $(cat "$WORK/wineboot.txt")"
app_wait_exit 20 >"$WORK/status" || fail "the program outlived the session"
[ "$(copies | wc -l)" = 1 ] || fail "copies: $(copies)"
dump=$(qhv_dump "$(copies)")
grep -q "^class Class|A|200|250|" <<<"$dump" || fail "A's move is not in the copy: $dump"
grep -q "^class Class(1)|B|400|350|" <<<"$dump" || fail "B's move is not in the copy: $dump"
pass "the session's end leaves every change in the recovery copy and ends the program"
