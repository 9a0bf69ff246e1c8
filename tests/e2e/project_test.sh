#!/usr/bin/env bash
# A user's road through project files: build a diagram with clicks and typing,
# save it (a fake dialog answers), start a new one, open the saved file again,
# cancel both dialogs, and start the program with the file as its argument.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
DUMP="python3 $(dirname "$0")/qhv_dump.py"

# The fake dialog program answers with the path in $WORK/answer and the exit
# status in $WORK/status, and logs every call.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/zenity" <<'FAKE'
#!/bin/sh
printf '%s\n' "$*" >>"$FAKE_DIR/dialog-calls"
status=$(cat "$FAKE_DIR/status")
[ "$status" = 0 ] && cat "$FAKE_DIR/answer"
exit "$status"
FAKE
chmod +x "$WORK/bin/zenity"
export PATH="$WORK/bin:$PATH" FAKE_DIR="$WORK"
echo 0 >"$WORK/status"
: >"$WORK/dialog-calls"

W=1200; H=820
# The software renderer can be slow on a loaded machine: every step of a click
# or drag waits for a whole frame, so no two of them fall into one frame.
# start: the program, once its window has settled where it stays.
start() { app_start "$@"; move 600 400; settle; }
act() { move "$1" "$2"; settle; press; settle; release; settle; }
click_save() { act 80 $((H - 29)); }
click_open() { act 80 $((H - 63)); }
click_new() { act 80 $((H - 97)); }
click_add() { act $((W - 25)) $((H - 45)); }
link_drag() {
    move "$1" "$2"; settle; press; settle
    move $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )); settle
    move "$3" "$4"; settle; release; settle
}
answer() { printf '%s\n' "$1" >"$WORK/answer"; }
# save_as FILE: clicks Save with the fake dialog answering FILE; waits for the file.
save_as() {
    local before; before=$(count_trace " buffer_size:")
    answer "$1"; click_save
    local end=$((SECONDS + 10))
    while [ "$(count_trace " buffer_size:")" -le "$before" ]; do
        [ $SECONDS -ge $end ] && fail "save to $1 not traced"; sleep 0.05; done
    sleep 0.2
}
field() { echo "$1" | cut -d'|' -f"$2"; }

