# The snake stage through the real binary: a ship swept up and down the belt fights through wave 1, both snakes,
# both retreats with their checkpoints in the save, the kill and its bonus, the closing line, to the change of
# scene at the gate; then a save at the first checkpoint resumes the fight in its rest, with wave 2.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The ship rests at world (0.5, 0, 0) after its entry: canvas pixel (540, 912) from the top left, with the picture's
# up along world +x and its right along -z (96 pixels a unit). The finger sits 1.5 behind the ship, at (540, 1056);
# then it sweeps across the belt, z -4..4 and back every 6 s.
python3 - "$tmp/sweep.txt" <<'PY'
import math, sys
lines = ["300 touch-down 540 1056"]
for f in range(310, 20000, 5):
    z = 4.0 * math.sin((f - 310) / 60.0 * 2 * math.pi / 6.0)
    lines.append(f"{f} touch-move {540 - 96 * z:.0f} 1056")
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY

run() {
    local data="$1"
    shift
    "$qel" --headless --scene QelPScene2-FP --invulnerable --data-dir "$data" "$@"
}

run "$tmp/full" --frames 17000 --dump-every 60 --input "$tmp/sweep.txt" >"$tmp/full.jsonl" 2>"$tmp/full.log" ||
    { echo "FAIL full run"; cat "$tmp/full.log"; exit 1; }

# The frames by which each checkpoint is stored, to stop a second run just after them.
frames=$(python3 - "$tmp" <<'PY'
import json, os, sys
d = sys.argv[1]
states = []
for line in open(os.path.join(d, "full.jsonl")):
    line = line.strip()
    if line.startswith("{"):
        states.append(json.loads(line))
assert states, "no state lines"
stage = [s for s in states if s["scene"] == "QelPScene2-FP"]
life = [s["shared"]["LandsapeGameController.vidaActualSerpiente"] for s in stage]
cp = [s["shared"]["MasterDialogController.checkpointActual"] for s in stage]
score = [s["shared"]["GameController.puntuacionJugador"] for s in stage]

def named(s, part):
    return [o for o in s["objects"] if part in o["name"] and o["active"]]

# Wave 1 flies before the snake comes.
first_hit = next(i for i, v in enumerate(life) if v < 30)
assert any(named(s, "EnemyShipL(Clone)") for s in stage[:first_hit]), "no wave 1 before the snake"
# Both snakes come up in turn: each head rises above its own wall, and the ship turns to face the second one.
# A head is up when it is between the walls; the main snake's rises on the right (x > 0), the second's on the left.
def heads_up(s, side):
    return any(o["name"] == "Head" and abs(o["position"][2]) < 5.5 and o["position"][0] * side > 3
               for o in s["objects"])
mains = [s["frame"] for s in stage if heads_up(s, 1)]
seconds = [s["frame"] for s in stage if heads_up(s, -1)]
assert mains and seconds, ("heads up", len(mains), len(seconds))
assert min(mains) < min(seconds), "the main snake comes first"
turned = [s["shared"]["LandsapeGameController.NaveGirada"] for s in stage]
assert True in turned and turned.index(True) < len(turned) - 1 and False in turned[turned.index(True):], "no turn"
# The shared life falls through both retreats to the kill; each checkpoint is stored in its rest.
assert life == sorted(life, reverse=True), "the life rose"
assert life[-1] <= 0, life[-1]
i37 = cp.index(37)
i50 = cp.index(50)
assert 10 < life[i37] < 20 and life[i50] < 10, (life[i37], life[i50])
# The kill pays its bonus: the score jumps by at least the floor of the bonus at the end (its factor stops within a
# frame below 1: 500 x (1 - 1/60)).
kill = next(i for i, v in enumerate(life) if v <= 0)
assert score[kill] - score[kill - 1] >= 491, (score[kill - 1], score[kill])
# The closing line runs its course: shown after the kill, and gone before the stage's last frames.
end_line = "The snake is down! Leaving the belt."
shown = [s["frame"] for s in stage if any(e.get("text") == end_line for e in s["ui"])]
assert shown, "the closing line was never shown"
assert stage[-1]["frame"] > shown[-1], ("the stage ended with the closing line on screen", shown[-1])
print(stage[i37]["frame"] + 60, stage[i50]["frame"] + 60)
PY
) || { echo "FAIL full run: $frames"; exit 1; }
read -r at37 at50 <<<"$frames"

