#!/usr/bin/env bash
# The program's own window frame: maximise and restore, dragging the title strip,
# resizing from the right and top edges, and closing through the close glyph.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# win_geometry: "X Y WIDTH HEIGHT" of the main window, as the X server has it.
win_geometry() {
    xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                               /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# wait_geometry EXPECTED: waits until the window has that geometry.
wait_geometry() {
    local end=$((SECONDS + 15))
    while [ "$(win_geometry)" != "$1" ]; do
        [ $SECONDS -ge $end ] && fail "geometry is $(win_geometry), expected $1"
        sleep 0.05
    done
}
# A click on a title button acts on the first event after the release: a small move.
click_title_button() { geometry; move "$(( WW - $1 ))" 9; settle; press; release; move "$(( WW - $1 ))" 10; }
# slow_drag X0 Y0 X1 Y1: the window's geometry is recorded in the frame the press
# is seen, so the pointer waits there before it moves. The points are window
# coordinates at the start; the pointer moves on the screen, as the window does.
slow_drag() {
    geometry
    local x0=$((WX + $1)) y0=$((WY + $2)) x1=$((WX + $3)) y1=$((WY + $4)) i
    xdotool mousemove $x0 $y0; settle; press; settle
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((x0 + (x1 - x0) * i / 6)) $((y0 + (y1 - y0) * i / 6)); sleep 0.1
    done
    settle; release
}

app_start
read -r SX SY SW SH <<<"$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print 0, 0, d[1], d[2]}')"
# The window is mapped first and centred on the desktop right after.
BEFORE="$(( (SW - 1200) / 2 )) $(( (SH - 820) / 2 )) 1200 820"
wait_geometry "$BEFORE"

# Maximise fills the screen less 40 pixels at the bottom; restore gives back the
# old geometry exactly, however often it is done.
for round in 1 2; do
    click_title_button 43
    wait_geometry "0 0 $SW $((SH - 40))"
    click_title_button 43
    wait_geometry "$BEFORE"
done
pass "maximise and restore (twice)"

# A press on maximise that is released elsewhere does nothing.
geometry
move $((WW - 43)) 9; settle; press; settle; move $((WW - 200)) 300; settle; release; move $((WW - 201)) 300; settle
[ "$(win_geometry)" = "$BEFORE" ] || fail "a press moved off maximise changed the window: $(win_geometry)"
pass "press on maximise released elsewhere"

# Dragging the title strip moves the window by the pointer's movement.
read -r X0 Y0 _ _ <<<"$BEFORE"
slow_drag 600 20 700 120
wait_geometry "$((X0 + 100)) $((Y0 + 100)) 1200 820"
pass "title strip drag"

# Dragging the right edge widens the window while the canvas content and the
# side panel stay where they are on the screen. A class on "+" gives the canvas
# some content.
move 1175 775; settle; press; release; move 1175 776; settle
MOVED=$(win_geometry)
read -r X1 Y1 _ _ <<<"$MOVED"
shot "$WORK/narrow.png"
# Everything left of the title buttons and "+", below the logo (which keeps to
# the middle of the window).
crop "$WORK/narrow.png" 0 50 1100 770 "$WORK/narrow_part.png"
outline=$(convert "$WORK/narrow_part.png" -fill black +opaque 'rgb(10,10,10)' -fill white -opaque 'rgb(10,10,10)' \
          -format '%[fx:int(mean*w*h)]' info:)
[ "$outline" -gt 100 ] || fail "no class on the canvas to watch ($outline outline pixels)"
slow_drag 1197 400 1297 400
wait_geometry "$X1 $Y1 1300 820"
settle
shot "$WORK/wide.png"
crop "$WORK/wide.png" 0 50 1100 770 "$WORK/wide_part.png"
[ "$(compare -metric AE "$WORK/narrow_part.png" "$WORK/wide_part.png" null: 2>&1)" = 0 ] ||
    fail "the canvas or the panel moved while widening"
[ "$(pixel "$WORK/wide.png" 1250 400)" = "63,63,63" ] || fail "the new part is not canvas"
pass "right edge widens the window; the canvas stays put"

# The top edge has a resize of its own: dragged up, the window grows upwards.
read -r X2 Y2 W2 H2 <<<"$(win_geometry)"
slow_drag 600 2 600 -48
wait_geometry "$X2 $((Y2 - 50)) $W2 $((H2 + 50))"
pass "top edge resizes the window"

# The close glyph ends the program with status 0.
geometry
move $((WW - 17)) 9; settle; press; release
# Not in a command substitution: only this shell can collect the program's status.
app_wait_exit 10 >"$WORK/status" || fail "the program did not end after a click on close"
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status")"
pass "close glyph ends the program with status 0"
