#!/usr/bin/env bash
# The side panel stays on the same pixels while the canvas zooms and pans, the
# arrow keys pan without the keyboard focus, and the panel's buttons light up
# under the pointer.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

app_start
move 700 400
settle
shot "$WORK/before.png"
panel_parts "$WORK/before.png" "$WORK/before"

# Wheel notches zoom in and out; arrow keys, read from the key state, pan.
for b in 4 4 4 5 5; do xdotool click $b; sleep 0.15; done
for k in Right Down Left; do xdotool keydown $k; sleep 0.4; xdotool keyup $k; done
settle
[ "$(count_trace " event.mouseWheelScroll.delta:1")" -ge 3 ] || fail "wheel forward not traced"
[ "$(count_trace " event.mouseWheelScroll.delta:-1")" -ge 2 ] || fail "wheel back not traced"
[ "$(count_trace "size:")" -ge 1 ] || fail "no zoom-in step"
[ "$(count_trace "zsca:")" -ge 1 ] || fail "no zoom-out step"
shot "$WORK/after.png"
panel_parts "$WORK/after.png" "$WORK/after"
for part in strip glyphs logo add; do
    same_image "$WORK/before_$part.png" "$WORK/after_$part.png" || fail "the panel's $part moved with the canvas"
done
pass "panel pixel-identical after zooming and panning"

# The pointer on "Save" lights its row; on close, the close glyph's corner.
move 60 790
settle
shot "$WORK/hover_save.png"
[ "$(pixel "$WORK/hover_save.png" 5 790)" = "60,60,125" ] || fail "Save not highlighted: $(pixel "$WORK/hover_save.png" 5 790)"
[ "$(pixel "$WORK/hover_save.png" 5 756)" != "60,60,125" ] || fail "Open highlighted too"
geometry
move $((WW - 17)) 9
settle
shot "$WORK/hover_close.png"
crop "$WORK/hover_close.png" $((WW - 31)) 0 28 20 "$WORK/close_lit.png"
crop "$WORK/before.png" $((WW - 31)) 0 28 20 "$WORK/close_plain.png"
same_image "$WORK/close_lit.png" "$WORK/close_plain.png" && fail "close not highlighted"
crop "$WORK/hover_close.png" $((WW - 57)) 0 26 20 "$WORK/maximize_now.png"
crop "$WORK/before.png" $((WW - 57)) 0 26 20 "$WORK/maximize_plain.png"
same_image "$WORK/maximize_now.png" "$WORK/maximize_plain.png" || fail "maximise highlighted too"
pass "hover highlights"

# Back where it was: the frames that drew only the highlights' regions leave
# the window as it was, pixel for pixel.
move 700 400
settle
shot "$WORK/back.png"
same_image "$WORK/back.png" "$WORK/after.png" || fail "the window differs once the highlights have gone"
pass "highlights gone without a trace"

# Arrow keys pan from the key state, focus or not: a class on the canvas moves
# the other way by 800 canvas units a second.
outline_box() {
    crop "$1" 160 0 $((WW - 160)) "$WH" "$WORK/canvas.png"
    convert "$WORK/canvas.png" -fill black +opaque 'rgb(10,10,10)' -fill white -opaque 'rgb(10,10,10)' \
        -bordercolor black -border 1 -format '%@' info:
}
geometry
move 1175 775; settle; press; release; move 600 400; settle
shot "$WORK/class.png"
box0=$(outline_box "$WORK/class.png")
[[ $box0 =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || fail "no class added ($box0)"
x0=${BASH_REMATCH[1]}
# The view moves toward the key, the class the other way: toward the wider side.
if [ "$x0" -gt 390 ]; then key_name=Right sign=-1; else key_name=Left sign=1; fi
xdotool keydown $key_name; sleep 0.25; xdotool keyup $key_name
settle
shot "$WORK/panned.png"
box1=$(outline_box "$WORK/panned.png")
[[ $box1 =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || fail "class lost after the pan ($box1)"
x1=${BASH_REMATCH[1]}
[ $(( (x1 - x0) * sign )) -ge 50 ] || fail "the $key_name key moved the class by $((x1 - x0)) pixels"
pass "the $key_name key pans the canvas (class moved $((x1 - x0)) pixels)"
