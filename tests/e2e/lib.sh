# Helpers for end-to-end tests: a private Xvfb, the real program, xdotool input,
# traces, screenshots and pixels. Source it, then call e2e_init BUILD_DIR.
set -euo pipefail
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() { echo "FAIL: $*" >&2; [ -n "${WORK:-}" ] && { echo "--- stdout tail"; tail -n 30 "$WORK/out.txt" 2>/dev/null; echo "--- stderr tail"; tail -n 30 "$WORK/err.txt" 2>/dev/null; } >&2; exit 1; }
pass() { echo "ok: $*"; }

e2e_init() {
    BUILD=$(cd "$1" && pwd)
    APP="$BUILD/quillhaven"
    WORK=$(mktemp -d /tmp/qh-e2e.XXXXXX)
    # Recovery copies go to the test's own state folder, never the user's.
    export XDG_STATE_HOME="$WORK/state"
    APP_PID=""
    XVFB_PID=""
    trap e2e_cleanup EXIT
    start_xvfb
}

e2e_cleanup() {
    if [ -n "$APP_PID" ]; then
        # Ended from outside, the program first writes its recovery copy into
        # the test's folder: it must be gone before the folder is removed.
        kill "$APP_PID" 2>/dev/null || true
        for _ in $(seq 1 200); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    if [ -z "${KEEP_WORK:-}" ]; then rm -rf "$WORK"; else echo "work kept in $WORK"; fi
}

start_xvfb() {
    local n
    for _ in $(seq 1 20); do
        n=$((200 + RANDOM % 700))
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        # -noreset: by default the server resets whenever its last client
        # leaves (a probe, a program that quit), and a connection made during
        # that reset fails: the next program start would abort.
        Xvfb ":$n" -screen 0 2560x2048x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 1 100); do
            xdpyinfo >/dev/null 2>&1 && return 0
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.05
        done
    done
    fail "could not start Xvfb"
}

# app_start [args...]: starts the program in $WORK (its working directory unless
# APP_CWD is set) and waits for its main window.
app_start() {
    local cwd="${APP_CWD:-$WORK}"
    : >"$WORK/out.txt"
    : >"$WORK/err.txt"
    (cd "$cwd" && exec "$APP" "$@" >"$WORK/out.txt" 2>"$WORK/err.txt") &
    APP_PID=$!
    WIN=$(wait_window '^Quillhaven$') || fail "main window did not appear"
    sleep 0.3
}

