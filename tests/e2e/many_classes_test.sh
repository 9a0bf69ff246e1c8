#!/usr/bin/env bash
# Many classes at once on a project placed by a file: a band selects two of
# three classes and a header drag moves both (one undo step); Shift+click adds
# a class to the selection and Delete takes both; Ctrl+A, Delete and Ctrl+Z;
# Ctrl+C read by xclip, Mermaid text from xclip pasted by Ctrl+V, Ctrl+D;
# Ctrl+F finds a class and Enter selects it; Home fits a diagram that reaches
# out of the window into the canvas.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

# A dump's class lines as "name x y", one a line, in list order.
places() { qhv_dump "$1" | sed -n 's/^class [^|]*|\([^|]*\)|\([^|]*\)|\([^|]*\)|.*/\1 \2 \3/p'; }
saved_places() { save_as "$WORK/$1.qhv"; places "$WORK/$1.qhv"; }

python3 "$E2E_DIR/qhv_write.py" "$WORK/three.qhv" <<'LINES'
class Class|Alpha|300|150||
class Class(1)|Beta|650|150||
class Class(2)|Gamma|300|450||
LINES
app_start_settled "$WORK/three.qhv"
start=$(places "$WORK/three.qhv")

# The band from empty canvas above and left of Alpha to inside Beta's header.
drag_settled 250 100 700 170
# Alpha's header, left of its name, dragged 50 right and 40 down.
drag_settled 315 162 365 202
[ "$(saved_places moved)" = "$(printf 'Alpha 350 190\nBeta 700 190\nGamma 300 450')" ] ||
    fail "the band and the drag moved: $(places "$WORK/moved.qhv")"
key ctrl+z
settle
[ "$(saved_places undone)" = "$start" ] || fail "Ctrl+Z left: $(places "$WORK/undone.qhv")"
pass "a band selects two of three classes, a header drag moves both, Ctrl+Z takes the move back"

# Alpha, then Shift+click on Gamma: Delete takes both and leaves Beta.
act 315 162
move 315 462; settle
xdotool keydown shift; sleep 0.1
press; settle; release; settle
xdotool keyup shift; sleep 0.1
key Delete
settle
[ "$(saved_places shifted)" = "Beta 650 150" ] || fail "Shift+click and Delete left: $(places "$WORK/shifted.qhv")"
key ctrl+z
settle
[ "$(saved_places back)" = "$start" ] || fail "Ctrl+Z after the delete left: $(places "$WORK/back.qhv")"
pass "Shift+click adds a class; Delete deletes both, one undo step"

key ctrl+a
key Delete
settle
[ -z "$(saved_places emptied)" ] || fail "Ctrl+A and Delete left: $(places "$WORK/emptied.qhv")"
key ctrl+z
settle
[ "$(saved_places all_back)" = "$start" ] || fail "Ctrl+Z after Ctrl+A and Delete left: $(places "$WORK/all_back.qhv")"
pass "Ctrl+A then Delete deletes every class, Ctrl+Z brings them back"

# Ctrl+C: every class on the clipboard as PlantUML, for another program to read.
key ctrl+a ctrl+c
wait_trace "copied:3"
clip=$(xclip -o -selection clipboard)
case "$clip" in *@startuml*@enduml*) ;; *) fail "Ctrl+C put no PlantUML on the clipboard: $clip" ;; esac
for name in Alpha Beta Gamma; do
    grep -q "$name" <<<"$clip" || fail "the clipboard lacks $name: $clip"
done
pass "Ctrl+C puts the selected classes on the clipboard as PlantUML"

# Mermaid text another program put there: Ctrl+V pastes it around the
# pointer, laid out, with fresh keys (Alpha's name stays), each box as wide as
# its member lines; one step.
printf 'classDiagram\n  class Alpha\n  class Delta {\n    +description_of_delta : std::string\n  }\n  Alpha <|-- Delta\n' |
    xclip -selection clipboard
move 900 500; settle
key ctrl+v
wait_trace "pasted:2"
settle
save_as "$WORK/pasted.qhv"
places "$WORK/pasted.qhv" | head -n 3 | cmp -s - <(echo "$start") || fail "the paste moved the classes there"
pasted=$(places "$WORK/pasted.qhv" | tail -n +4)
[ "$(cut -d' ' -f1 <<<"$pasted" | tr '\n' ' ')" = "Alpha Delta " ] || fail "pasted: $pasted"
keys=$(qhv_dump "$WORK/pasted.qhv" | sed -n 's/^class \([^|]*\)|.*/\1/p' | tr '\n' ' ')
[ "$keys" = "Class Class(1) Class(2) Class(3) Class(4) " ] || fail "pasted keys: $keys"
while read -r name x y; do
    [ "${x%.*}" -gt 300 ] && [ "${x%.*}" -lt 1300 ] && [ "${y%.*}" -gt 100 ] && [ "${y%.*}" -lt 900 ] ||
        fail "$name was pasted at $x $y, far from the pointer at 900 500"
