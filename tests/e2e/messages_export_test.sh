#!/usr/bin/env bash
# What the user is told, and pictures of the diagram. The command line first:
# --help, --version, a bad option, --export to SVG (with no display) and PNG.
# Then one run of the window: the "Opened" line, a save, a save onto a full
# file system, a refused project, generation and Ctrl+E, each shown on the
# message line; the PNG is the window's pixels; the line goes by itself.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

FULL="$WORK/full"
cleanup_all() { mountpoint -q "$FULL" 2>/dev/null && umount "$FULL"; e2e_cleanup; }
trap cleanup_all EXIT

# --- The command line, no window.
status=0; "$APP" --help >"$WORK/help.txt" 2>"$WORK/help.err" || status=$?
[ "$status" = 0 ] && [ ! -s "$WORK/help.err" ] || fail "--help: status $status, $(cat "$WORK/help.err")"
grep -q '^Usage: quillhaven \[--quiet\] \[PROJECT.qhv|DIAGRAM.puml|DIAGRAM.mmd|DIAGRAM.md\]$' "$WORK/help.txt" || fail "--help: $(head -n 2 "$WORK/help.txt")"
for option in --export --generate --quiet --version; do grep -qe "$option" "$WORK/help.txt" || fail "--help omits $option"; done

VERSION=$(sed -n 's/^project(Quillhaven VERSION \([0-9.]*\) .*/\1/p' "$E2E_DIR/../../CMakeLists.txt")
status=0; out=$("$APP" --version) || status=$?
[ "$status" = 0 ] && [ "$out" = "quillhaven $VERSION" ] || fail "--version: status $status, \"$out\""

status=0; "$APP" --bogus >"$WORK/bad.out" 2>"$WORK/bad.err" || status=$?
[ "$status" = 2 ] || fail "a bad option exits with $status"
[ ! -s "$WORK/bad.out" ] || fail "a bad option wrote to standard output"
head -n 1 "$WORK/bad.err" | grep -qx 'quillhaven: unknown option "--bogus"' || fail "bad option: $(cat "$WORK/bad.err")"
grep -q '^Usage: ' "$WORK/bad.err" || fail "a bad option does not show the usage"
pass "--help, --version ($VERSION) and a bad option (status 2)"

# Three classes, one with a non-ASCII name, two links; all in the middle of the
# canvas, clear of the panel, "+" and the message line.
python3 "$E2E_DIR/qhv_write.py" "$WORK/shapes.qhv" <<'LINES'
class Shape|Shape|300|150|x:int\ny:float|area():float
class Circle|Kreis Üß|700|180|r:float|
class Box|<Box & "Co">|420|360||draw():void
link Shape|Circle|RL
link Shape|Box|DL
LINES

status=0; (cd "$WORK" && env -u DISPLAY "$APP" --export "$WORK/shapes.svg" shapes.qhv >"$WORK/svg.out" 2>"$WORK/svg.err") || status=$?
[ "$status" = 0 ] || fail "--export SVG without a display: status $status: $(cat "$WORK/svg.err")"
grep -qx "Exported the diagram to shapes.svg" "$WORK/svg.out" || fail "--export does not say it exported"
# Its news and nothing else: none of the editor's traces.
grep -v -e '^Opened shapes.qhv: ' -e '^Exported the diagram to ' "$WORK/svg.out" &&
    fail "--export printed more than its results"
LINKS=2 python3 "$E2E_DIR/picture_check.py" svg "$WORK/shapes.svg" Shape "Kreis Üß" '<Box & "Co">' ||
    fail "the SVG does not hold the diagram"
rsvg-convert "$WORK/shapes.svg" -o "$WORK/svg-rendered.png" 2>"$WORK/rsvg.err" || fail "rsvg-convert: $(cat "$WORK/rsvg.err")"
[ ! -s "$WORK/rsvg.err" ] || fail "rsvg-convert complained: $(cat "$WORK/rsvg.err")"
pass "--export SVG with no display: 3 boxes, 3 names, 2 curves; rsvg-convert draws it"

