# A scripted headless run dumps one JSON object whose frame count is the one asked for; the script steers.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat >"$tmp/input.txt" <<'SCRIPT'
# hold right for a second once the ship has flown in, then tap beside it
100 key-down right
160 key-up right
165 touch-down 100 300
170 touch-move 120 320
175 touch-up
SCRIPT

run() { "$qel" --headless --frames 180 --seed 3 --dump-state --data-dir "$tmp/data" "$@"; }
run --input "$tmp/input.txt" >"$tmp/state.json" 2>"$tmp/log"
rc=$?
if [ $rc -ne 0 ]; then echo "FAIL exit $rc"; cat "$tmp/log"; exit 1; fi
run >"$tmp/still.json" 2>/dev/null || { echo "FAIL run without input"; exit 1; }

python3 - "$tmp/state.json" "$tmp/still.json" <<'PY' || exit 1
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

# Whatever the scene holds: a player object must have gone further right with the arrow held.
def player_x(s):
    xs = [o["position"][0] for o in s["objects"] if o["tag"] == "Player" and o["active"]]
    return xs[0] if xs else None
with open(sys.argv[2]) as f:
    still = json.load(f)
moved, stayed = player_x(state), player_x(still)
if moved is not None and stayed is not None:
    assert moved > stayed + 1, (moved, stayed)
PY

# The same seed and input give the same state.
run --input "$tmp/input.txt" >"$tmp/again.json" 2>/dev/null
cmp -s "$tmp/state.json" "$tmp/again.json" || { echo "FAIL runs differ"; diff "$tmp/state.json" "$tmp/again.json" | head; exit 1; }

# Sparse state lines still name every scene entered, the loading screen of four frames included: from the splash
# to the language screen with a line every 200 frames.
"$qel" --headless --frames 800 --dump-every 200 --data-dir "$tmp/first" >"$tmp/lines.jsonl" 2>/dev/null ||
  { echo "FAIL sparse run"; exit 1; }
python3 - "$tmp/lines.jsonl" <<'PY' || exit 1
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert [l["frame"] for l in lines] == [200, 400, 600, 800], [l["frame"] for l in lines]
entered = [s for l in lines for s in l["entered"]]
assert entered == ["QelSplash", "QelLoadingScreen", "QelLanguageSelect"], entered
PY
exit 0
