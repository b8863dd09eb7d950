# The first stage through the real binary: the entry flight, finger steering, and a long fight left alone.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

run() { "$qel" --headless --scene QelPScene1-FP --seed 5 --dump-state --data-dir "$tmp/data" "$@" 2>"$tmp/log"; }

run --frames 600 >"$tmp/entry.json" || { echo "FAIL entry run"; cat "$tmp/log"; exit 1; }

# The ship rests at x 0, z about -7.8 after its entry: pixel (540, 1708) from the top left.
cat >"$tmp/drag.txt" <<'SCRIPT'
400 touch-down 540 1700
410 touch-move 620 1600
420 touch-move 700 1500
599 touch-up
SCRIPT
run --frames 600 --input "$tmp/drag.txt" >"$tmp/drag.json" || { echo "FAIL drag run"; exit 1; }

cat >"$tmp/beside.txt" <<'SCRIPT'
400 touch-down 150 500
420 touch-move 200 450
599 touch-up
SCRIPT
run --frames 600 --input "$tmp/beside.txt" >"$tmp/beside.json" || { echo "FAIL beside run"; exit 1; }

# A state line every 10 s: a death retries the stage from its checkpoint, so the score is read over the whole run.
run --frames 7200 --dump-every 600 >"$tmp/long.jsonl" || { echo "FAIL long run"; exit 1; }

python3 - "$tmp" <<'PY' || exit 1
import json, sys, os
d = sys.argv[1]
load = lambda n: json.load(open(os.path.join(d, n)))
def ship(s):
    ships = [o for o in s["objects"] if o["tag"] == "Player" and o["active"] and "Clone" in o["name"]]
    assert ships, "no active player ship"
    return ships[0]["position"]

entry = load("entry.json")
sh = entry["shared"]
assert abs(sh["GameController.contadorTiempoFase"] - 10.0) < 0.01, sh["GameController.contadorTiempoFase"]
assert sh["GameController.vidasActualesJugador"] == 3
x, y, z = ship(entry)
assert -5.625 <= x <= 5.625 and -9.5 <= z <= 9.5 and y == 5, (x, y, z)

# The finger ended at (700, 1500): world x 1.67, z -5.63; the ship settles 1.5 above it.
x, _, z = ship(load("drag.json"))
assert abs(x - 1.667) < 0.2 and abs(z - (-4.125)) < 0.2, (x, z)

# A finger beside the ship leaves it where the entry flight put it.
bx, _, bz = ship(load("beside.json"))
ex, _, ez = ship(entry)
assert abs(bx - ex) < 1e-3 and abs(bz - ez) < 1e-3, ((bx, bz), (ex, ez))

states = [json.loads(l) for l in open(os.path.join(d, "long.jsonl"))]
long = states[-1]
sh = long["shared"]
best = max(s["shared"]["GameController.puntuacionJugador"] for s in states)
assert best > 0, best
hurt = sh["GameController.vidasActualesJugador"] < 3 or sh["GameController.MainPlayerHealth"] < sh["GameController.MAXMainPlayerHealth"]
assert hurt, "a ship left alone was never hit"
objects = long["objects"]
active = [o for o in objects if o["active"]]
# Enemies, shots and effects come from pools: a bounded set, mostly waiting inactive.
assert len(objects) < 2000, len(objects)
assert len(active) < 400, len(active)
PY
