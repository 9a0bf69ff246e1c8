#!/usr/bin/env bash
# A user's whole road: two classes added, linked, named and filled in by typing,
# one moved by its header; the view zoomed and panned; the diagram saved, cleared
# with New and opened again; C++ generated, paged through and saved into a folder
# from the generation window, whose sources compile; then both windows closed.
# With QH_SCREENSHOT_OUT set, the finished diagram is copied there as a PNG.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs
started=$SECONDS

# Where the classes are put: Shape is dragged to a first place, filled in, then
# moved to its last place beside Circle.
SAX=330 SAY=520   # Shape, first
PAX=330 PAY=260   # Shape, last
PBX=760 PBY=440   # Circle
# The pointer rests here between steps: empty canvas, never under the
# generation window, which opens at most 600 pixels from the screen's corner.
REST_X=1100 REST_Y=150
rest() { move $REST_X $REST_Y; settle; }

# pixels_like / pixels_unlike FILE X Y W H COLOUR: how many pixels of a part of
# a screenshot are (are not) COLOUR, give or take a few levels. X and Y are
# relative to window $PIXEL_WIN, the main window unless set.
pixels_like() {
    geometry "${PIXEL_WIN:-$WIN}"
    convert "$1" -crop "$4x$5+$((WX + $2))+$((WY + $3))" +repage -fuzz 3% -fill white -opaque "$6" \
        -fill black +opaque white -colorspace gray -format "%[fx:round(mean*w*h)]" info:
}
pixels_unlike() { echo $(($4 * $5 - $(pixels_like "$@"))); }

# place FILE INDEX X Y: the INDEXth class of a saved project lies at X Y, give
# or take a pixel (a dragged box lands where the pointer left it).
place() {
    local line x y
    line=$(qhv_dump "$1" | sed -n "$(($2 + 1))p")
    x=$(field "$line" 3 | cut -d. -f1); y=$(field "$line" 4 | cut -d. -f1)
    [ $((x - $3)) -le 1 ] && [ $(($3 - x)) -le 1 ] && [ $((y - $4)) -le 1 ] && [ $(($4 - y)) -le 1 ]
}

# --- 1. Two classes from "+", at random places. Boxes (95 high before any typing,
# handles included) that touch each other or a place the other one is dragged to
# are started again.
overlap() { # X1 Y1 X2 Y2: two new boxes with a margin
    [ $(($1 - $3)) -lt 270 ] && [ $(($3 - $1)) -lt 270 ] && [ $(($2 - $4)) -lt 115 ] && [ $(($4 - $2)) -lt 115 ]
}
usable() {
    overlap "$AX" "$AY" "$BX" "$BY" && return 1
    # Each box's white pixel checked below must lie above the message line that
    # the save of the layout has just put over the bottom of the canvas.
    [ $((AY + 60)) -lt $((WH - 50)) ] && [ $((BY + 60)) -lt $((WH - 50)) ] || return 1
    if ! overlap "$BX" "$BY" $SAX $SAY; then ORDER="A B"
    elif ! overlap "$AX" "$AY" $PBX $PBY; then ORDER="B A"
    else return 1; fi
}
two_classes usable
mapfile -t classes < <(qhv_dump "$WORK/layout.qhv")
[ "$(field "${classes[0]}" 1)" = "class Class" ] && [ "$(field "${classes[1]}" 1)" = "class Class(1)" ] ||
    fail "the new classes are: ${classes[*]}"
rest
shot "$WORK/added.png"
for at in "$AX $AY" "$BX $BY"; do
    set -- $at
    [ "$(pixel "$WORK/added.png" $(($1 + 125)) $(($2 + 60)))" = "255,255,255" ] || fail "no white box at $1,$2"
done
pass "two classes added at ($AX,$AY) and ($BX,$BY)"

# Each to its place by its header, left of the name.
for c in $ORDER; do
    if [ "$c" = A ]; then drag_settled $((AX + 15)) $((AY + 12)) $((SAX + 15)) $((SAY + 12))
    else drag_settled $((BX + 15)) $((BY + 12)) $((PBX + 15)) $((PBY + 12)); fi
