#!/usr/bin/env bash
# `quillhaven --generate` without a display: the files it writes, what it
# prints, its exit codes, a chosen folder that keeps differing files unless
# --force; then the generation window writes the same project's files, byte
# for byte the same.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

PROJECT="$WORK/model.qhv"
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" \
    Shape '-x : int\n-y : int\n#name : std::string\n+{static} count : int' \
          '+Shape(x:int, y:int)\n+~Shape()\n+getName() : std::string {query}\n+{abstract} area() : double\n-update():virtual void' \
    Widget 'int width;\nchar buf[16]\nvoid (*callback)(int)\nunsigned flags : 3' \
           'explicit Widget(int w)\nvirtual ~Widget()\nint getWidth() const\nstatic Widget* create()\nWidget& operator=(const Widget& other)' \
    Account 'balance:double = 0.0\ncode:char[16]\nflags:unsigned:3\n' 'deposit(amount:double):void\nbalanceOf(id:int=0):double\nself():Account&' \
    'Class(1)' '' 'delete():void' \
    'Größe' 'v:int' 'f():int'

# Without a folder: into DataCa/ under the working directory, emptied first.
mkdir -p "$WORK/cli/DataCa"
echo stale >"$WORK/cli/DataCa/Old.h"
status=0
(cd "$WORK/cli" && env -u DISPLAY "$APP" --generate "$PROJECT" >"$WORK/cli.out" 2>"$WORK/cli.err") || status=$?
[ "$status" = 0 ] || fail "--generate exited with $status: $(cat "$WORK/cli.err")"
# One line per file written, and none of the editor's traces.
grep -v '^Wrote ' "$WORK/cli.out" && fail "--generate printed more than its results"
for name in Shape Widget Account 'Class(1)' 'Größe'; do
    for ext in h cpp; do
        grep -qxF "Wrote DataCa/$name.$ext" "$WORK/cli.out" || fail "no line for $name.$ext: $(cat "$WORK/cli.out")"
    done
