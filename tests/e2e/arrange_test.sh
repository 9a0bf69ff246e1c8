#!/usr/bin/env bash
# Arrange: a heap of overlapping linked classes. Ctrl+L lays it out with
# Graphviz (no two boxes overlap, bases above derived classes) and Ctrl+Z puts
# it back; the panel's "Arrange" button lays it out the same way.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
fake_dialogs

# A dump's class lines as "name x y w h", one a line.
boxes() { qhv_dump "$1" | sed -n 's/^class [^|]*|\([^|]*\)|\([^|]*\)|\([^|]*\)|\([^|]*\)|\([^|]*\)|.*/\1 \2 \3 \4 \5/p'; }
no_overlap() {
    boxes "$1" | awk '{ n[NR] = $1; x[NR] = $2; y[NR] = $3; w[NR] = $4; h[NR] = $5 }
        END { for (i = 1; i <= NR; i++) for (k = i + 1; k <= NR; k++)
              if (x[i] < x[k] + w[k] && x[k] < x[i] + w[i] && y[i] < y[k] + h[k] && y[k] < y[i] + h[i]) {
                  print n[i] " overlaps " n[k]; exit 1 } }'
}

python3 "$E2E_DIR/qhv_write.py" "$WORK/messy.qhv" <<'LINES'
class Class|Base|300|300|x:int|f():void
class Class(1)|Left|320|310||
class Class(2)|Right|340|320||
class Class(3)|Part|360|330||
link Class(1)|Class|RL
link Class(2)|Class|RL
link Class(2)|Class(3)|DL
LINES
app_start_settled "$WORK/messy.qhv"
key ctrl+l
wait_trace "arranged"
settle
save_as "$WORK/arranged.qhv"
no_overlap "$WORK/arranged.qhv" || fail "Ctrl+L left overlaps: $(boxes "$WORK/arranged.qhv")"
[ "$(boxes "$WORK/arranged.qhv")" != "$(boxes "$WORK/messy.qhv")" ] || fail "Ctrl+L moved nothing"
[ "$(qhv_dump "$WORK/arranged.qhv" | grep -c '^link ')" = 3 ] || fail "links were lost: $(qhv_dump "$WORK/arranged.qhv")"
key ctrl+z
settle
save_as "$WORK/undone.qhv"
[ "$(qhv_dump "$WORK/undone.qhv")" = "$(qhv_dump "$WORK/messy.qhv")" ] || fail "Ctrl+Z did not put the heap back"
pass "Ctrl+L arranges a heap without overlaps, Ctrl+Z puts it back"

# The panel's "Arrange" button, below "Generation".
before=$(count_trace "arranged")
act 60 96
[ "$(count_trace "arranged")" -gt "$before" ] || fail "the Arrange button did nothing"
save_as "$WORK/button.qhv"
[ "$(boxes "$WORK/button.qhv")" = "$(boxes "$WORK/arranged.qhv")" ] || fail "the button arranged otherwise than Ctrl+L"
pass "the Arrange button arranges as Ctrl+L does"
