#!/usr/bin/env bash
# Text diagrams in and out of the real program:
# 1. `quillhaven design.puml` shows the diagram laid out by Graphviz: no two
#    boxes overlap, every relation is a link, bases above derived classes and
#    wholes above parts; Save asks where and writes a project that reopens the same.
# 2. Ctrl+O offers text diagrams and opens one over a project; Ctrl+Z brings
#    the project back.
# 3. Without a display: `--generate design.puml OUT/` writes sources that compile
#    together; `--export` writes PlantUML and Mermaid from a project and an SVG
#    from a text diagram; a sequence diagram is refused with its line.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

DESIGN="$WORK/design.puml"
cat >"$DESIGN" <<'PUML'
@startuml
skinparam classAttributeIconSize 0
title Drawing tools

abstract class Shape {
  +area() : double
  #name : std::string
}
class Circle {
  -radius : double
  +area() : double
}
class Square {
  -side : double
}
interface Printable {
  +print() : void
}
class Drawing
class Canvas

Shape <|-- Circle
Shape <|-- Square
Printable <|.. Drawing
Drawing "1" *-- "0..*" Shape : holds >
Drawing --> Canvas : paints on
note right of Canvas : where the shapes end up
@enduml
PUML

# A dump's class lines as "name x y w h", one a line.
boxes() { qhv_dump "$1" | sed -n 's/^class [^|]*|\([^|]*\)|\([^|]*\)|\([^|]*\)|\([^|]*\)|\([^|]*\)|.*/\1 \2 \3 \4 \5/p'; }
box_of() { boxes "$1" | awk -v n="$2" '$1 == n'; }
no_overlap() {
    boxes "$1" | awk '{ n[NR] = $1; x[NR] = $2; y[NR] = $3; w[NR] = $4; h[NR] = $5 }
        END { for (i = 1; i <= NR; i++) for (k = i + 1; k <= NR; k++)
              if (x[i] < x[k] + w[k] && x[k] < x[i] + w[i] && y[i] < y[k] + h[k] && y[k] < y[i] + h[i]) {
                  print n[i] " overlaps " n[k]; exit 1 } }'
}
# above FILE UPPER LOWER: UPPER's box ends above LOWER's top.
above() {
    local u l
    u=$(box_of "$1" "$2"); l=$(box_of "$1" "$3")
    awk -v u="$u" -v l="$l" 'BEGIN { split(u, a, " "); split(l, b, " "); exit !(a[3] + a[5] < b[3]) }'
}

# --- 1. Opened from the command line, laid out, saved and opened again.
app_start_settled "$DESIGN"
shot "$WORK/opened.png"
save_as "$WORK/design.qhv"
[ "$(qhv_dump "$WORK/design.qhv" | grep -c '^class .*|')" = 6 ] || fail "the saved project: $(qhv_dump "$WORK/design.qhv")"
[ "$(qhv_dump "$WORK/design.qhv" | grep -c '^link ')" = 5 ] || fail "not every relation is a link: $(qhv_dump "$WORK/design.qhv")"
no_overlap "$WORK/design.qhv" || fail "boxes overlap: $(boxes "$WORK/design.qhv")"
above "$WORK/design.qhv" Shape Circle || fail "Shape is not above Circle: $(boxes "$WORK/design.qhv")"
above "$WORK/design.qhv" Shape Square || fail "Shape is not above Square"
above "$WORK/design.qhv" Printable Drawing || fail "Printable is not above Drawing"
above "$WORK/design.qhv" Drawing Shape || fail "the whole, Drawing, is not above its part, Shape"
grep -qF -- "--save" "$WORK/dialog-calls" || fail "Save did not ask where"
pass "design.puml opens laid out: 6 classes, 5 links, no overlaps, bases and wholes above"

# Every box is drawn where the file says: the centre of each box shows the
# box's fill, not the canvas.
canvas_grey="63,63,63"
while read -r name x y w h; do
    cx=$(awk -v x="$x" -v w="$w" 'BEGIN { printf "%d", x + w / 2 }')
    cy=$(awk -v y="$y" -v h="$h" 'BEGIN { printf "%d", y + h - 8 }')
    [ "$(pixel "$WORK/opened.png" "$cx" "$cy")" != "$canvas_grey" ] || fail "$name is not drawn at $cx,$cy"
done < <(boxes "$WORK/design.qhv")
pass "every class box is drawn where the layout put it"

kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
app_start_settled "$WORK/design.qhv"
save_as "$WORK/again.qhv"
[ "$(qhv_dump "$WORK/again.qhv")" = "$(qhv_dump "$WORK/design.qhv")" ] || fail "the saved project reopens otherwise"
pass "the saved project reopens the same"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# --- 2. Ctrl+O: the dialog offers text diagrams; one opened over a project
# replaces it, and Ctrl+Z brings the project back.
python3 "$E2E_DIR/qhv_write.py" "$WORK/pair.qhv" <<'LINES'
class Class|Engine|300|300|power:int|start():void
class Class(1)|Car|700|300||
link Class(1)|Class|RL
LINES
app_start_settled "$WORK/pair.qhv"
answer "$DESIGN"
key ctrl+o
settle
grep -F -- "--file-selection" "$WORK/dialog-calls" | tail -n 1 | grep -qF "*.puml *.plantuml *.pu *.iuml *.mmd *.mermaid *.md" ||
    fail "the Open dialog offers no text diagrams: $(tail -n 1 "$WORK/dialog-calls")"
