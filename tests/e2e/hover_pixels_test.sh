#!/usr/bin/env bash
# A frame that only lights or darkens a highlight draws just its region, the
# canvas there from a picture of it; links end under "+" and under the title
# strip's glyphs, whose edges blend with the canvas. Lit and left again, the
# window has the pixels it had, every one.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

python3 "$E2E_DIR/qhv_write.py" "$WORK/under.qhv" <<'LINES'
class A|A|600|200|x:int|
class B|B|1160|730|y:int|
class C|C|1148|-30|z:int|
link A|B|DL
link A|C|RL
LINES

app_start_settled "$WORK/under.qhv"
sleep 5.5  # the "Opened" message goes
settle
shot "$WORK/before.png"

# hover_and_leave NAME X Y: the pointer onto a highlight and back to where it was.
hover_and_leave() {
    move "$2" "$3"
    settle
    shot "$WORK/$1.png"
    same_image "$WORK/before.png" "$WORK/$1.png" && fail "$1: no highlight showed"
    move 600 400
    settle
    shot "$WORK/$1-left.png"
    same_image "$WORK/before.png" "$WORK/$1-left.png" ||
        fail "$1: the window differs from before at $(compare -metric AE "$WORK/before.png" "$WORK/$1-left.png" null: 2>&1) pixels"
}
geometry
hover_and_leave plus $((WW - 25)) $((WH - 45))
hover_and_leave maximize $((WW - 45)) 10
pass "a highlight lit and left gives back every pixel of the window"