# wait_window NAME_REGEX [seconds]: prints the id of the first visible window whose name matches.
wait_window() {
    local end=$((SECONDS + ${2:-20})) id
    while [ $SECONDS -lt $end ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Window geometry: sets WX WY WW WH for window $1 (default $WIN).
geometry() {
    eval "$(xdotool getwindowgeometry --shell "${1:-$WIN}" | sed -n 's/^X=/WX=/p;s/^Y=/WY=/p;s/^WIDTH=/WW=/p;s/^HEIGHT=/WH=/p')"
}

# Pointer and buttons, in coordinates relative to the main window's top-left
# corner. Presses and releases are separate frames apart, as a person makes them.
move() { geometry; xdotool mousemove $((WX + $1)) $((WY + $2)); sleep "${3:-0.1}"; }
press() { xdotool mousedown "${1:-1}"; sleep 0.12; }
release() { xdotool mouseup "${1:-1}"; sleep 0.12; }
click() { move "$1" "$2"; press; release; }
drag() { move "$1" "$2"; press; local i; for i in 1 2 3 4 5 6; do
    move $(( $1 + ($3 - $1) * i / 6 )) $(( $2 + ($4 - $2) * i / 6 )) 0.05; done; sleep 0.1; release; }
type_text() { xdotool windowfocus --sync "$WIN" 2>/dev/null || true; xdotool type --delay 40 "$1"; sleep 0.2; }
key() { xdotool windowfocus --sync "$WIN" 2>/dev/null || true; xdotool key --delay 40 "$@"; sleep 0.2; }

# wait_trace TEXT [seconds]: waits until a line of the program's output contains TEXT.
wait_trace() {
    local end=$((SECONDS + ${2:-10}))
    while [ $SECONDS -lt $end ]; do
        grep -qF -- "$1" "$WORK/out.txt" && return 0
        sleep 0.05
    done
    fail "trace not seen: $1"
}
count_trace() { grep -cF -- "$1" "$WORK/out.txt" || true; }

# settle: waits until the program has run a whole frame with the pointer where
# it is now. The software renderer may take a third of a second per frame on a
# large window and seconds for the first frame after a resize, and hover bits
# come from the previous frame. A horizontal wheel notch only writes a trace, and
# the second of two notches is traced by such a frame.
settle() {
    local n end
    for _ in 1 2; do
        n=$(count_trace "event.mouseWheelScroll.delta:")
        xdotool click 6
        end=$((SECONDS + 20))
        while [ "$(count_trace "event.mouseWheelScroll.delta:")" -le "$n" ]; do
            [ $SECONDS -ge $end ] && fail "the frame loop does not answer"
            sleep 0.05
        done
    done
}

# Traces since a mark: mark prints the number of lines written so far.
mark() { wc -l <"$WORK/out.txt"; }
since() { tail -n +"$(($1 + 1))" "$WORK/out.txt"; }
# wait_since MARK LINE [COUNT] [SECONDS]: waits until LINE was written whole
# COUNT times (1) since MARK, at most SECONDS (20).
wait_since() {
    local end=$((SECONDS + ${4:-20}))
    while [ "$(since "$1" | grep -cxF -- "$2")" -lt "${3:-1}" ]; do
        [ $SECONDS -ge $end ] && fail "trace not seen ${3:-1} times: $2"
        sleep 0.05
    done
}

# shot FILE: a screenshot of the whole screen; under heavy load import now and
# then writes nothing, and is asked again.
shot() {
    local _
    for _ in 1 2 3; do
        rm -f "$1"
        import -window root "$1" && [ -s "$1" ] && return 0
        sleep 0.3
    done
    fail "no screenshot"
}
# pixel FILE X Y: the colour at window-relative (X, Y) as "r,g,b".
pixel() {
    geometry
    convert "$1" -format "%[fx:int(255*p{$((WX + $2)),$((WY + $3))}.r)],%[fx:int(255*p{$((WX + $2)),$((WY + $3))}.g)],%[fx:int(255*p{$((WX + $2)),$((WY + $3))}.b)]" info:
}
# crop FILE X Y W H OUT: a window-relative part of a screenshot.
crop() { geometry; convert "$1" -crop "$4x$5+$((WX + $2))+$((WY + $3))" +repage "$6"; }
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
# panel_parts SHOT PREFIX: crops the strip, the title glyphs, the logo and the add
# button, which stay on the same pixels whatever the canvas does.
panel_parts() {
    geometry
    crop "$1" 0 0 160 "$WH" "$2_strip.png"
    crop "$1" $((WW - 90)) 0 90 45 "$2_glyphs.png"
    crop "$1" $((WW / 2 - 30)) 0 60 50 "$2_logo.png"
    crop "$1" $((WW - 60)) $((WH - 70)) 60 70 "$2_add.png"
}

# app_wait_exit [seconds]: waits for the program to end and prints its status.
# Send its output to a file, never through $( ): a subshell cannot wait for
# this shell's child, and bash then gives -1 in place of the status.
app_wait_exit() {
    local end=$((SECONDS + ${1:-10}))
    while kill -0 "$APP_PID" 2>/dev/null; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.05
    done
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    echo "$status"
}

# --- A user's road: every step of a click or drag reaches a frame of its own,
# however slow the software renderer is on a loaded machine.

# app_start_settled [args...]: the program, once its window has settled where it stays.
app_start_settled() { app_start "$@"; move 600 400; settle; }
# act X Y: a click whose pointer move, press and release each reach a frame.
act() { move "$1" "$2"; settle; press; settle; release; settle; }
# drag_settled X0 Y0 X1 Y1: a left-button drag through the midpoint.
drag_settled() {
    move "$1" "$2"; settle; press; settle
    move $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )); settle
    move "$3" "$4"; settle; release; settle
}
# The side panel's buttons and "+", placed from the window's bottom left and right.
click_save() { geometry; act 80 $((WH - 29)); }
click_open() { geometry; act 80 $((WH - 63)); }
click_new() { geometry; act 80 $((WH - 97)); }
click_add() { geometry; act $((WW - 25)) $((WH - 45)); }