# The run ends at the change to the next cutscene (logged and ended while this build does not hold it).
if ! grep -q "Scene change: 'QelPIntroScene3-FP' is not in this build" "$tmp/full.log"; then
    grep -q '"scene": *"QelPIntroScene3-FP"\|"scene": *"QelLoadingScreen"' "$tmp/full.jsonl" ||
        { echo "FAIL the stage did not change to QelPIntroScene3-FP"; exit 1; }
fi

# Each checkpoint is written to the save as it is stored.
for at in "$at37:37" "$at50:50"; do
    n=${at%%:*}
    want=${at##*:}
    rm -rf "$tmp/cp$want"
    run "$tmp/cp$want" --frames "$n" --input "$tmp/sweep.txt" >/dev/null 2>"$tmp/cp.log" || { echo "FAIL run to $n"; exit 1; }
    "$qel" save show --data-dir "$tmp/cp$want" >"$tmp/save$want.json" || { echo "FAIL save show $want"; exit 1; }
    python3 - "$tmp/save$want.json" "$want" <<'PY' || exit 1
import json, sys
info = json.load(open(sys.argv[1]))["savedGameData"]["SceneInfo"]
assert info["escenaActual"] == "QelPScene2-FP" and info["checkpointActual"] == float(sys.argv[2]), info
PY
done

# The save at 37, imported elsewhere, resumes the fight in its first rest: wave 2 flies, the snake at its first
# retreat's life, below the ship's reach until the wave is over.
"$qel" save import "$tmp/cp37/Qelgamesave.save" --data-dir "$tmp/resumed" >/dev/null 2>&1 || { echo "FAIL import"; exit 1; }
run "$tmp/resumed" --frames 420 --dump-state >"$tmp/resumed.json" 2>"$tmp/resumed.log" || { echo "FAIL resumed run"; exit 1; }
python3 - "$tmp/resumed.json" <<'PY' || exit 1
import json, sys
s = json.load(open(sys.argv[1]))
sh = s["shared"]
assert sh["MasterDialogController.checkpointActual"] == 37, sh["MasterDialogController.checkpointActual"]
assert abs(sh["GameController.contadorTiempoFase"] - (37 + 7)) < 0.1, sh["GameController.contadorTiempoFase"]
life = sh["LandsapeGameController.vidaActualSerpiente"]
assert life <= 20 and life > 10, life
enemies = [o for o in s["objects"] if o["active"] and "EnemyShipL" in o["name"]]
assert enemies, "wave 2 is not flying"
PY
# The turned HUD takes taps where it shows: the pause button, tapped at the middle of its rect from the dump.
run "$tmp/hud" --frames 400 --dump-state >"$tmp/hud.json" 2>/dev/null || { echo "FAIL hud run"; exit 1; }
tap=$(python3 - "$tmp/hud.json" <<'PY'
import json, sys
ui = json.load(open(sys.argv[1]))["ui"]
x, y, w, h = next(e["rect"] for e in ui if e["name"] == "PauseButton")
assert h > 0 and x < 540 and y < 540, (x, y, w, h)  # the turned picture's top right corner is the canvas's top left
print(f"420 touch-down {x + w / 2:.0f} {y + h / 2:.0f}\n422 touch-up")
PY
) || { echo "FAIL no pause button: $tap"; exit 1; }
printf '%b\n' "$tap" >"$tmp/tap.txt"
rm -rf "$tmp/hud"
run "$tmp/hud" --frames 480 --dump-state --input "$tmp/tap.txt" >"$tmp/paused.json" 2>/dev/null || { echo "FAIL tap run"; exit 1; }
python3 - "$tmp/paused.json" <<'PY' || exit 1
import json, sys
s = json.load(open(sys.argv[1]))
assert s["shared"]["PauseMenuController.pauseMenuEnabled"] is True, "the tap did not pause"
assert any(e["text"] == "PAUSE" for e in s["ui"]), "no pause panel"
PY
echo "stage 2 ok (checkpoints at frames $at37 and $at50)"
