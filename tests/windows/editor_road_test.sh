#!/usr/bin/env bash
# quillhaven.exe under Wine, a user's road through it: the side panel shows, "+"
# adds a class, "Generation" writes its sources into DataCa\ with CR LF line
# ends and opens the generation window, the save dialog comes up and, cancelled
# with Escape, gives "empty", and the close glyph ends the program with status 0.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

near() { # near "r,g,b" "r,g,b": each channel within 3
    local IFS=, a b
    read -r -a a <<<"$1"; read -r -a b <<<"$2"
    for i in 0 1 2; do [ $(( a[i] - b[i] )) -le 3 ] && [ $(( b[i] - a[i] )) -le 3 ] || return 1; done
}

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
click 1175 780
move 700 400
settle
shot "$WORK/class.png"
# Only the canvas between the panel and the add button is compared.
crop "$WORK/panel.png" 160 45 980 770 "$WORK/canvas_before.png"
crop "$WORK/class.png" 160 45 980 770 "$WORK/canvas_after.png"
changed=$(compare -metric AE -fuzz 5% "$WORK/canvas_before.png" "$WORK/canvas_after.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 10000 ] 2>/dev/null || fail "no class appeared ($changed pixels changed)"
pass "a click on + adds a class"

# "Generation": the class's header and source in DataCa\, every line ending in
# CR LF, and the generation window above the main one.
click 60 62
gates=$(wait_window '^Enter Name$' 60) || fail "generation window did not open"
wait_trace "file1:" 30
# A class without members gives a header of six lines and an empty source.
[ -e "$WORK/DataCa/Class.cpp" ] || fail "DataCa\\Class.cpp not written"
printf 'class Class\r\n{\r\n\r\n\r\n\r\n}' | cmp -s - "$WORK/DataCa/Class.h" ||
    fail "Class.h is not the six CR LF lines: $(od -c "$WORK/DataCa/Class.h" | head -5)"
for f in Class.h Class.cpp; do
    [ "$(tr -cd '\n' <"$WORK/DataCa/$f" | wc -c)" = "$(grep -c $'\r$' "$WORK/DataCa/$f" || true)" ] ||
        fail "$f has a line break that is not CR LF"
done
out_lines | grep -qx "file0:Class.cpp\|file0:Class.h" || fail "generated files not listed"
geometry "$gates"
[ "$WW" = 600 ] && [ "$WH" = 600 ] || fail "generation window is ${WW}x${WH}"
pass "Generation writes Class.h and Class.cpp with CR LF and opens its 600 x 600 window"

# Close the generation window with its "X" so that the save dialog is the only
# other window.
geometry "$gates"
xdotool mousemove $((WX + 581)) $((WY + 22)); sleep 0.3
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 && fail "generation window did not close"
pass "the generation window closes with its X"

# "Save" shows the save dialog; Escape cancels it and the program says "empty".
click 60 790
dialog=$(wait_window '^Quillhaven Save$' 60) || fail "save dialog did not appear"
sleep 1
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key --window "$dialog" Escape 2>/dev/null || xdotool key Escape
wait_trace "empty" 30
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^Quillhaven Save$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Quillhaven Save$' >/dev/null 2>&1 && fail "save dialog still open"
[ -e "$WORK/Project.qhv" ] && fail "a cancelled save wrote a file"
pass "the save dialog appears and, cancelled, gives empty"

# The close glyph ends the program with status 0.
click 1185 9
status=$(app_wait_exit 60) || fail "program did not end after the close glyph"
[ "$status" = 0 ] || fail "exit status after close: $status"
pass "the close glyph ends the program with status 0"
