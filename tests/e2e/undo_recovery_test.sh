#!/usr/bin/env bash
# Undo and redo, and unsaved work kept through a close and a crash, in three
# runs of the program on one project file:
# 1. move, link, edit and add, each saved with Ctrl+S; Ctrl+Z back and Ctrl+Y
#    (Ctrl+Shift+Z) forward, checked in the saved file; Ctrl+Z during an edit
#    undoes the edit; "New" then Ctrl+Z brings the diagram back; a modified
#    project closed with the glyph exits 0 at once and leaves a copy; Ctrl+S
#    over a file another program wrote meanwhile asks first.
# 2. the copy is announced and Ctrl+R restores it; then SIGKILL.
# 3. the killed program's copy is restored; saved, then closed unmodified: no copy is left.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs
STATE="$XDG_STATE_HOME/quillhaven"

# A project of two classes at known places: A at (200, 150), B at (700, 150).
PROJECT="$WORK/Project.qhv"
python3 - "$PROJECT" <<'PY'
import struct, sys
def entry(key, x, y):
    sep = b"\\_$"
    return (key + sep + key + sep + sep + sep + struct.pack("<ffffII", 250, 95, x, y, 1, 1))
plain = entry(b"Class", 200, 150) + entry(b"Class(1)", 700, 150) + b".^$"
open(sys.argv[1], "wb").write(bytes(c ^ 0x5A for c in plain))
PY

copies() { ls "$STATE"/recovery-*.qhv 2>/dev/null || true; }
# save_now NAME: Ctrl+S, then the saved file kept aside as NAME.
save_now() {
    save_keys
    cp "$PROJECT" "$WORK/$1.qhv"
}
# saved_is NAME WHAT: the project file holds the same bytes as the state kept as NAME.
saved_is() { cmp -s "$PROJECT" "$WORK/$1.qhv" || fail "$2: $(qhv_dump "$PROJECT" | tr '\n' ' ')"; }

# --- 1
app_start_settled "$PROJECT"
wait_trace "PrimaryKey:Class(1)"
save_now s0
[ -s "$WORK/dialog-calls" ] && fail "Ctrl+S asked where to save a project that has its file"
cmp -s "$PROJECT" "$WORK/s0.qhv" || fail "unchanged project saved differently"

drag_settled 230 160 330 260                  # A's header, by 100 to the right and down
save_now s1
grep -q "^class Class|Class|300|250|" <(qhv_dump "$PROJECT") || fail "move not saved: $(qhv_dump "$PROJECT")"
drag_settled 550 297 700 197                  # A's right handle to B's left handle
save_now s2
grep -qx "link Class|Class(1)|RL" <(qhv_dump "$PROJECT") || fail "link not saved"
act 425 285                                   # A's attributes
type_text "x:int"; settle
act 900 600                                   # empty canvas ends the edit
save_now s3
grep -q "|x:int|" <(qhv_dump "$PROJECT") || fail "edit not saved: $(qhv_dump "$PROJECT")"

# Ctrl+Z during an edit ends the edit and undoes it as one step (before the
# class added below, which lands at a random place, could cover A).
act 425 285
type_text "q:y"; settle
ctrl z; save_now e0; saved_is s3 "Ctrl+Z during an edit"
ctrl y; save_now s4
grep -q "|x:intq:y|" <(qhv_dump "$PROJECT") || fail "the undone edit did not come back: $(qhv_dump "$PROJECT")"
pass "Ctrl+Z during an edit undoes the whole edit"

click_add
save_now s5
[ "$(qhv_dump "$PROJECT" | grep -c '^class')" = 3 ] || fail "added class not saved"
pass "move, link, edit and add, each saved with Ctrl+S to the project's own file"