save_as "$WORK/opened-over.qhv"
[ "$(qhv_dump "$WORK/opened-over.qhv" | grep -c '^class .*|')" = 6 ] ||
    fail "Ctrl+O did not open design.puml: $(qhv_dump "$WORK/opened-over.qhv")"
key ctrl+z
settle
save_as "$WORK/undone.qhv"
[ "$(qhv_dump "$WORK/undone.qhv")" = "$(qhv_dump "$WORK/pair.qhv")" ] ||
    fail "Ctrl+Z did not bring the project back: $(qhv_dump "$WORK/undone.qhv")"
pass "Ctrl+O opens design.puml over a project, Ctrl+Z brings the project back"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# --- 3. Without a display.
OUT="$WORK/generated"
status=0
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$DESIGN" "$OUT" >"$WORK/gen.out" 2>"$WORK/gen.err") || status=$?
[ "$status" = 0 ] || fail "--generate design.puml exited with $status: $(cat "$WORK/gen.err")"
for name in Shape Circle Square Printable Drawing Canvas; do
    [ -f "$OUT/$name.h" ] && [ -f "$OUT/$name.cpp" ] || fail "no $name.h and $name.cpp: $(ls "$OUT")"
done
{ for h in "$OUT"/*.h; do echo "#include \"$h\""; echo "#include \"$h\""; done; } >"$WORK/all.cpp"
g++ -std=c++17 -Wall -Wextra -Werror=return-type -fsyntax-only -I"$OUT" "$WORK/all.cpp" 2>"$WORK/cc.err" ||
    fail "the headers do not compile together: $(head -n 20 "$WORK/cc.err")"
for src in "$OUT"/*.cpp; do
    g++ -std=c++17 -Wall -Wextra -Werror=return-type -fsyntax-only -I"$OUT" "$src" 2>"$WORK/cc.err" ||
        fail "$(basename "$src") does not compile: $(head -n 20 "$WORK/cc.err")"
done
pass "--generate design.puml OUT/ without a display writes sources that compile together"

(cd "$WORK" && env -u DISPLAY "$APP" --export "$WORK/round.puml" "$WORK/design.qhv" >"$WORK/exp.out" 2>&1) ||
    fail "--export .puml failed: $(cat "$WORK/exp.out")"
grep -q '^@startuml' "$WORK/round.puml" && grep -qE 'Shape.*<\|--.*Circle|Circle.*--\|>.*Shape' "$WORK/round.puml" ||
    fail "the PlantUML export: $(cat "$WORK/round.puml")"
(cd "$WORK" && env -u DISPLAY "$APP" --export "$WORK/round.mmd" "$WORK/design.qhv" >"$WORK/exp.out" 2>&1) ||
    fail "--export .mmd failed: $(cat "$WORK/exp.out")"
grep -q '^classDiagram' "$WORK/round.mmd" || fail "the Mermaid export: $(cat "$WORK/round.mmd")"
# Its positions come back: opened and saved, the round trip places every box where it was.
app_start_settled "$WORK/round.puml"
save_as "$WORK/round.qhv"
[ "$(boxes "$WORK/round.qhv" | sort)" = "$(boxes "$WORK/design.qhv" | sort)" ] ||
    fail "export and import moved boxes: $(boxes "$WORK/round.qhv")"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
pass "--export writes PlantUML and Mermaid; the PlantUML opens with every box where it was"

(cd "$WORK" && env -u DISPLAY "$APP" --export "$WORK/design.svg" "$DESIGN" >"$WORK/svg.out" 2>&1) ||
    fail "--export .svg from design.puml failed: $(cat "$WORK/svg.out")"
grep -qF "Opened design.puml: 6 classes, 5 relations (skipped:" "$WORK/svg.out" || fail "no Opened line: $(cat "$WORK/svg.out")"
grep -qF ">Circle<" "$WORK/design.svg" || fail "the SVG lacks Circle"
pass "--export draws a text diagram"

cat >"$WORK/sequence.puml" <<'PUML'
@startuml
Alice -> Bob : hello
@enduml
PUML
status=0
(cd "$WORK" && env -u DISPLAY "$APP" --export "$WORK/no.svg" "$WORK/sequence.puml" >"$WORK/seq.out" 2>"$WORK/seq.err") || status=$?
[ "$status" = 1 ] || fail "a sequence diagram gave status $status"
grep -qE '^Cannot open sequence.puml: line [0-9]+: .+; the diagram is unchanged$' "$WORK/seq.err" ||
    fail "the refusal: $(cat "$WORK/seq.err")"
[ ! -e "$WORK/no.svg" ] || fail "a refused diagram was drawn"
pass "a sequence diagram is refused with its line"
