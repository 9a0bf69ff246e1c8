#!/usr/bin/env bash
# The arrow keys pan the canvas by whole pixels; at the first zoom the classes'
# texts are then drawn from pictures of them made once, and the window shows
# the pixels of the diagram's PNG (drawn glyph by glyph) wherever a pan leaves it.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
trap e2e_cleanup EXIT

# Texts of several lines, one running past its box, a name beyond ASCII; all
# clear of the panel, "+" and the message line, with room about them for a
# pan of a step or two (longer steps where passes are slow).
python3 "$E2E_DIR/qhv_write.py" "$WORK/texts.qhv" <<'LINES'
class Shape|Shape|370|265|x:int\ny:float\nlabel:std::string_and_then_some_more|area():float\nmove(dx:int,dy:int):void
class Circle|Kreis Üß|670|285|r:float\nfill:Colour|draw():void
class Box|<Box & "Co">|490|435|w:int|
link Shape|Circle|RL
LINES
"$APP" --export "$WORK/texts.png" "$WORK/texts.qhv" >/dev/null 2>"$WORK/png.err" || fail "--export PNG: $(cat "$WORK/png.err")"

# against_png NAME: the window's canvas against the PNG; prints where the drawing lies.
against_png() {
    settle; geometry; shot "$WORK/$1.png"
    python3 "$E2E_DIR/picture_check.py" png "$WORK/texts.png" "$WORK/$1.png" $((WX + 170)) $((WY + 50)) \
        $((WW - 250)) $((WH - 120)) || fail "$1: the window differs from the PNG"
}

app_start_settled "$WORK/texts.qhv"
start=$(against_png start)
echo "$start"
previous=$start
# hold KEY...: each key held a moment, as a person pans.
hold() {
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    local k
    for k in "$@"; do xdotool keydown "$k"; sleep 0.06; xdotool keyup "$k"; sleep 0.1; done
}
# Each pan goes one step from where the drawing started, or back.
for keys in "Left Up" "Right Down" "Right Down"; do
    hold $keys
    now=$(against_png "panned")
    echo "$now"
    [ "${now#* at }" != "${previous#* at }" ] || fail "the keys $keys did not pan: $now"
    previous=$now
done
pass "panned by the arrow keys, the window shows the PNG's pixels"