done
save_as "$WORK/placed.qhv"
place "$WORK/placed.qhv" 0 $SAX $SAY && place "$WORK/placed.qhv" 1 $PBX $PBY ||
    fail "classes not dragged to their places: $(qhv_dump "$WORK/placed.qhv" | tr '\n' ' ')"
pass "classes dragged by their headers to ($SAX,$SAY) and ($PBX,$PBY)"

# --- 2. A link from Class's right handle to Class(1)'s left handle.
rest
shot "$WORK/unlinked.png"
gap="$((SAX + 262)) $((PBY + 20)) $((PBX - SAX - 274)) $((SAY + 60 - PBY))"
[ "$(pixels_like "$WORK/unlinked.png" $gap white)" = 0 ] || fail "white between the boxes before linking"
m=$(mark)
drag_settled $((SAX + 250)) $((SAY + 47)) $PBX $((PBY + 47))
since "$m" | grep -qx "name:Class  active node3" || fail "the link did not start from Class's right handle"
since "$m" | grep -q "^type_data_line:" || fail "the link drag did not end"
rest
shot "$WORK/linked.png"
curve=$(pixels_like "$WORK/linked.png" $gap white)
[ "$curve" -gt 40 ] || fail "no link drawn between the boxes ($curve white pixels)"
pass "linked: $curve white pixels between the boxes"

# --- 3. Names, attributes and methods, typed. A press on the name starts its
# edit and Enter ends it; a press on a section starts that section's edit, Enter
# starts a new line there, and a press elsewhere ends it.
# name X Y OLD_LENGTH NAME: renames the class whose box is at X Y.
name() {
    local m; m=$(mark)
    act $(($1 + 125)) $(($2 + 8))
    wait_since "$m" "chang name"
    key $(printf 'BackSpace %.0s' $(seq 1 "$3"))
    type_text "$4"
    key Return
    settle
    since "$m" >"$WORK/step.txt"
    grep -qx "edit mode  NameEdite" "$WORK/step.txt" || fail "name $4 not copied into the class"
    grep -qx "$4" "$WORK/step.txt" || fail "typed name $4 not traced"
    grep -qx "zero" "$WORK/step.txt" || fail "Enter did not end the edit of $4"
}
# lines X Y SECTION_Y EDITOR LINE...: types lines into the section of the box
# at X Y that a press at X+100, Y+SECTION_Y reaches.
lines() {
    local x=$1 y=$2 at=$3 editor=$4 m first=1 line
    shift 4
    m=$(mark)
    act $((x + 100)) $((y + at))
    wait_since "$m" "ative $editor"
    for line in "$@"; do
        [ $first = 1 ] || key Return
        type_text "$line"
        first=0
    done
    settle
    since "$m" >"$WORK/step.txt"
    for line in "$@"; do
        grep -qF -- "$line" "$WORK/step.txt" || fail "typed line $line not traced"
    done
}
name $SAX $SAY 5 Shape
lines $SAX $SAY 40 attributeEdite "x:int" "y:float"
lines $SAX $SAY 100 methodEdite "area():float" "f(a:int, b:float):void"
name $PBX $PBY 8 Circle
lines $PBX $PBY 40 attributeEdite "radius:double" "tags:std::vector<int>"
lines $PBX $PBY 100 methodEdite "scale(by:double):void" "name():std::string"
grep -qx "edit mode  MethodeEdite" "$WORK/step.txt" || fail "methods not copied into the class"
act $REST_X $REST_Y
pass "named Shape and Circle, two attributes and two methods each"

# --- 4. Shape moved by its header to its last place.
drag_settled $((SAX + 15)) $((SAY + 12)) $((PAX + 15)) $((PAY + 12))
act $REST_X $REST_Y
save_as "$WORK/moved.qhv"
place "$WORK/moved.qhv" 0 $PAX $PAY || fail "Shape not moved to ($PAX,$PAY): $(qhv_dump "$WORK/moved.qhv" | head -1)"
place "$WORK/moved.qhv" 1 $PBX $PBY || fail "Circle moved as well: $(qhv_dump "$WORK/moved.qhv" | sed -n 2p)"
rest
shot "$WORK/moved.png"
[ "$(pixel "$WORK/moved.png" $((PAX + 125)) $((PAY + 60)))" = "255,255,255" ] || fail "Shape not drawn at its new place"
[ "$(pixel "$WORK/moved.png" $((SAX + 125)) $((SAY + 100)))" = "63,63,63" ] || fail "Shape still drawn at its old place"
pass "Shape moved from ($SAX,$SAY) to ($PAX,$PAY)"

