#!/usr/bin/env bash
# A user's road through the class editor: two classes joined by a link from the
# first one's right handle to the second one's left handle, the first renamed
# and given two attribute lines, moved by its header, then selected and deleted
# together with its link.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Frames may be slow here (a third of a second and more), so each step waits
# until a frame has seen it: a horizontal wheel notch only writes a trace, and
# the frame that traces it has also handled everything sent before it.
one_frame() {
    local n end=$((SECONDS + 20))
    n=$(count_trace "event.mouseWheelScroll.delta:")
    xdotool click 6
    while [ "$(count_trace "event.mouseWheelScroll.delta:")" -le "$n" ]; do
        [ $SECONDS -ge $end ] && fail "the frame loop does not answer"
        sleep 0.05
    done
}
at() { move "$1" "$2" 0.02; one_frame; }
sclick() { move "$1" "$2" 0.02; press; one_frame; release; one_frame; }
sdrag() {
    move "$1" "$2" 0.02; press; one_frame
    at $((($1 + $3) / 2)) $((($2 + $4) / 2))
    at "$3" "$4"
    release; one_frame
}
# The Delete key acts on its key press: a short tap is enough. A click on a
# class's section starts an edit of its text, which Delete would act on:
# Escape ends the edit first.
tap_delete() { key Escape Delete; one_frame; }
stype() { type_text "$1"; one_frame; }
skey() { key "$@"; one_frame; }

# The pointer is parked where it highlights nothing before every screenshot,
# so that shots differ only where classes and links are drawn.
canvas_shot() { at 700 45; shot "$1"; }

# boxes FILE: the class boxes on screen, one "x y w h" line each (window
# pixels), left to right. A box is found by its 2-pixel outline, whose colour
# nothing else on the window has; handles and links cut the outline into pieces,
# and pieces less than 14 pixels apart belong to one box.
boxes() {
    geometry
    convert "$1" -crop "${WW}x${WH}+${WX}+${WY}" +repage -fill black +opaque 'rgb(10,10,10)' \
        -fill white -opaque 'rgb(10,10,10)' \
        -define connected-components:verbose=true -connected-components 8 null: 2>/dev/null |
        awk 'NR > 1 && $NF ~ /255/ && $4 >= 20 {
                 split($2, g, /[x+]/); n++
                 x0[n] = g[3]; y0[n] = g[4]; x1[n] = g[3] + g[1]; y1[n] = g[4] + g[2]
             }
             function near(i, j) {
                 return x0[j] - 14 < x1[i] && x0[i] - 14 < x1[j] && y0[j] - 14 < y1[i] && y0[i] - 14 < y1[j]
             }
             END {
                 do {
                     merged = 0
                     for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
                         if (gone[i] || gone[j] || !near(i, j)) continue
                         if (x0[j] < x0[i]) x0[i] = x0[j]
                         if (y0[j] < y0[i]) y0[i] = y0[j]
                         if (x1[j] > x1[i]) x1[i] = x1[j]
                         if (y1[j] > y1[i]) y1[i] = y1[j]
                         gone[j] = 1; merged = 1
                     }
                 } while (merged)
                 for (i = 1; i <= n; i++)
                     if (!gone[i]) print x0[i] + 2, y0[i] + 2, x1[i] - x0[i] - 4, y1[i] - y0[i] - 4
             }' | sort -n
}

# white_outside FILE "x y w h"...: white pixels outside the given boxes, each
# widened by 12 for its handles (links are white).
white_outside() {
    local file=$1 b draw=""
    shift
    for b in "$@"; do
        set -- $b
        draw="$draw rectangle $(($1 - 12)),$(($2 - 12)) $(($1 + $3 + 12)),$(($2 + $4 + 12))"
    done
    geometry
    convert "$file" -crop "${WW}x${WH}+${WX}+${WY}" +repage -fuzz 1% -fill black +opaque white \
        -fill black -draw "$draw" -colorspace gray -format "%[fx:round(mean*w*h)]" info:
}

