#!/usr/bin/env bash
# quillhaven.exe under Wine opens a PlantUML class diagram, laid out by the
# Graphviz linked into it: --export writes it with the bases above, --generate
# turns it into C++, and the window opens it as a new, modified project whose
# recovery copy holds the laid-out classes.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

cat >"$WORK/design.puml" <<'PUML'
@startuml
abstract class Shape {
  +area() : double
  #name : std::string
}
class Circle {
  -radius : double
}
class Square
Shape <|-- Circle
Shape <|-- Square
note "not a class" as N
@enduml
PUML

# y of a class in an exported PlantUML text's position comments.
y_of() { sed -n "s/^' quillhaven: $2 at [^ ]* \([^ ]*\)\r\{0,1\}$/\1/p" "$1"; }

status=0
(cd "$WORK" && timeout 120 wine "$APP" --export out.puml design.puml >"$WORK/export.txt" 2>&1) || status=$?
[ "$status" = 0 ] || fail "--export out.puml design.puml: status $status, $(cat "$WORK/export.txt")"
tr -d '\r' <"$WORK/export.txt" | grep -qxF "Opened design.puml: 3 classes, 2 relations (skipped: 1 note)" ||
    fail "no Opened line: $(cat "$WORK/export.txt")"
for name in Shape Circle Square; do
    [ -n "$(y_of "$WORK/out.puml" "$name")" ] || fail "$name has no place: $(cat "$WORK/out.puml")"
done
awk -v s="$(y_of "$WORK/out.puml" Shape)" -v c="$(y_of "$WORK/out.puml" Circle)" -v q="$(y_of "$WORK/out.puml" Square)" \
    'BEGIN { exit !(s < c && s < q) }' || fail "the base is not above: $(grep quillhaven: "$WORK/out.puml")"
pass "--export reads design.puml, Graphviz lays it out with the base above"

status=0
(cd "$WORK" && timeout 120 wine "$APP" --generate design.puml gen >"$WORK/gen.txt" 2>&1) || status=$?
[ "$status" = 0 ] || fail "--generate design.puml gen: status $status, $(cat "$WORK/gen.txt")"
grep -q "^class Circle : public Shape" "$WORK/gen/Circle.h" || fail "Circle.h: $(cat "$WORK/gen/Circle.h")"
grep -q "^#include <string>" "$WORK/gen/Shape.h" || fail "Shape.h: $(cat "$WORK/gen/Shape.h")"
pass "--generate design.puml writes the classes with their base"

# The window: the diagram opens modified, so its recovery copy follows at once.
# Wine gives the program its own LOCALAPPDATA inside the prefix, which the
# other Wine tests share: their copies are cleared first.
STATE=$WINEPREFIX/drive_c/users
rm -rf "$STATE"/*/AppData/Local/Quillhaven
app_start "$(windows_path "$WORK/design.puml")"
copy=""
for _ in $(seq 1 300); do
    copy=$(find "$STATE" -path '*/AppData/Local/Quillhaven/recovery-*.qhv' 2>/dev/null | head -n 1 || true)
    [ -n "$copy" ] && break
    sleep 0.2
done
[ -n "$copy" ] || fail "no recovery copy of the opened diagram in $STATE"
sleep 1
qhv_dump "$copy" >"$WORK/copy.txt"
[ "$(grep -c '^class .*|' "$WORK/copy.txt")" = 3 ] || fail "the opened diagram: $(cat "$WORK/copy.txt")"
[ "$(grep -c '^link ' "$WORK/copy.txt")" = 2 ] || fail "the opened diagram's links: $(cat "$WORK/copy.txt")"
[ "$(grep '^class .*|' "$WORK/copy.txt" | cut -d'|' -f3,4 | sort -u | wc -l)" = 3 ] ||
    fail "the classes share a place: $(cat "$WORK/copy.txt")"
pass "the window opens design.puml as a modified project, laid out"
close_with_glyph