"$APP" --export "$WORK/shapes.png" "$WORK/shapes.qhv" >/dev/null 2>"$WORK/png.err" || fail "--export PNG: $(cat "$WORK/png.err")"
# A name beyond ASCII reaches the file system as it was given, the same bytes.
"$APP" --export "$WORK/Bild ü.png" "$WORK/shapes.qhv" >/dev/null 2>"$WORK/png.err" || fail "--export PNG ü: $(cat "$WORK/png.err")"
cmp -s "$WORK/Bild ü.png" "$WORK/shapes.png" || fail "the PNG named with ü differs"
status=0; "$APP" --export "$WORK/never.svg" "$WORK/missing.qhv" >/dev/null 2>"$WORK/missing.err" || status=$?
[ "$status" = 1 ] && [ ! -e "$WORK/never.svg" ] || fail "--export of a missing project: status $status"
grep -qx "Cannot open \"$WORK/missing.qhv\": No such file or directory; the diagram is unchanged" "$WORK/missing.err" ||
    fail "--export of a missing project: $(cat "$WORK/missing.err")"
pass "--export PNG; a missing project exits with 1 and says why"

# A diagram without classes: nothing is written, in any format.
python3 "$E2E_DIR/qhv_write.py" "$WORK/empty.qhv" </dev/null
for picture in empty.svg empty.png empty.puml empty.mmd; do
    status=0; "$APP" --export "$WORK/$picture" "$WORK/empty.qhv" >/dev/null 2>"$WORK/empty.err" || status=$?
    [ "$status" = 1 ] && [ ! -e "$WORK/$picture" ] || fail "--export $picture of an empty diagram: status $status"
    grep -qx "Nothing to export: the diagram is empty" "$WORK/empty.err" || fail "--export $picture: $(cat "$WORK/empty.err")"
done
pass "--export of an empty diagram says so, writes nothing and exits with 1"

# --- The window. The message line: 30 pixels high, from x 175 to 60 pixels
# short of the right edge, 18 above the bottom. Inside its top-left corner its
# dark back; one pixel left of it the red edge of a problem.
line_back() { pixel "$1" 180 $((WH - 46)); }
line_edge() { pixel "$1" 174 $((WH - 33)); }
expect_info() {
    settle; geometry
    shot "$WORK/$1.png"
    [ "$(line_back "$WORK/$1.png")" = "27,27,27" ] || fail "$1: no message line ($(line_back "$WORK/$1.png"))"
    [ "$(line_edge "$WORK/$1.png")" = "63,63,63" ] || fail "$1: the message line shows a problem"
}
expect_problem() {
    settle; geometry
    shot "$WORK/$1.png"
    [ "$(line_back "$WORK/$1.png")" = "27,27,27" ] || fail "$1: no message line ($(line_back "$WORK/$1.png"))"
    [ "$(line_edge "$WORK/$1.png")" = "200,70,60" ] || fail "$1: the message line shows no problem"
}
wait_err() {
    local end=$((SECONDS + 15))
    until grep -qF -- "$1" "$WORK/err.txt"; do [ $SECONDS -ge $end ] && fail "not on standard error: $1"; sleep 0.05; done
}

app_start "$WORK/shapes.qhv"
move 1000 100
wait_trace "PrimaryKey:Box"
expect_info opened
pass "opening shows its line"

save_as "$WORK/saved.qhv"
expect_info saved
! grep -q "Cannot" "$WORK/err.txt" || fail "a good save reported a problem: $(cat "$WORK/err.txt")"
pass "a save shows its line"

