#!/usr/bin/env bash
# The generation window's "Save" into a folder that already holds the user's
# own code under a generated name: one question names how many files would be
# replaced; "No" writes nothing, "Yes" replaces them, and files
# identical to the generated ones are written again without a question.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

REST_X=1100 REST_Y=150
rest() { move $REST_X $REST_Y; settle; }

app_start_settled
click_add
m=$(mark)
move 60 62; settle; press; settle; release
GW=$(wait_window '^Enter Name$' 30) || fail "the generation window did not open"
end=$((SECONDS + 20))
until since "$m" | grep -q "^file1:"; do [ $SECONDS -ge $end ] && fail "the two files not listed"; sleep 0.05; done
geometry "$GW"
GX=$WX GY=$WY

# The chosen folder: Class.h as generation writes it, Class.cpp filled in by hand.
OUT="$WORK/my sources & more"
mkdir -p "$OUT"
cp "$WORK/DataCa/Class.h" "$OUT/Class.h"
printf 'void Class::mine() { /* a day of work */ }\n' >"$OUT/Class.cpp"
cp "$OUT/Class.cpp" "$WORK/mine.cpp"
touch -d '2001-01-01' "$OUT/Class.h"
answer "$OUT"

# "No": nothing written (the message line says so). The worker would write
# right after the answer; a few main-window frames later nothing has come.
answer_question no
gates_click 476 120
end=$((SECONDS + 20))
until grep -q -- "--question" "$WORK/dialog-calls"; do [ $SECONDS -ge $end ] && fail "no question asked"; sleep 0.05; done
sleep 1; rest
since "$HOVER_MARK" | grep -qx "Accepte" && fail "a refused save was accepted"
question=$(grep -- "--question" "$WORK/dialog-calls" || true)
[ "$(echo "$question" | grep -c .)" = 1 ] || fail "asked $(echo "$question" | grep -c .) questions: $question"
echo "$question" | grep -qF -- "--text=1 file in \"$OUT\" would be replaced by the generated one. Replace it?" ||
    fail "the question was: $question"
echo "$question" | grep -qF -- "--no-markup" || fail "the question's text would be read as markup: $question"
cmp -s "$OUT/Class.cpp" "$WORK/mine.cpp" || fail "Class.cpp was replaced after No: $(cat "$OUT/Class.cpp")"
[ "$(stat -c %Y "$OUT/Class.h")" = "$(date -d 2001-01-01 +%s)" ] || fail "Class.h was written after No"
[ "$(ls -A "$OUT" | tr '\n' ' ')" = "Class.cpp Class.h " ] || fail "the folder holds: $(ls -A "$OUT")"
pass "one question names the one file that differs; No writes nothing"

# "Yes": both files written, the user's one replaced.
answer_question yes
gates_click 476 120
wait_since "$HOVER_MARK" "Accepte"
cmp -s "$OUT/Class.cpp" "$WORK/DataCa/Class.cpp" || fail "Class.cpp not replaced after Yes: $(cat "$OUT/Class.cpp")"
cmp -s "$OUT/Class.h" "$WORK/DataCa/Class.h" || fail "Class.h differs after Yes"
[ "$(stat -c %Y "$OUT/Class.h")" != "$(date -d 2001-01-01 +%s)" ] || fail "Class.h was not written again"
[ "$(grep -c -- "--question" "$WORK/dialog-calls")" = 2 ] || fail "Yes was not asked once more"
pass "Yes replaces the file"

# Nothing differs now: written again, no question.
touch -d '2001-01-01' "$OUT/Class.h" "$OUT/Class.cpp"
answer_question no
gates_click 476 120
wait_since "$HOVER_MARK" "Accepte"
[ "$(grep -c -- "--question" "$WORK/dialog-calls")" = 2 ] || fail "a question was asked for identical files"
for f in Class.h Class.cpp; do
    [ "$(stat -c %Y "$OUT/$f")" != "$(date -d 2001-01-01 +%s)" ] || fail "$f was not written again"
done
pass "identical files are written again without a question"
