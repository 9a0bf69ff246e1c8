#!/usr/bin/env bash
# A user's road through the class editor: two classes joined by a link from the
# first one's right handle to the second one's left handle, the first renamed
# and given two attribute lines, moved by its header, then selected and deleted
# together with its link.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# The pointer is parked where it highlights nothing before every screenshot,
# so that shots differ only where classes and links are drawn.
canvas_shot() { move 700 45; shot "$1"; }

# components IMAGE_OPTIONS...: "WxH+X+Y" of every white part of the window left
# after the given operations.
components() {
    geometry
    convert "$@" -define connected-components:verbose=true -define connected-components:area-threshold=300 \
        -connected-components 8 null: 2>/dev/null | awk 'NR > 1 && $NF ~ /\(255/ { print $2 }'
}

# boxes FILE: the class boxes on screen, one "x y w h" line each (window pixels),
# left to right. A box is found where the screen differs from the empty canvas
# by more than a line (opening with a 9 x 9 square drops links and handles);
# its exact rectangle is the extent of its white fill, texts and lines aside.
boxes() {
    local crop blobs
    geometry
    crop="${WW}x${WH}+${WX}+${WY}"
    blobs=$(components "$WORK/empty.png" "$1" -crop "$crop" +repage -compose difference -composite \
        -colorspace gray -threshold 0 -morphology Open Square:4)
    components "$1" -crop "$crop" +repage -fuzz 1% -fill black +opaque white -morphology Open Square:4 |
        awk -v blobs="$blobs" '
            function rect(s, r) { split(s, r, /[x+]/) }
            { n++; rect($1, g); wx[n] = g[3]; wy[n] = g[4]; ww[n] = g[1]; wh[n] = g[2] }
            END {
                nb = split(blobs, list, "\n")
                for (b = 1; b <= nb; b++) {
                    rect(list[b], g)
                    if (g[1] * g[2] < 5000) continue
                    x0 = y0 = 1e9; x1 = y1 = -1
                    for (i = 1; i <= n; i++) {
                        cx = wx[i] + ww[i] / 2; cy = wy[i] + wh[i] / 2
                        if (cx < g[3] || cx > g[3] + g[1] || cy < g[4] || cy > g[4] + g[2]) continue
                        if (wx[i] < x0) x0 = wx[i]
                        if (wy[i] < y0) y0 = wy[i]
                        if (wx[i] + ww[i] > x1) x1 = wx[i] + ww[i]
                        if (wy[i] + wh[i] > y1) y1 = wy[i] + wh[i]
                    }
                    if (x1 >= 0) print x0, y0, x1 - x0, y1 - y0
                }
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

# apart "x y w h" "x y w h": the boxes keep 30 pixels between them, handles included.
apart() {
    local a=($1) b=($2)
    (( a[0] + a[2] + 30 < b[0] || b[0] + b[2] + 30 < a[0] || a[1] + a[3] + 30 < b[1] || b[1] + b[3] + 30 < a[1] ))
}

click_add() { click 1175 780; sleep 0.2; }

app_start
canvas_shot "$WORK/empty.png"
[ -z "$(boxes "$WORK/empty.png")" ] || fail "a box on the empty canvas: $(boxes "$WORK/empty.png")"

# --- two classes, clear of each other (a new class lands at random; one that
# touches the first is deleted and added again)
click_add
canvas_shot "$WORK/one.png"
mapfile -t found < <(boxes "$WORK/one.png")
[ ${#found[@]} = 1 ] || fail "one class added, boxes: ${found[*]}"
first=${found[0]}
read -r x1 y1 w1 h1 <<<"$first"
[ "$w1 $h1" = "250 95" ] || fail "new box is ${w1}x${h1}"
pass "first class at $x1,$y1"

second=""
for attempt in 1 2 3 4 5 6 7 8; do
    click_add
    canvas_shot "$WORK/two.png"
    mapfile -t found < <(boxes "$WORK/two.png")
    if [ ${#found[@]} = 2 ]; then
        for b in "${found[@]}"; do [ "$b" != "$first" ] && second=$b; done
        [ -n "$second" ] && apart "$first" "$second" && break
        read -r x y w h <<<"$second"
        click $((x + w / 2)) $((y + h - 10))
    else
        # Overlapping boxes merge: find the new one by what changed on screen.
        g=$(convert "$WORK/one.png" "$WORK/two.png" -compose difference -composite \
            -colorspace gray -threshold 2% -format %@ info:)
        IFS='x+' read -r w h x y <<<"$g"
        click $((x - WX + w / 2)) $((y - WY + h / 2))
    fi
    second=""
    deleted=$(count_trace "how many delete:0")
    xdotool keydown Delete; sleep 0.2; xdotool keyup Delete; sleep 0.2
    [ "$(count_trace "how many delete:0")" -gt "$deleted" ] || fail "the misplaced class was not deleted"
done
[ -n "$second" ] || fail "no room found for the second class"
read -r x2 y2 w2 h2 <<<"$second"
grep -qx "how many delete:0" "$WORK/out.txt" && pass "a class that landed on the first was deleted"
pass "second class at $x2,$y2"

# --- link: right handle of the first to the left handle of the second
before_link=$(white_outside "$WORK/two.png" "$first" "$second")
lines_before=$(wc -l <"$WORK/out.txt")
drag $((x1 + 250)) $((y1 + 47)) "$x2" $((y2 + 47))
sleep 0.2
tail -n +$((lines_before + 1)) "$WORK/out.txt" >"$WORK/link.txt"
grep -qx "name:Class  active node3" "$WORK/link.txt" || fail "link drag did not start from Class's right handle"
grep -q "^type_data_line:" "$WORK/link.txt" || fail "link drag did not end"
canvas_shot "$WORK/linked.png"
after_link=$(white_outside "$WORK/linked.png" "$first" "$second")
(( after_link > before_link + 100 )) || fail "no link drawn ($before_link -> $after_link white pixels)"
pass "one link drawn ($((after_link - before_link)) white pixels between the boxes)"

# --- rename the first class
mark=$(wc -l <"$WORK/out.txt")
click $((x1 + 125)) $((y1 + 8))
wait_trace "chang name"
key BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "Shape"
key Return
sleep 0.3
tail -n +$((mark + 1)) "$WORK/out.txt" >"$WORK/name.txt"
grep -qx "ative NameEdite" "$WORK/name.txt" || fail "no name hover trace"
grep -qx "edit mode  NameEdite" "$WORK/name.txt" || fail "name not copied"
grep -qx "Shape" "$WORK/name.txt" || fail "typed name not traced"
grep -qx "zero" "$WORK/name.txt" || fail "Enter did not end the name edit"
pass "renamed to Shape"

# --- two attribute lines
mark=$(wc -l <"$WORK/out.txt")
click $((x1 + 100)) $((y1 + 40))
wait_trace "ative attributeEdite"
type_text "x:int"
key Return
type_text "y:float"
sleep 0.3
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
drag $((x1 + 15)) $((y1 + 12)) $((nx + 15)) $((ny + 12))
canvas_shot "$WORK/moved.png"
mapfile -t found < <(boxes "$WORK/moved.png")
grep -qx "$nx $ny 250 115" <(printf '%s\n' "${found[@]}") || fail "box not moved to $nx,$ny: ${found[*]}"
grep -qx "$second" <(printf '%s\n' "${found[@]}") || fail "the second box moved: ${found[*]}"
pass "box dragged by its header by $dx,$dy"

# --- select the moved box and delete it with its link
click $((nx + 125)) $((ny + 100))
mark=$(wc -l <"$WORK/out.txt")
xdotool keydown Delete; sleep 0.2; xdotool keyup Delete; sleep 0.2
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
