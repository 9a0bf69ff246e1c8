#!/usr/bin/env bash
# Each edit is a step of its own, and an edit without typing is none:
# 1. a click into a class's attributes and away changes nothing (no copy of
#    unsaved work, the saved bytes unchanged);
# 2. a click from one class's attributes straight into another's makes two
#    steps, not one;
# 3. Escape then Delete: Ctrl+Z brings the class back with what was typed,
#    a second Ctrl+Z takes the typing away;
# 4. "+" during an edit: Ctrl+Z takes the new class away and leaves the typing.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs
STATE="$XDG_STATE_HOME/quillhaven"

# A at (100, 150), B at (400, 150): their attribute sections hold (225, 185)
# and (525, 185) at the starting view.
PROJECT="$WORK/Steps.qhv"
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" A "" "" B "" ""
cp "$PROJECT" "$WORK/original.qhv"

# save_now: Ctrl+S into the project's own file, then its classes as
# "name|attributes" lines in $WORK/now.
save_now() {
    save_keys
    qhv_dump "$PROJECT" | awk -F'|' '/^class/ { print $2 "|" $9 }' >"$WORK/now"
}
# holds LINE WHAT: the last save holds the class line LINE exactly.
holds() { grep -qxF -- "$1" "$WORK/now" || fail "$2: $(tr '\n' ' ' <"$WORK/now")"; }
lacks() { ! grep -qF -- "$1" "$WORK/now" || fail "$2: $(tr '\n' ' ' <"$WORK/now")"; }
classes() { [ "$(wc -l <"$WORK/now")" = "$1" ] || fail "$2: $(tr '\n' ' ' <"$WORK/now")"; }

app_start_settled "$PROJECT"
wait_trace "PrimaryKey:Class(1)"

# --- 1
act 225 185
act 900 600
sleep 0.5
[ -z "$(ls "$STATE"/recovery-*.qhv 2>/dev/null)" ] || fail "a click without typing wrote a copy of unsaved work"
save_now
cmp -s "$PROJECT" "$WORK/original.qhv" || fail "a click without typing changed the project: $(qhv_dump "$PROJECT" | tr '\n' ' ')"
pass "a click into a text and away without typing changes nothing"

# --- 2
act 225 185; type_text "a:int"; settle
act 525 185; type_text "b:int"; settle
act 900 600
save_now; holds "A|a:int" "A's edit"; holds "B|b:int" "B's edit"
ctrl z; save_now; holds "A|a:int" "the first Ctrl+Z took A's edit too"; lacks "b:int" "the first Ctrl+Z left B's edit"
ctrl z; save_now; lacks "a:int" "the second Ctrl+Z left A's edit"
ctrl y; ctrl y; save_now; holds "A|a:int" "redo"; holds "B|b:int" "redo"
pass "a click from one text straight into another makes two steps"

# --- 3
act 525 185; key Return; type_text "y:z"; settle
key Escape; key Delete; settle
save_now; classes 1 "Delete after an edit"
ctrl z; save_now; classes 2 "Ctrl+Z after Delete"
grep -q '^B|b:int.*y:z$' "$WORK/now" || fail "B came back without the typed text: $(tr '\n' ' ' <"$WORK/now")"
ctrl z; save_now; holds "B|b:int" "the second Ctrl+Z left the typing"
pass "Delete after an edit: Ctrl+Z brings the class back with the typing, then takes the typing away"

# --- 4
act 225 185; type_text "c"; settle
click_add
save_now; classes 3 "+ during an edit"; holds "A|a:intc" "the edit before +"
ctrl z; save_now; classes 2 "Ctrl+Z after +"; holds "A|a:intc" "Ctrl+Z after + took the edit too"
ctrl z; save_now; holds "A|a:int" "the second Ctrl+Z left the edit"
pass "\"+\" during an edit: the edit and the new class are two steps"