# apart "x y w h" "x y w h" [GAP]: the boxes keep GAP (30) pixels between them, handles included.
apart() {
    local a=($1) b=($2) g=${3:-30}
    (( a[0] + a[2] + g < b[0] || b[0] + b[2] + g < a[0] || a[1] + a[3] + g < b[1] || b[1] + b[3] + g < a[1] ))
}

click_add() { sclick 1175 780; }

app_start
canvas_shot "$WORK/empty.png"
[ -z "$(boxes "$WORK/empty.png")" ] || fail "a box on the empty canvas: $(boxes "$WORK/empty.png")"

# --- two classes, clear of each other (a new class lands at random; one that
# touches the first is deleted and added again)
# The first box grows as its texts are typed: one that lands too near the
# bottom to stay in sight is deleted and added again.
for attempt in 1 2 3 4 5 6 7 8; do
    click_add
    canvas_shot "$WORK/one.png"
    mapfile -t found < <(boxes "$WORK/one.png")
    [ ${#found[@]} = 1 ] || fail "one class added, boxes: ${found[*]}"
    first=${found[0]}
    read -r x1 y1 w1 h1 <<<"$first"
    [ "$w1 $h1" = "250 95" ] || fail "new box is ${w1}x${h1}"
    [ $((y1 + 200)) -lt 820 ] && break
    [ $attempt = 8 ] && fail "the first class never landed clear of the bottom"
    sclick $((x1 + w1 / 2)) $((y1 + h1 - 10))
    deleted=$(count_trace "how many delete:0")
    tap_delete
    [ "$(count_trace "how many delete:0")" -gt "$deleted" ] || fail "the low class was not deleted"
done
pass "first class at $x1,$y1"

second=""
for attempt in 1 2 3 4 5 6 7 8; do
    click_add
    canvas_shot "$WORK/two.png"
    mapfile -t found < <(boxes "$WORK/two.png")
    if [ ${#found[@]} = 2 ]; then
        for b in "${found[@]}"; do [ "$b" != "$first" ] && second=$b; done
        # The link between them must show outside both: 120 pixels leave room for it.
        [ -n "$second" ] && apart "$first" "$second" 120 && break
        read -r x y w h <<<"$second"
        sclick $((x + w / 2)) $((y + h - 10))
    else
        # Overlapping boxes merge: find the new one by what changed on screen.
        g=$(convert "$WORK/one.png" "$WORK/two.png" -compose difference -composite \
            -colorspace gray -threshold 2% -format %@ info:)
        IFS='x+' read -r w h x y <<<"$g"
        sclick $((x - WX + w / 2)) $((y - WY + h / 2))
    fi
    second=""
    deleted=$(count_trace "how many delete:0")
    tap_delete
    [ "$(count_trace "how many delete:0")" -gt "$deleted" ] || fail "the misplaced class was not deleted"
done
[ -n "$second" ] || fail "no room found for the second class"
read -r x2 y2 w2 h2 <<<"$second"
grep -qx "how many delete:0" "$WORK/out.txt" && pass "a class that landed on the first was deleted"
pass "second class at $x2,$y2"

# --- link: right handle of the first to the left handle of the second
before_link=$(white_outside "$WORK/two.png" "$first" "$second")
lines_before=$(wc -l <"$WORK/out.txt")
sdrag $((x1 + 250)) $((y1 + 47)) "$x2" $((y2 + 47))
tail -n +$((lines_before + 1)) "$WORK/out.txt" >"$WORK/link.txt"
grep -qx "name:Class  active node3" "$WORK/link.txt" || fail "link drag did not start from Class's right handle"
grep -q "^type_data_line:" "$WORK/link.txt" || fail "link drag did not end"
canvas_shot "$WORK/linked.png"
after_link=$(white_outside "$WORK/linked.png" "$first" "$second")
(( after_link > before_link + 100 )) || fail "no link drawn ($before_link -> $after_link white pixels)"
pass "one link drawn ($((after_link - before_link)) white pixels between the boxes)"

# --- rename the first class
mark=$(wc -l <"$WORK/out.txt")
sclick $((x1 + 125)) $((y1 + 8))
wait_trace "chang name"
skey BackSpace BackSpace BackSpace BackSpace BackSpace
stype "Shape"
skey Return
tail -n +$((mark + 1)) "$WORK/out.txt" >"$WORK/name.txt"
grep -qx "ative NameEdite" "$WORK/name.txt" || fail "no name hover trace"
grep -qx "edit mode  NameEdite" "$WORK/name.txt" || fail "name not copied"
grep -qx "Shape" "$WORK/name.txt" || fail "typed name not traced"
grep -qx "zero" "$WORK/name.txt" || fail "Enter did not end the name edit"
pass "renamed to Shape"

# --- two attribute lines
mark=$(wc -l <"$WORK/out.txt")
sclick $((x1 + 100)) $((y1 + 40))
wait_trace "ative attributeEdite"
stype "x:int"
skey Return
stype "y:float"
tail -n +$((mark + 1)) "$WORK/out.txt" >"$WORK/attr.txt"
grep -qx "edit mode  attributeEdite" "$WORK/attr.txt" || fail "attributes not copied"
grep -qx "x:int" "$WORK/attr.txt" || fail "first attribute line not traced"
grep -q "y:float$" "$WORK/attr.txt" || fail "second attribute line not traced"
canvas_shot "$WORK/attrs.png"
mapfile -t found < <(boxes "$WORK/attrs.png")
grep -qx "$x1 $y1 250 115" <(printf '%s\n' "${found[@]}") ||
    fail "the first box did not grow to two attribute lines: ${found[*]}"
first="$x1 $y1 250 115"
pass "attributes x:int and y:float, box 115 high"

# --- move the first box by its header, to a place clear of the second
for d in "0 200" "0 -200" "300 0" "-300 0" "250 250" "-250 250" "250 -250" "-250 -250"; do
    read -r dx dy <<<"$d"
    nx=$((x1 + dx)); ny=$((y1 + dy))
    (( nx >= 170 && ny >= 60 && nx + 250 <= 1180 && ny + 115 <= 790 )) || continue
    apart "$nx $ny 250 115" "$second" && break
    nx=""
done
[ -n "$nx" ] || fail "no free place to move the first box to"
sdrag $((x1 + 15)) $((y1 + 12)) $((nx + 15)) $((ny + 12))
canvas_shot "$WORK/moved.png"
mapfile -t found < <(boxes "$WORK/moved.png")
grep -qx "$nx $ny 250 115" <(printf '%s\n' "${found[@]}") || fail "box not moved to $nx,$ny: ${found[*]}"
grep -qx "$second" <(printf '%s\n' "${found[@]}") || fail "the second box moved: ${found[*]}"
pass "box dragged by its header by $dx,$dy"

# --- select the moved box and delete it with its link
sclick $((nx + 125)) $((ny + 100))
mark=$(wc -l <"$WORK/out.txt")
tap_delete
wait_trace "how many delete:1"
tail -n +$((mark + 1)) "$WORK/out.txt" >"$WORK/delete.txt"
grep -qx "FindName:Class" "$WORK/delete.txt" || fail "deleted class not looked up by its key"
grep -qx "same data\*\*\*\*\*\*\*" "$WORK/delete.txt" || fail "link removal not traced"
canvas_shot "$WORK/deleted.png"
mapfile -t found < <(boxes "$WORK/deleted.png")
[ "${found[*]}" = "$second" ] || fail "after deletion the boxes are: ${found[*]}"
left=$(white_outside "$WORK/deleted.png" "$second")
(( left <= before_link )) || fail "the link is still drawn ($left white pixels, $before_link before linking)"
pass "box and link deleted"
