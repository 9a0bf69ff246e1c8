#!/usr/bin/env bash
# quillhaven.exe under Wine: "Generation" writes the class's header and source
# into DataCa\ with CR LF line ends and opens the generation window, whose "X"
# closes it again; the program then ends normally.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

app_start
click 1175 780
move 700 400
settle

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

# Its "X" closes the window: press and release over the glyph, which the
# window hit-tests against the desktop pointer.
geometry "$gates"
xdotool mousemove $((WX + 581)) $((WY + 22)); sleep 0.3
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 && fail "generation window did not close"
pass "the generation window closes with its X"

# The close glyph ends the program with status 0.
click 1185 9
app_wait_exit 60 >"$WORK/status" || fail "program did not end after the close glyph"
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status after close: $(cat "$WORK/status")"
pass "the close glyph ends the program with status 0"
