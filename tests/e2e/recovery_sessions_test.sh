#!/usr/bin/env bash
# Unsaved work that undo can still reach survives a close and a crash, and two
# programs on one state folder never take each other's copies:
# 1. a modified project, then "New", then the close glyph: a copy is left;
# 2. started with a project, the notice stands above "Opened …" on the
#    message line; Ctrl+R restores the copy; then SIGKILL;
# 3. Ctrl+R, Ctrl+Z (back to the empty start), the close glyph;
# 4. the next start still offers the crashed work, and Ctrl+R restores it;
#    meanwhile a second program, started on the same state folder, neither
#    announces, nor restores, nor prunes the first one's copy, even an old one.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs
STATE="$XDG_STATE_HOME/quillhaven"

# A at (100, 150), B at (400, 150).
PROJECT="$WORK/Shapes.qhv"
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" A "x:int" "" B "" ""

copies() { ls "$STATE"/recovery-*.qhv 2>/dev/null || true; }
# restore: Ctrl+R, until the program has read the moved class A back.
restore() { local m; m=$(mark); key ctrl+r; wait_since "$m" "px:200"; settle; }
close_glyph() {
    geometry
    move $((WW - 17)) 9; settle; press; release
    app_wait_exit 10 >"$WORK/status" || fail "the program did not end after the close glyph"
    [ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status")"
}
# moved FILE: the project FILE holds A moved by the drag of step 1.
moved() { grep -q "^class Class|A|200|250|" <(qhv_dump "$1") || fail "$2: $(qhv_dump "$1" | tr '\n' ' ')"; }

# --- 1
app_start_settled "$PROJECT"
wait_trace "PrimaryKey:Class(1)"
drag_settled 180 160 280 260                  # A's header, clear of the side panel, by 100 to the right and down
click_new
wait_trace "step3"
close_glyph
[ "$(copies | wc -l)" = 1 ] || fail "copies after New and a close: $(copies)"
moved "$(copies)" "the copy after New"
pass "the diagram that New replaced is kept through a close"

# --- 2
app_start_settled "$PROJECT"
wait_trace "Unsaved work from "
grep -qE "^Unsaved work from .* \($PROJECT\): press Ctrl\+R to restore it$" "$WORK/out.txt" ||
    fail "notice: $(grep "Unsaved work" "$WORK/out.txt")"
shot "$WORK/start.png"
# The message line's dark back, and the notice's just above it.
[ "$(pixel "$WORK/start.png" 180 $((WH - 46)))" = "27,27,27" ] || fail "no \"Opened\" message"
[ "$(pixel "$WORK/start.png" 180 $((WH - 80)))" = "27,27,27" ] || fail "the notice is not in sight beside \"Opened\""
pass "started with a project, the notice stays in sight above \"Opened …\""
restore
end=$((SECONDS + 10))
until copies | grep -q -- "-$APP_PID.qhv$"; do [ $SECONDS -ge $end ] && fail "the restored copy is not this program's"; sleep 0.1; done
[ "$(copies | wc -l)" = 1 ] || fail "copies after Ctrl+R: $(copies)"
moved "$(copies)" "the copy after Ctrl+R"
kill -KILL "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# --- 3
app_start_settled
wait_trace "Unsaved work from "
restore
ctrl z
close_glyph
[ "$(copies | wc -l)" = 1 ] || fail "copies after Ctrl+R, Ctrl+Z and a close: $(copies)"
moved "$(copies)" "the crashed work after Ctrl+R and Ctrl+Z"

# --- 4
app_start_settled
wait_trace "Unsaved work from "
pass "crashed work restored, undone and closed is offered again"
restore
end=$((SECONDS + 10))
until copies | grep -q -- "-$APP_PID.qhv$"; do [ $SECONDS -ge $end ] && fail "no copy of the restored work"; sleep 0.1; done
OWN=$(copies)
# Old enough to be pruned, were its program not running.
touch -d "8 days ago" "$OWN"

# A second program on the same state folder, over the first one.
FIRST_WIN=$WIN
(cd "$WORK" && exec "$APP" >"$WORK/out2.txt" 2>"$WORK/err2.txt") &
SECOND_PID=$!
end=$((SECONDS + 20))
SECOND_WIN=""
while [ -z "$SECOND_WIN" ]; do
    [ $SECONDS -ge $end ] && fail "the second program's window did not appear"
    SECOND_WIN=$(xdotool search --onlyvisible --name '^Quillhaven$' 2>/dev/null | grep -vx "$FIRST_WIN" | head -n 1 || true)
    sleep 0.1
done
# settle_second: a whole frame of the second program (see settle).
settle_second() {
    local n end
    for _ in 1 2; do
        n=$(grep -cF "event.mouseWheelScroll.delta:" "$WORK/out2.txt" || true)
        xdotool click 6
        end=$((SECONDS + 20))
        while [ "$(grep -cF "event.mouseWheelScroll.delta:" "$WORK/out2.txt" || true)" -le "$n" ]; do
            [ $SECONDS -ge $end ] && fail "the second program does not answer"; sleep 0.05; done
    done
}
WIN=$SECOND_WIN
move 600 400
settle_second
xdotool windowfocus --sync "$SECOND_WIN" 2>/dev/null || true
xdotool key --delay 40 ctrl+r
settle_second
! grep -q "Unsaved work" "$WORK/out2.txt" || fail "the second program offered the first one's copy"
[ "$(copies)" = "$OWN" ] || fail "the second program took or pruned the first one's copy: $(copies)"
grep -q "^class" <(qhv_dump "$OWN") || fail "the running program's copy is damaged"
kill "$SECOND_PID"; wait "$SECOND_PID" 2>/dev/null || true
pass "a second program neither offers, restores nor prunes a running program's copy"

WIN=$FIRST_WIN
close_glyph
[ "$(copies)" = "$OWN" ] || fail "copies after the last close: $(copies)"
moved "$OWN" "the restored work at the last close"
pass "the restored work, still unsaved, is kept at the close"
