# A scripted headless run dumps one JSON object whose frame count is the one asked for.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat >"$tmp/input.txt" <<'SCRIPT'
# hold right for a second, then touch and drag near the bottom of the screen
5 key-down right
65 key-up right
80 touch-down 540 1500
90 touch-move 600 1450
100 touch-up
110 key-down escape
111 key-up escape
SCRIPT

"$qel" --frames 180 --input "$tmp/input.txt" --seed 3 --dump-state --headless --data-dir "$tmp/data" \
    >"$tmp/state.json" 2>"$tmp/log"
rc=$?
if [ $rc -ne 0 ]; then echo "FAIL exit $rc"; cat "$tmp/log"; exit 1; fi

python3 - "$tmp/state.json" <<'PY' || exit 1
import json, sys
with open(sys.argv[1]) as f:
    state = json.load(f)   # the whole of stdout must be one JSON document
assert state["frame"] == 180, state["frame"]
assert abs(state["time"] - 3.0) < 1e-3, state["time"]
assert isinstance(state["shared"], dict)
for name in state["shared"]:
    assert "." in name, name
assert isinstance(state["objects"], list)
for o in state["objects"]:
    assert set(o) == {"name", "tag", "active", "position", "rotation"}, o
    assert len(o["position"]) == 3 and len(o["rotation"]) == 3, o
    assert all(0 <= a < 360 for a in o["rotation"]), o
PY

# The same seed and input give the same state.
"$qel" --headless --frames 180 --input "$tmp/input.txt" --seed 3 --dump-state --data-dir "$tmp/data" \
    >"$tmp/again.json" 2>/dev/null
cmp -s "$tmp/state.json" "$tmp/again.json" || { echo "FAIL runs differ"; diff "$tmp/state.json" "$tmp/again.json" | head; exit 1; }
exit 0
