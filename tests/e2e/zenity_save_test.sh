#!/usr/bin/env bash
# The real zenity save dialog: it offers "Project.qhv", the user types a path and
# presses Return, and the project is written there.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
command -v zenity >/dev/null || fail "zenity is not installed"
export GSETTINGS_BACKEND=memory

app_start
move 600 400
settle
geometry
move 80 $((WH - 29))
settle
press; settle; release
DIALOG=$(wait_window '^Quillhaven Save$') || fail "the save dialog did not appear"
xdotool windowfocus --sync "$DIALOG"
sleep 0.5
shot "$WORK/dialog.png"
xdotool key ctrl+a
xdotool type "/"
sleep 0.4
xdotool type --delay 60 "${WORK#/}/chosen by hand.qhv"
sleep 0.3
xdotool key Return
wait_trace " buffer_size:3" 20
[ -f "$WORK/chosen by hand.qhv" ] || fail "no file at the typed path"
[ "$(od -An -tx1 "$WORK/chosen by hand.qhv" | tr -d ' \n')" = 74047e ] || fail "the file is not the empty project"
grep -qxF "$WORK/chosen by hand.qhv" "$WORK/out.txt" || fail "the dialog's path was not printed"
pass "a path typed into zenity's save dialog receives the project"