# --- 5. Five wheel notches zoom in, the Left key pans: the canvas changes, the
# panel stays on its pixels.
canvas_part() { crop "$1" 170 50 970 700 "$2"; }
panel_parts "$WORK/moved.png" "$WORK/moved"
canvas_part "$WORK/moved.png" "$WORK/moved_canvas.png"
m=$(mark)
for _ in 1 2 3 4 5; do xdotool click 4; settle; done
[ "$(since "$m" | grep -c "^size:")" = 5 ] || fail "five wheel notches gave $(since "$m" | grep -c "^size:") zoom steps"
rest
shot "$WORK/zoomed.png"
canvas_part "$WORK/zoomed.png" "$WORK/zoomed_canvas.png"
same_image "$WORK/moved_canvas.png" "$WORK/zoomed_canvas.png" && fail "zooming left the canvas unchanged"
boxes=$(pixels_like "$WORK/zoomed.png" 170 50 970 700 white)
[ "$boxes" -gt 60000 ] || fail "the zoomed diagram shows only $boxes white pixels"

# The finished diagram, the main window alone.
geometry
convert "$WORK/zoomed.png" -crop "${WW}x${WH}+${WX}+${WY}" +repage "$WORK/diagram.png"
if [ -n "${QH_SCREENSHOT_OUT:-}" ]; then cp "$WORK/diagram.png" "$QH_SCREENSHOT_OUT"; fi

# The keys are read from the keyboard's state at the start of a frame and pan
# by the time the frame took, which may be a third of a second here. A short tap
# that no frame saw is repeated. The view goes left, the diagram right, away
# from the panel.
for tap in $(seq 1 20); do
    xdotool keydown Left; sleep 0.05; xdotool keyup Left; settle
    shot "$WORK/panned.png"
    canvas_part "$WORK/panned.png" "$WORK/panned_canvas.png"
    same_image "$WORK/zoomed_canvas.png" "$WORK/panned_canvas.png" || break
    [ "$tap" = 20 ] && fail "the Left key never panned the canvas"
done
panel_parts "$WORK/panned.png" "$WORK/panned"
for part in strip glyphs logo add; do
    same_image "$WORK/moved_$part.png" "$WORK/panned_$part.png" || fail "the panel's $part moved with the canvas"
done
crop "$WORK/panned.png" 0 0 "$WW" "$WH" "$WORK/panned-window.png"
pass "zoomed in ($boxes white pixels) and panned (tap $tap on Left); the panel stayed on its pixels"

# --- 6. Save, New, Open.
SAVED="$WORK/projects/Shapes.qhv"
mkdir -p "$WORK/projects"
save_as "$SAVED"
tail -n 1 "$WORK/dialog-calls" | grep -q -- "--save --confirm-overwrite --title=Quillhaven Save --filename=Project.qhv" ||
    fail "save dialog asked with: $(tail -n 1 "$WORK/dialog-calls")"
