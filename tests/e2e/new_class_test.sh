#!/usr/bin/env bash
# A press on "+" adds a 250 x 95 class box at a random place inside the visible
# canvas, clear of the side panel; after zooming and panning new boxes still
# land inside the window.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# outline_mask SHOT OUT: the window's pixels of the box outline colour, white on black.
outline_mask() {
    crop "$1" 0 0 "$WW" "$WH" "$WORK/crop.png"
    convert "$WORK/crop.png" -fill black +opaque 'rgb(10,10,10)' -fill white -opaque 'rgb(10,10,10)' "$2"
}
# added_box BEFORE_MASK AFTER_MASK: sets BW BH BX BY to the bounding box of the
# outline pixels that appeared between the two masks.
added_box() {
    convert "$2" \( "$1" -negate \) -compose multiply -composite "$WORK/new.png"
    local box
    box=$(convert "$WORK/new.png" -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no new box ($box)"
    BW=${BASH_REMATCH[1]} BH=${BASH_REMATCH[2]}
    BX=$((BASH_REMATCH[3] - 1)) BY=$((BASH_REMATCH[4] - 1))
}
# inside_window: the box lies in the canvas right of the side panel.
inside_window() {
    [ "$BX" -ge 150 ] && [ "$BY" -ge 45 ] && [ $((BX + BW)) -le "$WW" ] && [ $((BY + BH)) -le "$WH" ] ||
        fail "box ${BW}x${BH} at ($BX,$BY) leaves the canvas of ${WW}x${WH}"
}
# add_class BEFORE_MASK AFTER_MASK: presses "+" and finds the box it added.
add_class() {
    geometry
    click $((WW - 25)) $((WH - 45))
    settle
    shot "$WORK/shot.png"
    outline_mask "$WORK/shot.png" "$2"
    added_box "$1" "$2"
}

app_start
geometry
settle
shot "$WORK/empty.png"
outline_mask "$WORK/empty.png" "$WORK/m0.png"

# Two presses, two boxes of 250 x 95 (the outline adds 2 on every side; the
# panel may hide the leftmost pixels, and the window edge the rightmost).
for i in 1 2; do
    add_class "$WORK/m$((i - 1)).png" "$WORK/m$i.png"
    [ "$BH" -ge 97 ] && [ "$BH" -le 99 ] && [ "$BW" -ge 250 ] && [ "$BW" -le 254 ] ||
        fail "box $i is ${BW}x${BH}"
    inside_window
    [ "$(pixel "$WORK/shot.png" $((BX + BW / 2)) $((BY + 50)))" = "255,255,255" ] || fail "box $i is not white inside"
    pass "box $i: ${BW}x${BH} at ($BX,$BY)"
done

# Five wheel notches back zoom out by 1.01 x 1.02 x ... x 1.05 = 1.159, and a
# middle-button drag pans: the boxes move and shrink on the screen, and new
# ones, 254 / 1.159 = 219 pixels wide, still land inside.
geometry
move 700 400
for _ in 1 2 3 4 5; do xdotool click 5; settle; done
[ "$(count_trace "zsca:")" = 5 ] || fail "$(count_trace "zsca:") zoom steps instead of 5"
shot "$WORK/zoomed.png"
outline_mask "$WORK/zoomed.png" "$WORK/mz.png"
xdotool mousedown 2; sleep 0.12
move 500 250; move 300 150
xdotool mouseup 2
settle
shot "$WORK/moved.png"
outline_mask "$WORK/moved.png" "$WORK/m3.png"
differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != 0 ]; }
differ "$WORK/m2.png" "$WORK/mz.png" || fail "zooming left the boxes unchanged"
differ "$WORK/mz.png" "$WORK/m3.png" || fail "panning left the boxes unchanged"
for i in 4 5; do
    add_class "$WORK/m$((i - 1)).png" "$WORK/m$i.png"
    [ "$BW" -ge 214 ] && [ "$BW" -le 222 ] && [ "$BH" -ge 83 ] && [ "$BH" -le 87 ] ||
        fail "after zooming out, box is ${BW}x${BH}"
    inside_window
    pass "box after zoom and pan: ${BW}x${BH} at ($BX,$BY)"
done