done
[ ! -e "$WORK/cli/DataCa/Old.h" ] || fail "DataCa/ was not emptied first"
[ "$(ls "$WORK/cli/DataCa" | wc -l)" = 10 ] || fail "DataCa holds: $(ls "$WORK/cli/DataCa")"
[ "$(cat "$WORK/cli.err")" = 'Warning: "Class(1)" is not a C++ identifier
Warning: "delete" in "Class(1)" is a C++ keyword and cannot name a member' ] ||
    fail "--generate reported: $(cat "$WORK/cli.err")"
pass "--generate without a display writes every file into an emptied DataCa/ and warns about Class(1) and its method"

# A chosen folder: created when missing, never emptied; a differing file is
# kept and reported, --force replaces it.
OUT="$WORK/sources/gen"
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$PROJECT" "$OUT" >/dev/null 2>&1) || fail "--generate into $OUT failed"
cmp -s "$OUT/Shape.h" "$WORK/cli/DataCa/Shape.h" || fail "the chosen folder got another Shape.h"
echo "// mine" >"$OUT/Shape.h"
echo "mine" >"$OUT/notes.txt"
status=0
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$PROJECT" "$OUT" >"$WORK/kept.out" 2>"$WORK/kept.err") || status=$?
[ "$status" = 0 ] || fail "a kept file gave status $status"
[ "$(cat "$OUT/Shape.h")" = "// mine" ] || fail "a differing file was replaced without --force"
grep -qF "Kept $OUT/Shape.h" "$WORK/kept.err" || fail "the kept file was not reported: $(cat "$WORK/kept.err")"
grep -qxF "Unchanged $OUT/Shape.cpp" "$WORK/kept.out" || fail "an identical file was not reported: $(cat "$WORK/kept.out")"
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$PROJECT" "$OUT" --force >"$WORK/force.out" 2>/dev/null) ||
    fail "--force failed"
cmp -s "$OUT/Shape.h" "$WORK/cli/DataCa/Shape.h" || fail "--force did not replace Shape.h"
grep -qxF "Wrote $OUT/Shape.h" "$WORK/force.out" || fail "--force did not report Shape.h"
[ "$(cat "$OUT/notes.txt")" = mine ] || fail "the chosen folder was emptied"
pass "a chosen folder keeps a differing file unless --force, and is never emptied"

# Usage errors give 2, a project that cannot be read gives 1.
run_status() { local s=0; (cd "$WORK" && env -u DISPLAY "$APP" --generate "$@" >/dev/null 2>"$WORK/status.err") || s=$?; echo $s; }
[ "$(run_status)" = 2 ] || fail "no project: not a usage error"
[ "$(run_status "$PROJECT" a b)" = 2 ] || fail "three paths: not a usage error"
[ "$(run_status "$PROJECT" --frobnicate)" = 2 ] || fail "an unknown option: not a usage error"
[ "$(run_status --quiet "$PROJECT" "$WORK/quiet-out")" = 0 ] && [ -f "$WORK/quiet-out/Shape.h" ] ||
    fail "--quiet after --generate: $(cat "$WORK/status.err")"
[ "$(run_status "$WORK/missing.qhv")" = 1 ] || fail "a missing project did not give 1"
printf 'not a project' >"$WORK/bad.qhv"
[ "$(run_status "$WORK/bad.qhv")" = 1 ] || fail "a malformed project did not give 1"
grep -qF "bad.qhv" "$WORK/status.err" || fail "the malformed project was not named: $(cat "$WORK/status.err")"
pass "usage errors exit with 2, unreadable projects with 1, --quiet is taken"

# A file system that fills up part way: no cut file is left to pass for a
# generated one (or, at the next run, for the user's own, kept).
FULL="$WORK/full"
cleanup_all() { mountpoint -q "$FULL" 2>/dev/null && umount "$FULL"; e2e_cleanup; }
trap cleanup_all EXIT
mkdir -p "$FULL"
mount -t tmpfs -o size=64k tmpfs "$FULL" || fail "cannot mount a tmpfs (the tests run as root)"
mkdir "$FULL/gen"
dd if=/dev/zero of="$FULL/filler" bs=4k 2>/dev/null || true
status=0
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$PROJECT" "$FULL/gen" >/dev/null 2>"$WORK/full.err") || status=$?
[ "$status" = 1 ] || fail "--generate onto a full file system gave status $status"
grep -q "^Error: could not write $FULL/gen/" "$WORK/full.err" || fail "the full file system was not reported: $(cat "$WORK/full.err")"
for f in "$FULL"/gen/*; do
    [ -e "$f" ] || continue
    cmp -s "$f" "$WORK/cli/DataCa/$(basename "$f")" || fail "a cut $(basename "$f") was left"
done
rm "$FULL/filler"
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$PROJECT" "$FULL/gen" >/dev/null 2>"$WORK/full.err") ||
    fail "--generate after room was made: $(cat "$WORK/full.err")"
diff -r "$WORK/cli/DataCa" "$FULL/gen" >/dev/null || fail "the files written after room was made differ"
# --force over the user's own file as the disk fills: the user's file stays whole.
printf 'my own Shape.h\n' >"$FULL/gen/Shape.h"
dd if=/dev/zero of="$FULL/filler" bs=4k 2>/dev/null || true
status=0
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$PROJECT" "$FULL/gen" --force >/dev/null 2>"$WORK/full.err") || status=$?
[ "$status" = 1 ] || fail "--force onto a full file system gave status $status"
grep -qxF "Error: could not write $FULL/gen/Shape.h" "$WORK/full.err" ||
    fail "the replacement that failed was not reported: $(cat "$WORK/full.err")"
[ "$(cat "$FULL/gen/Shape.h")" = "my own Shape.h" ] || fail "the user's Shape.h was lost to a full disk"
[ "$(ls -A "$FULL/gen" | wc -l)" = "$(ls -A "$WORK/cli/DataCa" | wc -l)" ] ||
    fail "a temporary file was left: $(ls -A "$FULL/gen")"
umount "$FULL"
pass "a full file system leaves no cut file, the next run writes them all, and --force never loses the user's file to it"

# A folder standing where a file goes is no user's file kept: it is an error.
python3 "$E2E_DIR/qhv_make.py" "$WORK/blocked.qhv" Twin 'a:int' ''
mkdir -p "$WORK/blocked/Twin.h"
status=0
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$WORK/blocked.qhv" "$WORK/blocked" >/dev/null 2>"$WORK/blocked.err") ||
    status=$?
[ "$status" = 1 ] || fail "a folder in place of Twin.h gave status $status: $(cat "$WORK/blocked.err")"
grep -qxF "Error: could not write $WORK/blocked/Twin.h: it is not a file" "$WORK/blocked.err" ||
    fail "the folder in the way was not reported: $(cat "$WORK/blocked.err")"
[ -f "$WORK/blocked/Twin.cpp" ] || fail "the source beside the blocked header was not written"
pass "a folder where a generated file goes is an error, with status 1"

# A copied class left with its name writes the same files as its original:
# only the last one's files are written, the other is refused with status 1.
python3 "$E2E_DIR/qhv_make.py" "$WORK/twins.qhv" Twin 'a:int' '' Twin 'b:int' ''
status=0
(cd "$WORK" && env -u DISPLAY "$APP" --generate "$WORK/twins.qhv" "$WORK/twins" >"$WORK/twins.out" 2>"$WORK/twins.err") ||
    status=$?
[ "$status" = 1 ] || fail "two classes writing the same files gave status $status"
[ "$(grep -c '^Wrote ' "$WORK/twins.out")" = 2 ] || fail "the twins wrote: $(cat "$WORK/twins.out")"
grep -q 'int b;' "$WORK/twins/Twin.h" || fail "the last Twin's header is not the one written"
grep -qxF 'Error: the class "Twin" is not generated: the class "Twin" after it writes the same files' \
    "$WORK/twins.err" || fail "the refused twin was not reported: $(cat "$WORK/twins.err")"
pass "two classes of one name write one pair of files and say so, with status 1"

# The generation window, for the same project opened from the command line.
mkdir -p "$WORK/gui"
APP_CWD="$WORK/gui" app_start_settled "$PROJECT"
wait_trace "UserName:Größe"
move 60 62; settle; press; settle; release
wait_window '^Enter Name$' 30 >/dev/null || fail "the generation window did not open"
wait_trace "file9:" 30
diff -r "$WORK/cli/DataCa" "$WORK/gui/DataCa" >"$WORK/diff.txt" ||
    fail "the window's files differ from --generate's: $(head -20 "$WORK/diff.txt")"
pass "the generation window writes the same ten files, byte for byte"
