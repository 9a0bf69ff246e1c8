#!/usr/bin/env bash
# Editing never touches what the user did not aim at: one run on a project whose
# classes overlap each other and the side panel. A press acts on the topmost
# class only; a press on the panel belongs to the panel; a link is picked up only
# by a press on its handle; Escape ends an edit; Delete and the keypad's + act
# on short taps, and both belong to the text while it is edited: + is typed,
# not zoomed. The saved file is read back at the end.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# At the starting view a canvas unit is a window pixel. "Over" lies on "Under":
# at (625, 180) the pointer is in Over's name and in Under's attribute section.
# "Panel" lies under the side panel; a link joins Link's right handle to
# Target's left handle at (800, 547).
python3 - "$WORK/start.qhv" <<'EOF'
import struct, sys
SEP = b"\\_$"
classes = [("Under", "id:int", 400, 150), ("Over", "", 500, 170), ("Panel", "", 40, 300),
           ("Link", "", 300, 500), ("Target", "", 800, 500), ("Doomed", "", 900, 150)]
out = b""
for key, attrs, x, y in classes:
    out += key.encode() + SEP + key.encode() + SEP + attrs.encode() + SEP + SEP
    out += struct.pack("<ffffII", 250, 95, x, y, 1, 1)
out += b".^$" + b"Link" + SEP + b"Target" + SEP + b"RL"
open(sys.argv[1], "wb").write(bytes(c ^ 0x5A for c in out))
EOF

fake_dialogs
app_start_settled "$WORK/start.qhv"

# 1. One press on the overlap edits Over's name alone; the keypad's + is typed.
act 625 180
type_text "X"
key KP_Add KP_Add KP_Add
key Escape
type_text "y"

# 2. A click and a drag on the panel, over "Panel", leave it alone.
act 100 375
type_text "zz"
drag_settled 100 310 130 450

# 3. Pressed on Link's body and swept over Target's handle with the button held:
# the link stays. The press started an edit of Link's methods; Escape ends it.
move 350 580; settle; press; settle
move 800 547; settle
move 700 700; settle; release; settle
key Escape
type_text "q"

# 4. During an edit Delete belongs to the text; once Escape ended the edit, a
# tap on Delete deletes the selected class.
act 1000 190
key Delete
settle
key Escape
key Delete
settle

# 5. With no edit, a tap on the keypad's + zooms.
# A zoom-in step traces "size:" at the start of a line (opening traces "file_size:").
zoom_steps() { grep -c "^size:" "$WORK/out.txt" || true; }
act 700 700
[ "$(zoom_steps)" = 0 ] || fail "the keypad's + zoomed during a text edit"
key KP_Add
settle
[ "$(zoom_steps)" = 1 ] || fail "a tap on the keypad's + gave $(zoom_steps) zoom steps"
pass "the keypad's + is typed during an edit and zooms otherwise"

save_as "$WORK/saved.qhv"
qhv_dump "$WORK/saved.qhv" >"$WORK/dump.txt"
# expect KEY "NAME|PX|PY|ATTRIBUTES|METHODS" WHY: the saved class, sizes aside.
expect() {
    local line
    line=$(grep "^class $1|" "$WORK/dump.txt" | cut -d'|' -f2-4,9,10 || true)
    [ "$line" = "$2" ] || { cat "$WORK/dump.txt" >&2; fail "$3: $1 saved as '$line'"; }
}
expect Under "Under|400|150|id:int|" "the covered class changed"
expect Over "OverX+++|500|170||" "the topmost class's name is not what was typed"
pass "a press on overlapping classes edits the topmost one alone; Escape ends the edit"
expect Panel "Panel|40|300||" "a press on the panel reached the class under it"
pass "presses on the side panel leave the class under it alone"
grep -qxF "link Link|Target|RL" "$WORK/dump.txt" || fail "a handle swept with the button held lost its link"
expect Link "Link|300|500||" "typing after Escape reached the text"
pass "a swept handle keeps its link"
grep -q "^class Doomed" "$WORK/dump.txt" && fail "a tap on Delete did not delete the selected class"
pass "after Escape, a tap on Delete deletes the class whose text was edited"
