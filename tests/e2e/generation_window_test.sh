#!/usr/bin/env bash
# The generation window answers the pointer in its own frames while the main
# window rests: each control shows the pointer over it, and plain clicks (a
# move, a short rest, press, release; nothing waited for before the press)
# page with "<-" and "->", save with "Save", drag the window by its top strip,
# and close it with "Close" and with the "X". Its list holds each class's
# header and source together, in the diagram's order.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

# A control answers within a few of the window's frames; the main window, which
# hears nothing while the pointer stays on the generation window, draws again
# only when its message line's news expires.
ANSWER=4

PROJECT="$WORK/order.qhv"
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" Zeta 'z:int' 'f():void' Alpha 'a:int' 'g():int' Mid 'm:int' 'h():int'

# soon WHAT COMMAND...: COMMAND succeeds within ANSWER seconds, or the test fails on WHAT.
soon() {
    local what=$1 end
    shift
    end=$(( ${EPOCHREALTIME/./} + ANSWER * 1000000 ))
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -ge "$end" ] && fail "$what"
        sleep 0.05
    done
}

# open_gates: "Generation" on the main window; sets GW, GX and GY and leaves
# the pointer on the generation window's preview, away from every control.
open_gates() {
    local m end
    m=$(mark)
    move 60 62; settle; press; settle; release
    GW=$(wait_window '^Enter Name$' 30) || fail "the generation window did not open"
    end=$((SECONDS + 20))
    until since "$m" | grep -q "^file5:"; do [ $SECONDS -ge $end ] && fail "six files not listed"; sleep 0.05; done
    LISTED=$(since "$m" | grep '^file[0-9]*:' | cut -d: -f2 | tr '\n' ' ')
    geometry "$GW"
    GX=$WX GY=$WY
    xdotool mousemove $((GX + 300)) $((GY + 450))
    sleep 0.3
}
gates_shot() { shot "$WORK/gates.png"; }
# gates_crop X Y W H OUT: a part of the last gates_shot, relative to the generation window.
gates_crop() { convert "$WORK/gates.png" -crop "$3x$4+$((GX + $1))+$((GY + $2))" +repage "$5"; }
preview_is() { gates_shot; gates_crop 15 175 570 400 "$WORK/preview.png"; same_image "$WORK/preview.png" "$1"; }
preview_is_not() { ! preview_is "$1"; }
gates_gone() { ! xdotool search --onlyvisible --name '^Enter Name$' >/dev/null 2>&1; }
glyph_red() {
    gates_shot
    [ "$(convert "$WORK/gates.png" -crop "17x21+$((GX + 573))+$((GY + 12))" +repage -fuzz 3% -fill white \
        -opaque "rgb(170,60,60)" -fill black +opaque white -colorspace gray -format "%[fx:round(mean*w*h)]" info:)" -gt 10 ]
}
window_at() { geometry "$GW"; [ "$WX $WY" = "$1 $2" ]; }

app_start_settled "$PROJECT"
open_gates
[ "$LISTED" = "Zeta.h Zeta.cpp Alpha.h Alpha.cpp Mid.h Mid.cpp " ] || fail "listed: $LISTED"
pass "the list holds each class's header and source together, in the diagram's order"

# "<-": hovered, then clicked: the last file, Mid.cpp, is shown.
gates_hover 27 120 "Acr" $ANSWER
gates_shot
gates_crop 15 175 570 400 "$WORK/first.png"
gates_click 27 120
soon "<- did not page back" preview_is_not "$WORK/first.png"
pass "<- answers the pointer and a plain click"

# "->" follows the shown name: the right end of the ink on its row.
gates_shot
gates_crop 0 105 350 30 "$WORK/row.png"
ink=$(convert "$WORK/row.png" -colorspace gray -threshold 30% -format %@ info:)
[[ $ink =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+ ]] || fail "no file name row ($ink)"
NEXT_X=$((BASH_REMATCH[1] + BASH_REMATCH[2] - 8))
gates_hover "$NEXT_X" 120 "Acr1" $ANSWER
gates_click "$NEXT_X" 120
soon "-> did not page forward to the first file" preview_is "$WORK/first.png"
pass "-> answers the pointer and a plain click"

# "Save": the fake folder dialog answers a folder, which gets the six files.
OUT="$WORK/saved"
mkdir -p "$OUT"
answer "$OUT"
gates_hover 476 120 "check _ Range " $ANSWER
gates_click 476 120
wait_since "$HOVER_MARK" "Accepte" 1 $ANSWER
[ "$(LC_ALL=C ls "$OUT" | tr '\n' ' ')" = "Alpha.cpp Alpha.h Mid.cpp Mid.h Zeta.cpp Zeta.h " ] ||
    fail "the folder holds: $(ls "$OUT")"
pass "Save answers the pointer and a plain click"

# Dragging by the top strip: the window follows the pointer while the button is held.
xdotool mousemove $((GX + 300)) $((GY + 12))
sleep 0.2
press
for i in 1 2 3 4 5; do xdotool mousemove $((GX + 300 - 30 * i)) $((GY + 12 + 20 * i)); sleep 0.05; done
sleep 0.1
release
soon "the window did not follow the drag to $((GX - 150)),$((GY + 100))" window_at $((GX - 150)) $((GY + 100))
GX=$WX GY=$WY
pass "the top strip drags the window"

# "Close".
gates_hover 550 120 "check _ Range " $ANSWER
gates_click 550 120
soon "Close did not close the window" gates_gone
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the generation window"
pass "Close answers a plain click"

# The "X" turns red under the pointer, and closes the window.
open_gates
xdotool mousemove $((GX + 581)) $((GY + 22))
soon "the X did not turn red under the pointer" glyph_red
gates_click 581 22
soon "the X did not close the window" gates_gone
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the generation window"
pass "the X answers the pointer and a plain click"