for k in 4 3 2 1 0; do ctrl z; save_now "u$k"; saved_is "s$k" "Ctrl+Z back to step $k"; done
ctrl y; save_now r1; saved_is s1 "Ctrl+Y forward to step 1"
ctrl shift+z; save_now r2; saved_is s2 "Ctrl+Shift+Z forward to step 2"
ctrl y; ctrl y; ctrl y; save_now r5; saved_is s5 "Ctrl+Y forward to the last step"
pass "Ctrl+Z steps back and Ctrl+Y, Ctrl+Shift+Z forward, byte for byte"

# "New", then Ctrl+Z: the diagram comes back, and with it the project's file.
click_new
wait_trace "step3"
answer "$WORK/new.qhv"
save_now n0
[ "$(stat -c %s "$WORK/new.qhv")" = 3 ] || fail "New did not empty the diagram"
ctrl z; save_now n1; saved_is s5 "Ctrl+Z after New"
pass "Ctrl+Z after New brings the diagram back"

# Another program writes the project meanwhile: Ctrl+S asks before writing
# over it, "No" keeps that file, "Yes" saves.
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" Theirs 'x:int' ''
cp "$PROJECT" "$WORK/theirs.qhv"
: >"$WORK/dialog-calls"
answer_question no
key ctrl+s
end=$((SECONDS + 15))
until grep -qF "Not saved: Project.qhv was changed by another program" "$WORK/err.txt"; do
    [ $SECONDS -ge $end ] && fail "Ctrl+S over another program's file did not say why it did not save"; sleep 0.05
done
grep -q -- "--question" "$WORK/dialog-calls" || fail "Ctrl+S over another program's file asked nothing"
saved_is theirs "\"No\" replaced the other program's file"
answer_question yes
save_now n2; saved_is s5 "\"Yes\" did not save the diagram"
pass "Ctrl+S asks before writing over a file another program wrote since"

# A change, then the close glyph: exit 0 at once, and a copy of the unsaved diagram.
click_add
geometry
move $((WW - 17)) 9; settle; press; release
app_wait_exit 10 >"$WORK/status" || fail "the program did not end at once after the close glyph"
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status")"
[ "$(copies | wc -l)" = 1 ] || fail "copies after a modified close: $(copies)"
cp "$(copies)" "$WORK/closed.qhv"
[ "$(qhv_dump "$WORK/closed.qhv" | grep -c '^class')" = 4 ] || fail "the copy lacks the last change"
pass "a modified project closed with the glyph exits 0 at once and leaves a copy"

# --- 2
app_start_settled
wait_trace "Unsaved work from "
grep -qE "^Unsaved work from [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2} \($PROJECT\): press Ctrl\+R to restore it$" \
    "$WORK/out.txt" || fail "notice: $(grep "Unsaved work" "$WORK/out.txt")"
ctrl r
wait_trace "convert_function .^$"
# Restored as a modified project: this program keeps its own copy of it at once,
# and the copy it restored from is gone.
end=$((SECONDS + 10))
until copies | grep -q -- "-$APP_PID.qhv$"; do [ $SECONDS -ge $end ] && fail "no copy of the restored work"; sleep 0.1; done
sleep 0.5
[ "$(copies | wc -l)" = 1 ] || fail "copies after Ctrl+R: $(copies)"
cmp -s "$(copies)" "$WORK/closed.qhv" || fail "Ctrl+R restored $(qhv_dump "$(copies)" | tr '\n' ' ')"
pass "the next start announces the copy and Ctrl+R restores it"
kill -KILL "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# --- 3
app_start_settled
wait_trace "Unsaved work from "
ctrl r
wait_trace "convert_function .^$"
save_now restored
cmp -s "$PROJECT" "$WORK/closed.qhv" || fail "the killed program's work was not restored"
pass "a killed program leaves a copy that the next start restores, into the project's own file"

# Saved, so unmodified: the close leaves no copy.
geometry
move $((WW - 17)) 9; settle; press; release
app_wait_exit 10 >"$WORK/status" || fail "the program did not end"
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status")"
[ -z "$(copies)" ] || fail "an unmodified close left $(copies)"
pass "an unmodified close leaves no copy"