# --- The generation window, at GX GY on the desktop. It reads the pointer in
# each of its own frames, whatever the main window does, and traces TRACE in
# every frame the pointer is on a target.
# gates_hover X Y TRACE [SECONDS]: the pointer on a target, until two frames
# have seen it (the second has drawn the tint), at most SECONDS (20).
gates_hover() {
    HOVER_MARK=$(mark)
    xdotool mousemove $((GX + $1)) $((GY + $2))
    wait_since "$HOVER_MARK" "$3" 2 "${4:-20}"
}
# gates_click X Y: a click as a person makes it: onto the target, a short
# rest, press, release. HOVER_MARK marks the traces from the move on.
gates_click() {
    HOVER_MARK=$(mark)
    xdotool mousemove $((GX + $1)) $((GY + $2))
    sleep 0.2
    press
    release
}

# --- Dialogs answered by a fake zenity first on PATH

# fake_dialogs: every file chooser answers the line in $WORK/answer (see
# answer) with the exit status in $WORK/status (0 at first); a question answers
# with the status in $WORK/question-status (see answer_question). Every dialog
# logs its arguments in $WORK/dialog-calls.
fake_dialogs() {
    mkdir -p "$WORK/bin"
    cat >"$WORK/bin/zenity" <<'FAKE'
#!/bin/sh
printf '%s\n' "$*" >>"$FAKE_DIR/dialog-calls"
[ "$1" = --question ] && exit "$(cat "$FAKE_DIR/question-status")"
status=$(cat "$FAKE_DIR/status")
[ "$status" = 0 ] && cat "$FAKE_DIR/answer"
exit "$status"
FAKE
    chmod +x "$WORK/bin/zenity"
    export PATH="$WORK/bin:$PATH" FAKE_DIR="$WORK"
    echo 0 >"$WORK/status"
    echo 1 >"$WORK/question-status"
    : >"$WORK/dialog-calls"
}
answer() { printf '%s\n' "$1" >"$WORK/answer"; }
# answer_question yes|no: how the next questions are answered (zenity gives
# the status of "No" for a closed question too).
answer_question() { case "$1" in yes) echo 0 ;; no) echo 1 ;; esac >"$WORK/question-status"; }

# wait_saved BEFORE [FILE]: until a save is traced after BEFORE saves (a
# count_trace of " buffer_size:") and FILE, if given, exists.
wait_saved() {
    local end=$((SECONDS + 10))
    while [ "$(count_trace " buffer_size:")" -le "$1" ] || { [ -n "${2:-}" ] && [ ! -e "$2" ]; }; do
        [ $SECONDS -ge $end ] && fail "save${2:+ to $2} not traced"; sleep 0.05; done
    sleep 0.2
}
# save_as FILE: clicks "Save" with the fake dialog answering FILE; waits for the file.
save_as() {
    local before
    before=$(count_trace " buffer_size:")
    answer "$1"; click_save
    wait_saved "$before" "$1"
}
# save_keys: Ctrl+S into the open project's own file; waits until it is written.
save_keys() {
    local before
    before=$(count_trace " buffer_size:")
    key ctrl+s
    wait_saved "$before"
}
# ctrl KEY: a shortcut on the main window, seen by a frame.
ctrl() { key "ctrl+$1"; settle; }

# qhv_dump FILE: the project file's classes and links, one line each (see qhv_dump.py).
qhv_dump() { python3 "$E2E_DIR/qhv_dump.py" "$1"; }
# field LINE N: the Nth |-separated field of a qhv_dump line.
field() { echo "$1" | cut -d'|' -f"$2"; }

# two_classes ACCEPT: starts the program and presses "+" twice. New classes land
# at random places, read back from a scratch save into AX AY BX BY (window
# pixels at the starting view, whole units). The program is started again until
# the command ACCEPT agrees with the places.
two_classes() {
    local attempt classes
    for attempt in $(seq 1 12); do
        app_start_settled
        click_add; click_add
        save_as "$WORK/layout.qhv"
        mapfile -t classes < <(qhv_dump "$WORK/layout.qhv")
        [ ${#classes[@]} = 2 ] || fail "two clicks on + gave ${#classes[@]} classes"
        AX=$(field "${classes[0]}" 3 | cut -d. -f1); AY=$(field "${classes[0]}" 4 | cut -d. -f1)
        BX=$(field "${classes[1]}" 3 | cut -d. -f1); BY=$(field "${classes[1]}" 4 | cut -d. -f1)
        "$1" && return 0
        kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
    done
    fail "the classes never landed where they could be used"
}
