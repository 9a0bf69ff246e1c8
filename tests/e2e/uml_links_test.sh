#!/usr/bin/env bash
# Links and classes given a UML kind on a project placed by a file: a press on
# the link selects it; a row of its chooser and its keys give it kinds; R
# reverses it; a right click on a class and a key give the class a kind. Each
# change is saved with Ctrl+S and compared in the file; a screenshot shows the
# marks where they belong; Ctrl+Z takes each change back byte for byte; the
# saved file opens again and saves to the same bytes.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

# Car at (200, 150) and Wheel at (700, 150), 250 by 95: the link runs straight
# from Car's right handle (450, 197.5) to Wheel's left handle (700, 197.5).
PROJECT="$WORK/Project.qhv"
printf 'class Car|Car|200|150||\nclass Wheel|Wheel|700|150||\nlink Car|Wheel|RL\n' |
    python3 "$E2E_DIR/qhv_write.py" "$PROJECT"

save_now() {
    save_keys
    cp "$PROJECT" "$WORK/$1.qhv"
}
saved_is() { cmp -s "$PROJECT" "$WORK/$1.qhv" || fail "$2: $(qhv_dump "$PROJECT" | tr '\n' ' ')"; }
dump_has() { qhv_dump "$PROJECT" | grep -qxF -- "$1" || fail "$2: $(qhv_dump "$PROJECT" | tr '\n' ' ')"; }
chosen() { key "$1"; settle; }

app_start_settled "$PROJECT"
wait_trace "PrimaryKey:Wheel"
save_now s0
cmp -s "$PROJECT" "$WORK/s0.qhv" || fail "a plain project saved differently"

act 575 198                                  # on the link, between the boxes
chosen 1
save_now s1
dump_has "link Car|Wheel|RL|1|||||" "key 1 did not make a generalization"
shot "$WORK/general.png"
# The hollow triangle at Wheel's handle: its outline white, its inside the canvas's colour.
[ "$(pixel "$WORK/general.png" 686 197)" = "63,63,63" ] || fail "no hollow triangle inside: $(pixel "$WORK/general.png" 686 197)"
[ "$(pixel "$WORK/general.png" 685 190)" = "255,255,255" ] || fail "no triangle outline: $(pixel "$WORK/general.png" 685 190)"
pass "a press selects the link and key 1 gives it a generalization, drawn as a hollow triangle"

# The chooser stands 12 pixels right of and below the press; each row is 20 high after 4 of padding.
act 575 198
act 600 $((198 + 12 + 4 + 5 * 20 + 10))    # the row "5  composition"
save_now s2
dump_has "link Car|Wheel|RL|5|||||" "the chooser's row did not make a composition"
chosen r
save_now s3
dump_has "link Wheel|Car|LR|5|||||" "R did not reverse the link"
shot "$WORK/composition.png"
# The filled diamond now starts at Wheel's left handle, the whole.
[ "$(pixel "$WORK/composition.png" 689 202)" = "255,255,255" ] || fail "no filled diamond: $(pixel "$WORK/composition.png" 689 202)"
pass "the chooser makes a composition and R reverses it: the filled diamond at the whole"

for k in 0 2 3 4 6; do chosen "$k"; done
save_now s4
dump_has "link Wheel|Car|LR|6|||||" "the last key did not make a dependency"

move 215 160; settle
xdotool click 3; settle                      # a right click on Car's header: its kinds
chosen 2
save_now s5
dump_has "class kinds 2 0" "the class chooser did not make an interface"
pass "keys give the link every kind; a right click and a key make Car an interface"

# Each change was one step (the five kind keys are five steps).
ctrl z; save_now u4; saved_is s4 "Ctrl+Z of the class kind"
for _ in 1 2 3 4 5; do ctrl z; done; save_now u3; saved_is s3 "Ctrl+Z of the five kind keys"
ctrl z; save_now u2; saved_is s2 "Ctrl+Z of the reverse"
ctrl z; save_now u1; saved_is s1 "Ctrl+Z of the chooser's row"
ctrl z; save_now u0; saved_is s0 "Ctrl+Z of key 1"
pass "Ctrl+Z takes each change back, byte for byte"

ctrl y; ctrl y; ctrl y; for _ in 1 2 3 4 5 6; do ctrl y; done; save_now r5; saved_is s5 "Ctrl+Y to the last step"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
cp "$WORK/s5.qhv" "$PROJECT"
app_start_settled "$PROJECT"
wait_trace "PrimaryKey:Wheel"
save_now reopened; saved_is s5 "the reopened project saved differently"
pass "the saved kinds open again and save to the same bytes"

# Typed in place: the link made an association from Wheel to Car, whose end at
# Car's right handle (450, 197.5) shows a selected link's empty multiplicity
# above the curve and its role below, both starting 18 units right of the
# handle, past the arrowhead.
act 575 198
chosen 3
save_now t0
dump_has "link Wheel|Car|LR|3|||||" "key 3 did not make an association"
act 480 185                                  # the multiplicity's empty spot
type_text "0..*"; key Return; settle
save_now t1
dump_has "link Wheel|Car|LR|3|||0..*||" "the multiplicity typed in place was not kept"
act 480 209                                  # the role's empty spot
key minus space; type_text "car"; key Return; settle
save_now t2
dump_has "link Wheel|Car|LR|3|||0..*|- car|" "the role typed in place was not kept"
shot "$WORK/ends.png"; geometry
# The multiplicity's white letters on the canvas above the curve.
python3 - "$WORK/ends.png" "$WX" "$WY" <<'PY' || fail "no multiplicity drawn above Car's end"
import subprocess, sys
png, wx, wy = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
crop = f"40x16+{wx + 466}+{wy + 177}"
out = subprocess.run(["convert", png, "-crop", crop, "txt:-"], capture_output=True, text=True).stdout
sys.exit(0 if "#FFFFFF" in out.upper() else 1)
PY
pass "a multiplicity and a role typed at the selected link's end are saved and drawn"

ctrl z; save_now v1; saved_is t1 "Ctrl+Z of the role"
ctrl z; save_now v0; saved_is t0 "Ctrl+Z of the multiplicity"
ctrl y; ctrl y; save_now v2; saved_is t2 "Ctrl+Y to the role"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true
cp "$WORK/t2.qhv" "$PROJECT"
app_start_settled "$PROJECT"
wait_trace "PrimaryKey:Wheel"
save_now reopened2; saved_is t2 "the reopened ends saved differently"
pass "each typed text is one undo step; the texts open again and save to the same bytes"
