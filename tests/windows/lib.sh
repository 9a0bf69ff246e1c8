# Helpers for the tests of the Windows build under Wine: the end-to-end helpers
# (private Xvfb, xdotool input, traces, screenshots) with the program started as
# quillhaven.exe through wine. Source it, then call wine_init DIST_DIR PREFIX_DIR.
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# wine_init DIST PREFIX: DIST holds quillhaven.exe with font/ and texture/;
# PREFIX is the Wine prefix, made on first use and kept for later runs.
wine_init() {
    [ -f "$1/quillhaven.exe" ] || { echo "FAIL: no $1/quillhaven.exe (scripts/build-windows.sh builds it)" >&2; exit 1; }
    DIST=$(cd "$1" && pwd)
    mkdir -p "$2"
    export WINEPREFIX=$(cd "$2" && pwd) WINEDEBUG=-all
    # Wine must not offer to download Mono or Gecko: nothing here needs them.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    e2e_init "$DIST"
    APP="$DIST/quillhaven.exe"
    trap wine_cleanup EXIT
    wine_prefix_ready
}

# The wineserver outlives its programs for a few seconds and its desktop process
# keeps the display it was started with: each test starts and ends its own.
wine_cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    APP_PID=""
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    e2e_cleanup
}

wine_prefix_ready() {
    (
        flock 9
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
        if [ ! -f "$WINEPREFIX/.quillhaven-ready" ]; then
            echo "making the Wine prefix $WINEPREFIX (once)"
            wineboot -i >"$WORK/wineboot.txt" 2>&1 || { cat "$WORK/wineboot.txt" >&2; exit 1; }
            wineserver -w
            touch "$WINEPREFIX/.quillhaven-ready"
        fi
    ) 9>"$WINEPREFIX.lock" || fail "the Wine prefix could not be made"
}

# Windows form of a Linux path as the program sees it through drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The program's standard output without the CR that text mode adds before LF.
out_lines() { tr -d '\r' <"$WORK/out.txt"; }

# app_start [args...]: as the end-to-end one, through wine, with a longer wait
# for the window (Wine starts its own services first).
app_start() {
    local cwd="${APP_CWD:-$WORK}"
    : >"$WORK/out.txt"
    : >"$WORK/err.txt"
    (cd "$cwd" && exec wine "$APP" "$@" >"$WORK/out.txt" 2>"$WORK/err.txt") &
    APP_PID=$!
    WIN=$(wait_window '^Quillhaven$' 90) || fail "main window did not appear"
    sleep 0.5
}

# near "r,g,b" "r,g,b": each channel within 3 of the other.
near() {
    local IFS=, a b
    read -r -a a <<<"$1"; read -r -a b <<<"$2"
    for i in 0 1 2; do [ $(( a[i] - b[i] )) -le 3 ] && [ $(( b[i] - a[i] )) -le 3 ] || return 1; done
}


# click_settled X Y: a click on the main window whose press and release each
# reach the program in frames of their own, however slow its frames are. The
# frame of the release may open a window or a dialog over the pointer, so no
# frame is awaited after it.
click_settled() { move "$1" "$2"; settle; press; settle; release; }

# close_with_glyph: the close glyph ends the program with status 0. The close
# button acts on the first event after the press.
close_with_glyph() {
    move 1185 9
    settle
    press
    release
    app_wait_exit 60 >"$WORK/status" || fail "program did not end after the close glyph"
    [ "$(cat "$WORK/status")" = 0 ] || fail "exit status after close: $(cat "$WORK/status")"
    pass "the close glyph ends the program with status 0"
}