mapfile -t saved < <(qhv_dump "$SAVED")
[ ${#saved[@]} = 3 ] || fail "saved file holds: ${saved[*]}"
expect() { [ "$(field "${saved[$1]}" "$2")" = "$3" ] || fail "saved $4 is $(field "${saved[$1]}" "$2")"; }
expect 0 2 Shape "first name"
expect 0 7 2 "first attribute line count"
expect 0 8 2 "first method line count"
expect 0 9 'x:int\n\ry:float' "first attribute text"
expect 0 10 'area():float\n\rf(a:int, b:float):void' "first method text"
expect 1 2 Circle "second name"
expect 1 9 'radius:double\n\rtags:std::vector<int>' "second attribute text"
expect 1 10 'scale(by:double):void\n\rname():std::string' "second method text"
[ "${saved[2]}" = "link Class|Class(1)|RL" ] || fail "link saved as ${saved[2]}"
pass "saved: $(stat -c %s "$SAVED") bytes, both classes and their link"

m=$(mark)
click_new
wait_since "$m" "step3"
since "$m" | tr '\n' ' ' | grep -qF "step1 step2 name_user:Class(1) name_user:Class step3 0 1 " ||
    fail "New traced: $(since "$m" | head -8 | tr '\n' ' ')"
rest
shot "$WORK/new.png"
[ "$(pixels_like "$WORK/new.png" 170 50 970 700 white)" = 0 ] || fail "classes still drawn after New"
pass "New empties the diagram"

m=$(mark)
answer "$SAVED"; click_open
wait_since "$m" 'convert_function .^$'
since "$m" | grep -qx "FindName:Class(1)" || fail "the link's classes were not looked up"
rest
shot "$WORK/opened.png"
# Below the title strip, which now names the opened file, and above the
# message line, which tells that the project was opened.
crop "$WORK/opened.png" 0 40 "$WW" $((WH - 90)) "$WORK/opened-window.png"
crop "$WORK/panned.png" 0 40 "$WW" $((WH - 90)) "$WORK/panned-above-message.png"
differ=$(compare -metric AE "$WORK/panned-above-message.png" "$WORK/opened-window.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the opened diagram looks different ($differ pixels)"
save_as "$WORK/projects/again.qhv"
cmp -s "$SAVED" "$WORK/projects/again.qhv" ||
    fail "saved again after Open: $(qhv_dump "$WORK/projects/again.qhv" | tr '\n' ' ')"
pass "Open brings the same diagram back, pixel for pixel and byte for byte"

# --- 7. Generation: a window of its own over the main one. The press and
# release reach frames of their own; the window opens under the pointer.
m=$(mark)
move 60 62; settle; press; settle; release
GW=$(wait_window '^Enter Name$' 30) || fail "the generation window did not open"
end=$((SECONDS + 20))
until since "$m" | grep -q "^file3:"; do [ $SECONDS -ge $end ] && fail "four files not listed"; sleep 0.05; done
since "$m" >"$WORK/gen.txt"
for line in clean_data n:Shape n:Circle; do grep -qx "$line" "$WORK/gen.txt" || fail "generation did not trace $line"; done
listed=$(grep '^file[0-3]:' "$WORK/gen.txt" | cut -d: -f2 | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "Circle.cpp Circle.h Shape.cpp Shape.h " ] || fail "generation listed: $listed"
[ "$(LC_ALL=C ls "$WORK/DataCa" | tr '\n' ' ')" = "Circle.cpp Circle.h Shape.cpp Shape.h " ] ||
    fail "DataCa holds: $(ls "$WORK/DataCa")"
geometry "$GW"
GX=$WX GY=$WY
[ "$WW $WH" = "600 600" ] || fail "the generation window is ${WW}x${WH}"

gates_part() { convert "$1" -crop "$4x$5+$((GX + $2))+$((GY + $3))" +repage "$6"; }

# With frames drawn, the preview shows the first file on the lower panel.
gates_hover 27 120 "Acr"
shot "$WORK/gates.png"
[ "$(PIXEL_WIN=$GW pixels_like "$WORK/gates.png" 290 30 20 20 "rgb(15,15,15)")" = 400 ] ||
    fail "the generation window's header is not drawn"
drawn=$(PIXEL_WIN=$GW pixels_unlike "$WORK/gates.png" 15 175 570 400 "rgb(40,40,40)")
[ "$drawn" -gt 200 ] || fail "the preview is blank ($drawn pixels drawn)"
gates_part "$WORK/gates.png" 15 175 570 400 "$WORK/preview0.png"
pass "generation window of 600 x 600 at ($GX,$GY) previews $(grep '^file0:' "$WORK/gen.txt" | cut -d: -f2)"

# "->" follows the file name: its right end is the right end of the ink on the
# row, left of "Save".
gates_part "$WORK/gates.png" 0 105 350 30 "$WORK/row.png"
ink=$(convert "$WORK/row.png" -colorspace gray -threshold 30% -format %@ info:)
[[ $ink =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+ ]] || fail "no file name row ($ink)"
gates_click $((BASH_REMATCH[1] + BASH_REMATCH[2] - 8)) 120
end=$((SECONDS + 10))
while :; do
    shot "$WORK/gates.png"
    gates_part "$WORK/gates.png" 15 175 570 400 "$WORK/preview1.png"
    same_image "$WORK/preview0.png" "$WORK/preview1.png" || break
    [ $SECONDS -ge $end ] && fail "-> did not page to the next file"
    sleep 0.2
done
pass "-> pages to the next file"

# "Save": the fake folder dialog answers a folder, which gets every class's sources.
OUT="$WORK/generated sources"
mkdir -p "$OUT"
answer "$OUT"
gates_click 476 120
wait_since "$HOVER_MARK" "Accepte"
since "$HOVER_MARK" >"$WORK/gen-save.txt"
grep -qxF "$OUT" "$WORK/gen-save.txt" || fail "the chosen folder was not traced"
grep -qx "14 > last_path.length():[0-9]*" "$WORK/gen-save.txt" || fail "the shown path was not traced"
tail -n 1 "$WORK/dialog-calls" | grep -qx -- "--file-selection --directory --title=Quillhaven Save" ||
    fail "folder dialog asked with: $(tail -n 1 "$WORK/dialog-calls")"
end=$((SECONDS + 10))
while :; do
    shot "$WORK/gates.png"
    [ "$(PIXEL_WIN=$GW pixels_unlike "$WORK/gates.png" 88 62 430 21 "rgb(170,170,170)")" -gt 100 ] && break
    [ $SECONDS -ge $end ] && fail "the chosen folder is not shown in the path box"
    sleep 0.2
done
[ "$(LC_ALL=C ls "$OUT" | tr '\n' ' ')" = "Circle.cpp Circle.h Shape.cpp Shape.h " ] || fail "the folder holds: $(ls "$OUT")"
has() { tr -d '\r' <"$OUT/$1" | grep -qxF -- "$2" || fail "$1 lacks the line: $2"; }
has Shape.h "class Shape"
has Shape.h "int x;"
has Shape.h "float y;"
has Shape.h "float area();"
has Shape.h "void f(int a, float b);"
has Shape.cpp '#include "Shape.h"'
has Shape.cpp "float Shape::area()"
has Shape.cpp "void Shape::f(int a, float b)"
has Circle.h "class Circle"
has Circle.h "double radius;"
has Circle.h "std::vector<int> tags;"
has Circle.h "void scale(double by);"
has Circle.h "std::string name();"
has Circle.cpp "void Circle::scale(double by)"
has Circle.cpp "std::string Circle::name()"
for f in "$OUT"/*; do
    [ "$(tr -cd '\n' <"$f" | wc -c)" = "$(grep -c $'\r$' "$f" || true)" ] || fail "$f has a line break that is not CR LF"
done
# The skeletons leave the standard headers to the user; the compiler gets them first.
for f in "$OUT"/*.cpp; do
    g++ -std=c++17 -fsyntax-only -include string -include vector "$f" 2>"$WORK/gcc.txt" ||
        fail "$(basename "$f") does not compile: $(cat "$WORK/gcc.txt")"
done
pass "Save wrote Shape and Circle into the chosen folder; both sources compile"

# "Close": the generation window goes, the main window stays.
gates_click 550 120
for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1 && fail "the generation window did not close"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the generation window"
rest
pass "Close closes the generation window; the main window runs on"

# --- 8. The close glyph ends the program with status 0. It acts on the first
# event after the press, here the release; the press belongs to the glyph
# alone, so no class hears of it.
geometry
move $((WW - 17)) 9; settle
m=$(mark)
press
release
app_wait_exit 30 >"$WORK/status" || fail "the program did not end after its close glyph"
[ "$(cat "$WORK/status")" = 0 ] || fail "exit status $(cat "$WORK/status") after the close glyph"
tail -n +$((m + 1)) "$WORK/out.txt" | grep -q "stop_ative" && fail "the press on the close glyph reached the classes"
pass "the close glyph ends the program with status 0"
echo "scenario took $((SECONDS - started)) s"