# A file system with no room left: the previous file stays byte for byte.
mkdir -p "$FULL"
mount -t tmpfs -o size=64k tmpfs "$FULL" || fail "cannot mount a tmpfs (the tests run as root)"
cp "$WORK/saved.qhv" "$FULL/shapes.qhv"
printf 'an older picture' >"$FULL/picture.png"
dd if=/dev/zero of="$FULL/filler" bs=4k 2>/dev/null || true
answer "$FULL/shapes.qhv"; click_save
wait_err "Cannot save \"$FULL/shapes.qhv\": writing failed: No space left on device; the previous file is unchanged"
cmp -s "$WORK/saved.qhv" "$FULL/shapes.qhv" || fail "the save onto a full disk changed the previous file"
[ "$(ls "$FULL")" = "$(printf 'filler\npicture.png\nshapes.qhv')" ] || fail "the failed save left: $(ls "$FULL" | tr '\n' ' ')"
expect_problem full
# A PNG picture onto the full file system: the older picture stays as it was.
answer "$FULL/picture.png"
key ctrl+e
wait_err "Cannot export to \"$FULL/picture.png\": "
[ "$(cat "$FULL/picture.png")" = "an older picture" ] || fail "the failed export changed the older picture"
[ "$(ls "$FULL")" = "$(printf 'filler\npicture.png\nshapes.qhv')" ] || fail "the failed export left: $(ls "$FULL" | tr '\n' ' ')"
expect_problem full-picture
pass "a save or a PNG picture onto a full file system shows its error; the previous file is unchanged"

printf 'not a project at all' >"$WORK/bad.qhv"
answer "$WORK/bad.qhv"; click_open
wait_err "Cannot open \"$WORK/bad.qhv\": "
expect_problem refused
pass "a refused project shows its line"

# The PNG is the window's drawing pixel for pixel: the canvas clear of the
# panel, "+" and the message line, before the generation window comes over it.
geometry
python3 "$E2E_DIR/picture_check.py" png "$WORK/shapes.png" "$WORK/refused.png" $((WX + 170)) $((WY + 50)) \
    $((WW - 250)) $((WH - 120)) || fail "the PNG differs from the window"
pass "the PNG is the window's pixels"

move 60 62; settle; press; settle; release
wait_window '^Enter Name$' 30 >/dev/null || fail "the generation window did not open"
[ "$(ls "$WORK/DataCa" | wc -l)" = 6 ] || fail "generation wrote: $(ls "$WORK/DataCa" | tr '\n' ' ')"
move 1000 100
expect_problem generated
pass "generation shows its count, kept in sight by the names that are not C++ identifiers"

# Ctrl+E asks with the export dialog and writes what --export writes.
answer "$WORK/ctrl-e.png"
key ctrl+e
end=$((SECONDS + 20))
until [ -s "$WORK/ctrl-e.png" ]; do [ $SECONDS -ge $end ] && fail "Ctrl+E wrote no picture"; sleep 0.1; done
sleep 0.5
grep -q -- "--title=Quillhaven Export" "$WORK/dialog-calls" || fail "Ctrl+E did not ask with the export dialog"
same_image "$WORK/ctrl-e.png" "$WORK/shapes.png" || fail "Ctrl+E and --export give different pictures"
expect_info exported
pass "Ctrl+E exports the diagram, the same picture as --export"

# An information line goes by itself after five seconds.
sleep 5.5; settle; geometry
shot "$WORK/later.png"
[ "$(line_back "$WORK/later.png")" = "63,63,63" ] || fail "the message line stays after five seconds"
pass "the message line goes by itself"

# Ctrl+E on an empty diagram says so and asks for no name.
click_new
asked=$(grep -c -- "--title=Quillhaven Export" "$WORK/dialog-calls" || true)
key ctrl+e
wait_err "Nothing to export: the diagram is empty"
expect_problem nothing
[ "$(grep -c -- "--title=Quillhaven Export" "$WORK/dialog-calls")" = "$asked" ] || fail "Ctrl+E asked for a name with nothing to export"
pass "Ctrl+E on an empty diagram says there is nothing to export"
