#!/usr/bin/env bash
# The program is ended from outside with unsaved work: its display goes away
# (the X server ends), or it is sent SIGTERM (a logout, `kill`) or SIGHUP (its
# terminal closed; Ctrl+C's SIGINT takes the same way, but a script's
# background job starts with SIGINT ignored, which the program keeps). It ends
# at once instead of hanging, its recovery copy holds every change, even one
# made since the last timed copy, and the next start offers it. A file chooser
# left open does not hold the end back.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
STATE="$XDG_STATE_HOME/quillhaven"

# A at (100, 150), B at (400, 150).
PROJECT="$WORK/Shapes.qhv"
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" A "x:int" "" B "" ""
copies() { ls "$STATE"/recovery-*.qhv 2>/dev/null || true; }

# A file chooser that waits for its user as long as it takes.
mkdir -p "$WORK/slow-bin"
printf '#!/bin/sh\necho "$*" >>"%s/dialog-calls"\nexec sleep 600\n' "$WORK" >"$WORK/slow-bin/zenity"
chmod +x "$WORK/slow-bin/zenity"

# way: display, TERM, HUP, or TERM while the Open chooser waits; status: what
# the program's end must give.
for case in "display 1" "TERM 143" "HUP 129" "dialog 143"; do
    read -r way status <<<"$case"
    rm -rf "$STATE"
    bin=""
    [ "$way" = dialog ] && bin="$WORK/slow-bin:"
    PATH="$bin$PATH" app_start_settled "$PROJECT"
    wait_trace "PrimaryKey:Class(1)"
    drag_settled 180 160 280 260   # A's header, by 100 to the right and down: the first copy is written at once
    end=$((SECONDS + 10))
    until [ -n "$(copies)" ]; do [ $SECONDS -ge $end ] && fail "$way: no copy after the first change"; sleep 0.1; done
    drag_settled 480 160 480 360   # B's header, by 200 down: the timed copy waits half a minute
    qhv_dump "$(copies)" >"$WORK/first.txt"
    grep -q "^class Class(1)|B|400|150|" "$WORK/first.txt" ||
        fail "$way: the copy already holds B's move: $(cat "$WORK/first.txt")"

    if [ "$way" = display ]; then
        kill "$XVFB_PID"
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    elif [ "$way" = dialog ]; then
        : >"$WORK/dialog-calls"
        key ctrl+o
        end=$((SECONDS + 10))
        until [ -s "$WORK/dialog-calls" ]; do [ $SECONDS -ge $end ] && fail "no chooser opened"; sleep 0.1; done
        kill -TERM "$APP_PID"
    else
        kill -"$way" "$APP_PID"
    fi
    app_wait_exit 10 >"$WORK/status" || fail "$way: the program did not end"
    [ "$(cat "$WORK/status")" = "$status" ] || fail "$way: exit status $(cat "$WORK/status")"
    [ "$way" != display ] || grep -qx "The connection to the display was lost" "$WORK/err.txt" ||
        fail "no word of the lost display"
    [ "$(copies | wc -l)" = 1 ] || fail "$way: copies: $(copies)"
    dump=$(qhv_dump "$(copies)")
    grep -q "^class Class|A|200|250|" <<<"$dump" || fail "$way: A's move is not in the copy: $dump"
    grep -q "^class Class(1)|B|400|350|" <<<"$dump" || fail "$way: B's move is not in the copy: $dump"
    pass "$way ends the program, its copy holds every change"

    [ -n "$XVFB_PID" ] || start_xvfb
    app_start_settled
    wait_trace "Unsaved work from "
    pass "$way: the next start offers the work"
    kill -KILL "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
done
