#!/usr/bin/env bash
# A quiet program, as the desktop entry starts it: with --quiet a session that
# opens a project, edits a class, saves and generates writes nothing on standard
# output; QUILLHAVEN_QUIET=1 does the same. Nothing is traced, so each step is
# followed by what it leaves on disk, never by a trace.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

python3 "$E2E_DIR/qhv_write.py" "$WORK/quiet.qhv" <<'LINES'
class Shape|Shape|300|150|x:int|area():float
LINES

# wait_for SECONDS COMMAND...: until the command succeeds.
wait_for() {
    local end=$((SECONDS + $1)); shift
    until "$@"; do [ $SECONDS -ge $end ] && return 1; sleep 0.1; done
}
has_attributes() { qhv_dump "$WORK/quiet.qhv" | grep -q "$1"; }
nothing_on_stdout() { [ ! -s "$WORK/out.txt" ] || fail "$1 wrote on standard output: $(head -c 300 "$WORK/out.txt")"; }

# --- --quiet: open from the command line, edit, Ctrl+S, "Generation".
app_start --quiet "$WORK/quiet.qhv"
sleep 1
# The attribute section of Shape, at 300,150 in a view that starts at the origin.
click 420 190
sleep 0.5
key Return
type_text "y:float"
key Escape
sleep 0.5
key ctrl+s
wait_for 20 has_attributes 'y:float' || fail "the edit was not saved: $(qhv_dump "$WORK/quiet.qhv")"
pass "--quiet: the project opened, its attributes edited and saved"

click 60 62
wait_for 20 grep -q "float y;" "$WORK/DataCa/Shape.h" 2>/dev/null ||
    fail "generation did not write Shape.h: $(ls "$WORK/DataCa" 2>&1)"
GW=$(wait_window '^Enter Name$' 30) || fail "the generation window did not open"
sleep 1
nothing_on_stdout "--quiet"
grep -qi "error" "$WORK/err.txt" && fail "errors: $(cat "$WORK/err.txt")"
pass "--quiet: generation wrote DataCa/Shape.h; nothing on standard output"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# --- QUILLHAVEN_QUIET=1: the same program; an edit and Ctrl+S.
QUILLHAVEN_QUIET=1 app_start "$WORK/quiet.qhv"
sleep 1
click 420 190
sleep 0.5
type_text "z:int"
key Escape
sleep 0.5
key ctrl+s
wait_for 20 has_attributes 'z:int' || fail "QUILLHAVEN_QUIET=1: the edit was not saved"
sleep 0.5
nothing_on_stdout "QUILLHAVEN_QUIET=1"
pass "QUILLHAVEN_QUIET=1: opened, edited and saved with nothing on standard output"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# --- The default program keeps its traces.
app_start "$WORK/quiet.qhv"
wait_trace "PrimaryKey:Shape"
pass "without either, the traces are there"
