#!/usr/bin/env bash
# quillhaven.exe under Wine: "Generation" writes the class's header and source
# into DataCa\ with CR LF line ends and opens the generation window, whose "X"
# closes it again; the program then ends normally.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

app_start
click_settled 1175 780
move 700 400
settle

# "Generation": the class's header and source in DataCa\, every line ending in
# CR LF, and the generation window above the main one.
click_settled 60 62
gates=$(wait_window '^Enter Name$' 60) || fail "generation window did not open"
wait_trace "file1:" 30
# A class without members gives its name, the braces and three empty lines
# between them, inside the include guard.
[ -e "$WORK/DataCa/Class.cpp" ] || fail "DataCa\\Class.cpp not written"
cmp -s "$WORK/DataCa/Class.h" <(printf '#ifndef CLASS_H\r\n#define CLASS_H\r\n\r\nclass Class\r\n{\r\n\r\n\r\n\r\n};\r\n\r\n#endif') ||
    fail "Class.h is not the guarded empty class: $(od -c "$WORK/DataCa/Class.h" | head -5)"
for f in Class.h Class.cpp; do
    [ "$(tr -cd '\n' <"$WORK/DataCa/$f" | wc -c)" = "$(grep -c $'\r$' "$WORK/DataCa/$f" || true)" ] ||
        fail "$f has a line break that is not CR LF"
done
out_lines | grep -qx "file0:Class.cpp\|file0:Class.h" || fail "generated files not listed"
geometry "$gates"
[ "$WW" = 600 ] && [ "$WH" = 600 ] || fail "generation window is ${WW}x${WH}"
pass "Generation writes Class.h and Class.cpp with CR LF and opens its 600 x 600 window"

# Its "X" closes the window: press and release over the glyph, which the
# window hit-tests against the desktop pointer.
# The main thread samples the desktop pointer once per frame, so the pointer
# rests on the glyph a moment before the click; a slow frame gets a second try.
geometry "$gates"
xdotool mousemove $((WX + 581)) $((WY + 22))
for _ in 1 2 3; do
    sleep 1
    xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 || break 2
        sleep 0.1
    done
done
xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 && fail "generation window did not close"
pass "the generation window closes with its X"

close_with_glyph
