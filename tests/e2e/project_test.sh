#!/usr/bin/env bash
# A user's road through project files: build a diagram with clicks and typing,
# save it (a fake dialog answers), start a new one, open the saved file again,
# cancel both dialogs, and start the program with the file as its argument.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

# Two classes at random places, far enough apart that every click below lands
# on the class it means, and with the spots the screenshots read above the
# message line (820 - 50), which tells of the save and the open.
apart() {
    [ $((AY + 60)) -lt 770 ] && [ $((BY + 60)) -lt 770 ] || return 1
    dx=$((AX - BX)); dy=$((AY - BY)); [ ${dx#-} -gt 300 ] || [ ${dy#-} -gt 160 ]
}
two_classes apart
pass "two classes added at ($AX,$AY) and ($BX,$BY)"

# Link A's right handle to B's left handle, then type two attribute lines and a method into A.
drag_settled $((AX + 250)) $((AY + 47)) $((BX)) $((BY + 47))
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

# The box of both classes in the 1200 x 820 window, for comparing screenshots.
W=1200; H=820
LEFT=$(( (AX < BX ? AX : BX) - 10 )); TOP=$(( (AY < BY ? AY : BY) - 10 ))
RIGHT=$(( (AX > BX ? AX : BX) + 300 )); BOTTOM=$(( (AY > BY ? AY : BY) + 150 ))
[ $RIGHT -gt $((W - 60)) ] && RIGHT=$((W - 60))
# Above the message line, which tells of the save and the open.
[ $BOTTOM -gt $((H - 50)) ] && BOTTOM=$((H - 50))
shot "$WORK/built.png"
crop "$WORK/built.png" $LEFT $TOP $((RIGHT - LEFT)) $((BOTTOM - TOP)) "$WORK/built-crop.png"

SAVED="$WORK/my projects/Diagrämm ✓.qhv"
mkdir -p "$WORK/my projects"
save_as "$SAVED"
grep -qxF "$SAVED" "$WORK/out.txt" || fail "the chosen path was not written on the output"
mapfile -t saved < <(qhv_dump "$SAVED")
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
app_start_settled "$SAVED" "ignored.qhv"
wait_trace "convert_function .^$"
move "$EX" "$EY"; settle
[ -s "$WORK/dialog-calls" ] && fail "a dialog was shown for the command-line path"
grep -q "ignored" "$WORK/err.txt" && fail "the second argument was looked at"
shot "$WORK/argument.png"
crop "$WORK/argument.png" $LEFT $TOP $((RIGHT - LEFT)) $((BOTTOM - TOP)) "$WORK/argument-crop.png"
diff_pixels=$(compare -metric AE "$WORK/built-crop.png" "$WORK/argument-crop.png" null: 2>&1 || true)
[ "$diff_pixels" = 0 ] || fail "the project opened from the command line looks different ($diff_pixels pixels)"
pass "command-line path opened on the first frame"