# Two classes at random places; retry until they lie apart, so that every click
# below lands on the class it means.
for attempt in 1 2 3 4 5 6 7 8; do
    start
    click_add; click_add
    save_as "$WORK/layout.qhv"
    mapfile -t classes < <($DUMP "$WORK/layout.qhv")
    [ ${#classes[@]} = 2 ] || fail "two clicks on + gave ${#classes[@]} classes"
    AX=$(field "${classes[0]}" 3 | cut -d. -f1); AY=$(field "${classes[0]}" 4 | cut -d. -f1)
    BX=$(field "${classes[1]}" 3 | cut -d. -f1); BY=$(field "${classes[1]}" 4 | cut -d. -f1)
    dx=$((AX - BX)); dy=$((AY - BY))
    [ ${dx#-} -gt 300 ] || [ ${dy#-} -gt 160 ] && break
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
    [ $attempt = 8 ] && fail "the classes never landed apart"
done
pass "two classes added at ($AX,$AY) and ($BX,$BY)"

# Link A's right handle to B's left handle, then type two attribute lines and a method into A.
link_drag $((AX + 250)) $((AY + 47)) $((BX)) $((BY + 47))
wait_trace "type_data_line:"
act $((AX + 125)) $((AY + 35))
type_text "x:int"; key Return; type_text "y:float"; settle
act $((AX + 125)) $((AY + 100))
type_text "area():float"; settle
# A press on empty canvas ends the edit and the selection.
inside() { [ "$1" -gt $(($3 - 20)) ] && [ "$1" -lt $(($3 + 290)) ] && [ "$2" -gt $(($4 - 20)) ] && [ "$2" -lt $(($4 + 150)) ]; }
for spot in "600 120" "600 700" "300 400" "1000 400"; do
    set -- $spot
    inside "$1" "$2" "$AX" "$AY" || inside "$1" "$2" "$BX" "$BY" || { EX=$1; EY=$2; act "$1" "$2"; break; }
done

# The box of both classes, for comparing screenshots.
LEFT=$(( (AX < BX ? AX : BX) - 10 )); TOP=$(( (AY < BY ? AY : BY) - 10 ))
RIGHT=$(( (AX > BX ? AX : BX) + 300 )); BOTTOM=$(( (AY > BY ? AY : BY) + 150 ))
[ $RIGHT -gt $((W - 60)) ] && RIGHT=$((W - 60))
[ $BOTTOM -gt $((H - 10)) ] && BOTTOM=$((H - 10))
shot "$WORK/built.png"
crop "$WORK/built.png" $LEFT $TOP $((RIGHT - LEFT)) $((BOTTOM - TOP)) "$WORK/built-crop.png"

SAVED="$WORK/my projects/Diagrämm ✓.qhv"
mkdir -p "$WORK/my projects"
save_as "$SAVED"
grep -qxF "$SAVED" "$WORK/out.txt" || fail "the chosen path was not written on the output"
mapfile -t saved < <($DUMP "$SAVED")
[ ${#saved[@]} = 3 ] || fail "saved file holds: ${saved[*]}"
[ "$(field "${saved[0]}" 9)" = 'x:int\n\ry:float' ] || fail "attributes saved as $(field "${saved[0]}" 9)"
[ "$(field "${saved[0]}" 10)" = 'area():float' ] || fail "methods saved as $(field "${saved[0]}" 10)"
[ "$(field "${saved[0]}" 7)" = 2 ] || fail "attribute line count saved as $(field "${saved[0]}" 7)"
[ "${saved[2]}" = "link Class|Class(1)|RL" ] || fail "link saved as ${saved[2]}"
grep -q -- "--save --confirm-overwrite --title=Quillhaven Save --filename=Project.qhv" "$WORK/dialog-calls" ||
    fail "save dialog asked with: $(cat "$WORK/dialog-calls")"
pass "saved: $(stat -c %s "$SAVED") bytes, two classes and their link"

# New: the diagram is gone and the trace gives the number of links that were there.
mark=$(wc -l <"$WORK/out.txt")
click_new
wait_trace "step3"
tail -n +"$((mark + 1))" "$WORK/out.txt" | tr '\n' ' ' | grep -qF "step1 step2 name_user:Class(1) name_user:Class step3 0 1 " ||
    fail "New traced: $(tail -n +"$((mark + 1))" "$WORK/out.txt" | head -8 | tr '\n' ' ')"
shot "$WORK/new.png"
[ "$(pixel "$WORK/new.png" $((AX + 125)) $((AY + 60)))" = "63,63,63" ] || fail "class A still drawn after New"
[ "$(pixel "$WORK/new.png" $((BX + 125)) $((BY + 60)))" = "63,63,63" ] || fail "class B still drawn after New"
pass "New empties the diagram and counts its link"

# Open the saved file: the same diagram comes back.
answer "$SAVED"; click_open
wait_trace "convert_function .^$"
grep -qF "FindName:Class(1)" "$WORK/out.txt" || fail "the link's classes were not looked up"
settle
shot "$WORK/opened.png"
crop "$WORK/opened.png" $LEFT $TOP $((RIGHT - LEFT)) $((BOTTOM - TOP)) "$WORK/opened-crop.png"
diff_pixels=$(compare -metric AE "$WORK/built-crop.png" "$WORK/opened-crop.png" null: 2>&1 || true)
[ "$diff_pixels" = 0 ] || fail "the opened diagram looks different ($diff_pixels pixels)"
pass "Open brings the same diagram back"

# Cancelled dialogs change nothing and say so.
echo 1 >"$WORK/status"
mark=$(wc -l <"$WORK/out.txt")
click_save
click_open
tail -n +"$((mark + 1))" "$WORK/out.txt" | grep -qx 'X$%' || fail "cancelled save did not print the marker"
[ "$(tail -n +"$((mark + 1))" "$WORK/out.txt" | grep -cx 'empty')" = 2 ] || fail "cancelled dialogs did not print empty twice"
shot "$WORK/cancelled.png"
[ "$(pixel "$WORK/cancelled.png" $((AX + 125)) $((AY + 60)))" != "63,63,63" ] || fail "cancel lost the diagram"
pass "cancelled save and open"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# Started with the file's path (and an ignored second argument): opened on the first frame, no dialog.
: >"$WORK/dialog-calls"
start "$SAVED" "ignored.qhv"
wait_trace "convert_function .^$"
move "$EX" "$EY"; settle
[ -s "$WORK/dialog-calls" ] && fail "a dialog was shown for the command-line path"
grep -q "ignored" "$WORK/err.txt" && fail "the second argument was looked at"
shot "$WORK/argument.png"
crop "$WORK/argument.png" $LEFT $TOP $((RIGHT - LEFT)) $((BOTTOM - TOP)) "$WORK/argument-crop.png"
diff_pixels=$(compare -metric AE "$WORK/built-crop.png" "$WORK/argument-crop.png" null: 2>&1 || true)
[ "$diff_pixels" = 0 ] || fail "the project opened from the command line looks different ($diff_pixels pixels)"
pass "command-line path opened on the first frame"
