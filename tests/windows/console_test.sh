#!/usr/bin/env bash
# quillhaven.exe under Wine hides a console only when it is the console's only
# user: started in a console of its own (as from Explorer) that console goes;
# started from a command prompt, the user's prompt stays on screen.
. "$(dirname "$0")/lib.sh"
wine_init "$1" "$2"

# console_of TITLE_REGEX: the console window's id, once the main window is up.
console_of() {
    local id
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] || fail "no console window named $1"
    echo "$id"
}
mapped() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
stop_app() {
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# A console of its own: hidden at start-up.
(cd "$WORK" && exec wine wineconsole "$(windows_path "$APP")" >"$WORK/out.txt" 2>"$WORK/err.txt") &
APP_PID=$!
# The first Wine start after the prefix is made sets up its console services: a longer wait.
WIN=$(wait_window '^Quillhaven$' 180) || fail "main window did not appear"
sleep 1
own=$(console_of 'quillhaven\.exe$')
mapped "$own" && fail "the program's own console is still shown"
pass "a console of its own is hidden"
stop_app

# The user's command prompt, shared with cmd.exe: it stays.
(cd "$WORK" && exec wine wineconsole cmd /c "$(windows_path "$APP")" >"$WORK/out.txt" 2>"$WORK/err.txt") &
APP_PID=$!
WIN=$(wait_window '^Quillhaven$' 90) || fail "main window did not appear from the prompt"
sleep 1
prompt=$(console_of 'cmd\.exe$')
mapped "$prompt" || fail "the user's command prompt was hidden"
pass "a command prompt shared with cmd.exe stays on screen"
