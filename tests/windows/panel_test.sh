#!/usr/bin/env bash
# quillhaven.exe under Wine: the side panel shows, "+" adds a class, and the
# close glyph ends the program with status 0.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

app_start
wait_trace "pwstri::" 30
out_lines | grep -qxF "pwstri::$(windows_path "$DIST")\\texture\\whiteS_L.png" ||
    fail "logo path not printed in Windows form"
# The dark strip on the left and the add button's backing at the bottom right,
# both over the gray canvas; the row under the pointer lights up.
move 60 790
settle
shot "$WORK/panel.png"
strip=$(pixel "$WORK/panel.png" 152 300)
near "$strip" "22,22,22" || fail "no panel strip at the left edge: $strip"
add_back=$(pixel "$WORK/panel.png" 1195 762)
near "$add_back" "33,33,33" || fail "no add button at the bottom right: $add_back"
[ "$(pixel "$WORK/panel.png" 5 790)" = "60,60,125" ] || fail "Save not highlighted: $(pixel "$WORK/panel.png" 5 790)"
pass "side panel drawn, logo path in Windows form"

# "+" adds a class: a 250 x 95 box appears somewhere on the canvas.
click_settled 1175 780
move 700 400
settle
shot "$WORK/class.png"
# Only the canvas between the panel and the add button is compared.
crop "$WORK/panel.png" 160 45 980 770 "$WORK/canvas_before.png"
crop "$WORK/class.png" 160 45 980 770 "$WORK/canvas_after.png"
changed=$(compare -metric AE -fuzz 5% "$WORK/canvas_before.png" "$WORK/canvas_after.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 10000 ] 2>/dev/null || fail "no class appeared ($changed pixels changed)"
pass "a click on + adds a class"

close_with_glyph
