#!/usr/bin/env bash
# A user's road through a class's texts as through any text field: the caret
# moved with Home, End and the arrows, a character deleted in the middle with
# Delete (which leaves the class alone during an edit), a word selected with
# Shift+Ctrl+Left and typed over, a selection dragged and typed over, a word
# double-clicked and typed over, text pasted from and copied to the system
# clipboard, a name with letters beyond ASCII, Tab from the name to the
# attributes, and the title strip showing the file and its unsaved mark.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

# One class "Shape" at (100, 150), 250 x 95, empty texts: at the starting view a
# canvas unit is a window pixel. Its name lies about (225, 158), its attribute
# section from y 176 to 206, its method section from y 210 to 244.
PROJECT="$WORK/shapes.qhv"
python3 "$E2E_DIR/qhv_make.py" "$PROJECT" Shape "" ""

# save_now: Ctrl+S, and wait until the project file is written.
save_now() {
    save_keys; settle
}
saved() { qhv_dump "$PROJECT" | grep "^class Class|"; }
# title_shot FILE: the title strip right of the logo, with the pointer parked
# where it highlights nothing.
title_shot() { move 700 400; settle; shot "$WORK/screen.png"; geometry; crop "$WORK/screen.png" $((WW / 2 + 25)) 5 220 30 "$1"; }

fake_dialogs
app_start_settled "$PROJECT"
title_shot "$WORK/title-clean.png"
light=$(convert "$WORK/title-clean.png" -fill black +opaque 'rgb(200,200,200)' -format '%[fx:mean*w*h]' info: | cut -d. -f1)
[ "${light:-0}" -gt 20 ] || fail "the title strip shows no file name"

# --- 1. Typing at the caret: area(), Home, get_, End.
act 200 227
type_text "area()"
key Home
type_text "get_"
key End
settle
title_shot "$WORK/title-modified.png"
same_image "$WORK/title-clean.png" "$WORK/title-modified.png" && fail "no unsaved mark in the title strip"
save_now
[ "$(field "$(saved)" 10)" = "get_area()" ] || fail "Home and End: methods saved as '$(field "$(saved)" 10)'"
title_shot "$WORK/title-saved.png"
same_image "$WORK/title-clean.png" "$WORK/title-saved.png" || fail "the unsaved mark stayed after Ctrl+S"
pass "typing goes in at the caret; the title strip marks unsaved changes until Ctrl+S"

# --- 2. Left three times and Delete; Delete leaves the class; Shift+Ctrl+Left
# selects the word before the caret and typing replaces it.
act 200 227
key Left Left Left Delete
settle
key shift+ctrl+Left
type_text "size"
settle
# Copied to the system clipboard: another program reads it.
key ctrl+a ctrl+c
settle
[ "$(xclip -o -selection clipboard)" = "size()" ] || fail "Ctrl+C put '$(xclip -o -selection clipboard)' on the clipboard"
key End
save_now
[ "$(field "$(saved)" 10)" = "size()" ] || fail "Delete and Shift+Ctrl+Left: methods saved as '$(field "$(saved)" 10)'"
pass "Delete takes a character during an edit and leaves the class; a selected word is typed over; Ctrl+C copies"

# --- 2b. A drag inside the text being edited selects: from past the end of
# "size()" back to between "si" and "ze" (Fira Code at 14 is about 8.4 pixels
# a character from x 110), and typing replaces the selection.
act 200 227
drag_settled 200 227 128 227
type_text "t"
save_now
[ "$(field "$(saved)" 10)" = "sit" ] || fail "drag selection: methods saved as '$(field "$(saved)" 10)'"
pass "a drag inside the edited text selects it, and typing replaces the selection"

# --- 3. Pasted from the clipboard into the attributes: two lines.
printf 'x:int\ny:float' | xclip -selection clipboard
act 200 190
key ctrl+v
settle

# --- 4. A name with letters beyond ASCII, then Tab to the attributes.
act 225 158
key ctrl+a
# xdotool types a letter missing from the keyboard's map by mapping it to a
# spare key for the moment, and a second such letter is then lost: with a
# German map ö and ß have keys of their own.
setxkbmap de
type_text "Größe"
setxkbmap us
key Tab
type_text "z"
settle
save_now
line=$(saved)
[ "$(field "$line" 2)" = "Größe" ] || fail "name saved as '$(field "$line" 2)'"
[ "$(field "$line" 9)" = 'x:int\n\ry:floatz' ] || fail "paste and Tab: attributes saved as '$(field "$line" 9)'"
[ "$(field "$line" 7)" = 2 ] || fail "pasted lines not counted: $(field "$line" 7)"
pass "a paste brings two lines; Größe is typed and saved; Tab moves on to the attributes"

# --- 5. A double click on "floatz" in the second attribute line (y about 201,
# the word from x 127, its "t" right of the side panel) selects the word, and
# typing replaces it.
move 165 201
press; release; press; release
type_text "double"
settle
save_now
[ "$(field "$(saved)" 9)" = 'x:int\n\ry:double' ] || fail "double click: attributes saved as '$(field "$(saved)" 9)'"
pass "a double click selects the word under it, and typing replaces it"

"$APP" --generate "$PROJECT" "$WORK/out" >"$WORK/generate.txt" 2>&1 || fail "generation failed"
grep -q "^class Größe" "$WORK/out/Größe.h" || fail "the generated header does not declare Größe"
pass "the generated header is Größe.h and declares the class Größe"