done <<<"$pasted"
[ "$(qhv_dump "$WORK/pasted.qhv" | grep -c '^link ')" = 1 ] || fail "the pasted link is missing"
# 35 glyphs of Fira Code at 9 units, less one, and the 61 beside them.
delta_width=$(qhv_dump "$WORK/pasted.qhv" | awk -F'|' '$2 == "Delta" { print $5 }')
[ "$delta_width" = 375 ] || fail "Delta was pasted $delta_width wide, not as wide as its member line"
key ctrl+z
settle
[ "$(saved_places unpasted)" = "$start" ] || fail "Ctrl+Z after the paste left: $(places "$WORK/unpasted.qhv")"
pass "Ctrl+V pastes Mermaid text from another program around the pointer; Ctrl+Z takes it back"

# Text that is no class diagram pastes nothing, and says which line stopped it.
printf 'Shopping: milk, bread\n' | xclip -selection clipboard
key ctrl+v
wait_trace "nothing pasted"
printf '@startuml\nclass A {\n  x:int\nclass B\n' | xclip -selection clipboard
key ctrl+v
settle
[ "$(saved_places refused)" = "$start" ] || fail "plain text pasted: $(places "$WORK/refused.qhv")"
grep -qx "Nothing pasted: line 1: no @startuml line: not a PlantUML diagram" "$WORK/err.txt" ||
    fail "no word of the plain text's refusal"
grep -qx "Nothing pasted: line 2: the body of class A opens here and is never closed" "$WORK/err.txt" ||
    fail "no word of the unclosed class's line"
pass "text that is no class diagram pastes nothing, and the message names the line"

# Ctrl+D: Beta duplicated beside itself, 40 units right of its box.
act 665 162
key ctrl+d
wait_trace "pasted:1"
settle
[ "$(saved_places duplicated)" = "$(printf '%s\nBeta 940 150' "$start")" ] ||
    fail "Ctrl+D left: $(places "$WORK/duplicated.qhv")"
key ctrl+z
settle
pass "Ctrl+D duplicates the selection beside itself"

# Ctrl+F, "gam", Enter: Gamma is selected and centred.
before=$(count_trace "found:")
key ctrl+f
type_text "gAm"
key Return
wait_trace "found:Class(2)"
settle
# The selected class is the one Delete takes.
key Escape
settle
key Delete
settle
[ "$(saved_places found)" = "$(printf 'Alpha 300 150\nBeta 650 150')" ] ||
    fail "Ctrl+F, Enter and Delete left: $(places "$WORK/found.qhv")"
pass "Ctrl+F then Enter selects the class found"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# Home: a diagram that reaches beyond the window on two sides is fitted into
# the canvas beside the panel: every class's three white sections (name,
# attributes, methods) in sight, none cut by the canvas's edge.
python3 "$E2E_DIR/qhv_write.py" "$WORK/wide.qhv" <<'LINES'
class Class|Near|300|150||
class Class(1)|Right|1500|150||
class Class(2)|Low|300|1100||
LINES
# sections SHOT: how many white areas of a box's section lie whole in the
# canvas beside the panel, between the title strip and the message line.
sections() {
    geometry
    python3 - "$1" "$WX" "$WY" "$WW" "$WH" <<'PY'
import subprocess, sys
shot, wx, wy, ww, wh = sys.argv[1], *map(int, sys.argv[2:])
left, top, right, bottom = 160, 45, ww - 10, wh - 55
w, h = right - left, bottom - top
data = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, wx + left, wy + top), "+repage",
                       "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
px = data.split(maxsplit=4)[4]
white = {(i % w, i // w) for i in range(w * h) if px[3 * i:3 * i + 3] == b"\xff\xff\xff"}
spots = 0
while white:
    todo = [white.pop()]
    size, cut = 0, False
    while todo:
        x, y = todo.pop()
        size += 1
        cut = cut or x in (0, w - 1) or y in (0, h - 1)
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if n in white:
                white.remove(n)
                todo.append(n)
    # A handle's white dot is small; a section is a band across the box.
    if size >= 200 and not cut:
        spots += 1
print(spots)
PY
}
app_start_settled "$WORK/wide.qhv"
shot "$WORK/before-home.png"
[ "$(sections "$WORK/before-home.png")" = 3 ] || fail "before Home $(sections "$WORK/before-home.png") sections were in sight, not 3"
key Home
wait_trace "fit:3"
settle
shot "$WORK/home.png"
[ "$(sections "$WORK/home.png")" = 9 ] || fail "after Home $(sections "$WORK/home.png") sections are in the canvas, not 9"
pass "Home fits every class into the canvas"
