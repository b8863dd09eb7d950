# The final stage through the real binary: a ship swept slowly left and right under the boss wins the whole fight
# (descent, turrets one by one, checkpoint 50, phase 2, three beams, the ship's end, +10000, the reward and the
# cleared save, the change to the ending); a save at 50 imported starts in phase 2; and without --invulnerable the
# beam hurts a ship in its ray and not one beside it.
#   stage3.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# SWEEP: the finger lands under the ship after its entry flight, then drags it slowly from x -4.5 to 3.5 and back
# every 16 s, the ship 1.5 above the finger (screen pixels from the top left: x -5.625..5.625 -> 0..1080, z 10..-10 ->
# 0..1920).
# The beam runs use a quicker sweep (8 s), which dodges the final cannon's shots until the first beam's warning.
python3 - "$tmp/sweep.txt" "$tmp/dodge.txt" <<'PY'
import sys
for path, period in ((sys.argv[1], 960.0), (sys.argv[2], 480.0)):
    out = ["300 touch-down 540 1776"]
    for f in range(310, 40000, 4):
        ph = ((f - 310) / period) % 1.0
        tri = 4 * ph - 1 if ph < 0.5 else 3 - 4 * ph
        x = -0.5 + 4.0 * tri
        out.append("%d touch-move %.0f %.0f" % (f, (x + 5.625) / 11.25 * 1080, (10 + 7.5) / 20 * 1920))
    open(path, "w").write("\n".join(out) + "\n")
PY

# run NAME DATA_DIR FLAGS...: a headless stage-3 run; its state lines go to NAME.jsonl, its log to NAME.err
run() {
    local name="$1" dir="$2"; shift 2
    "$qel" --headless --scene QelPScene3-FP --data-dir "$dir" "$@" >"$tmp/$name.jsonl" 2>"$tmp/$name.err"
    local rc=$?
    [ "$rc" -eq 0 ] || { echo "FAIL $name: exit $rc: $(cat "$tmp/$name.err")"; fail=1; }
}
show() {
    "$qel" save show --data-dir "$1" >"$tmp/$2.json" 2>"$tmp/$2.err" ||
        { echo "FAIL save show $1: $(cat "$tmp/$2.err")"; fail=1; }
}

# The whole fight, up to the end of the run at the change to the ending.
run fight "$tmp/fight" --invulnerable --frames 20000 --dump-every 60 --dump-state --input "$tmp/sweep.txt"
show "$tmp/fight" fight-save
[ "$fail" -eq 0 ] || exit 1

# The checkpoint's frame, from the fight: a run to just past it leaves a save at 50, imported into a fresh directory.
f50=$(python3 - "$tmp/fight.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    s = json.loads(line)
    if s["shared"]["MasterDialogController.checkpointActual"] == 50:
        print(s["frame"] + 60)
        break
PY
)
[ -n "$f50" ] || { echo "FAIL the fight never stored checkpoint 50"; exit 1; }
run to50 "$tmp/to50" --invulnerable --frames "$f50" --input "$tmp/sweep.txt"
"$qel" save import "$tmp/to50/Qelgamesave.save" --data-dir "$tmp/resumed" >/dev/null 2>"$tmp/import.err" ||
    { echo "FAIL save import: $(cat "$tmp/import.err")"; exit 1; }
mkdir -p "$tmp/probe" "$tmp/inray" "$tmp/beside"
for d in probe inray beside; do cp "$tmp/resumed/Qelgamesave.save" "$tmp/$d/"; done
run resumed "$tmp/resumed" --invulnerable --frames 600 --dump-every 30 --input "$tmp/sweep.txt"

# The beam without --invulnerable: the probe dodges until the first beam's warning, then one ship parks in the ray
# (x -0.5, where the boss fires from) and one beside it (x 4), from the same frame on.
run probe "$tmp/probe" --frames 3000 --dump-every 10 --input "$tmp/dodge.txt"
warn=$(python3 - "$tmp/probe.jsonl" <<'PY'
import json, sys
phase_line_seen = False
for line in open(sys.argv[1]):
    s = json.loads(line)
    texts = [e["text"] for e in s["ui"] if e["name"] in ("LineText", "IncomingText") and e["text"]]
    if s["shared"]["GameController.vidasActualesJugador"] != 3:
        break  # shot down before the beam: a death line would pass for the warning
    if "Enough! Face my real cannon!" in texts:
        phase_line_seen = True
    elif phase_line_seen and texts:
        print(s["frame"])
        break
PY
)
[ -n "$warn" ] || { echo "FAIL the probe saw no beam warning with all its lives"; exit 1; }
for side in inray:-0.5 beside:4.0; do
    name=${side%%:*} x=${side#*:}
    awk -v w="$warn" '$1 < w + 20' "$tmp/dodge.txt" >"$tmp/$name.txt"
    python3 -c "import sys; print('%d touch-move %.0f 1680' % (int(sys.argv[1]) + 20, (float(sys.argv[2]) + 5.625) / 11.25 * 1080))" \
        "$warn" "$x" >>"$tmp/$name.txt"
    run "$name" "$tmp/$name" --frames $((warn + 600)) --dump-every 10 --input "$tmp/$name.txt"
done

[ "$fail" -eq 0 ] || exit 1
python3 - "$tmp" "$warn" <<'PY' || exit 1
import json, os, sys
d, warn = sys.argv[1], int(sys.argv[2])
failures = []
def check(ok, what):
    if not ok:
        failures.append(what)
def lines(name):
    return [json.loads(l) for l in open(os.path.join(d, name + ".jsonl"))]
def log(name):
    return open(os.path.join(d, name + ".err")).read()
def obj(s, name):
    return next((o for o in s["objects"] if o["name"] == name), None)
def texts(s):
    return [e["text"] for e in s["ui"] if e["name"] == "LineText" and e["text"]]

everything = lines("fight")
# The stage's own states; the run goes on into the ending, whose shared values the stage left behind.
states = [s for s in everything if s["scene"] == "QelPScene3-FP"]
exit_state = everything[-1]
sh = lambda s: s["shared"]

# The boss comes down from above the field to its station.
zs = [obj(s, "Boss_Full")["position"][2] for s in states[:10]]
check(zs[0] > 14 and abs(zs[-1] - 4.25) < 0.4 and zs == sorted(zs, reverse=True), "the descent: %s" % zs)

# The turrets break one at a time, never two in the same second, with their lines after the first, third and fifth.
alive = [sum(1 for t in ("T1", "T2", "T3", "T4", "T5", "T6") if obj(s, t)["active"]) for s in states]
drops = [a - b for a, b in zip(alive, alive[1:]) if a != b]
check(alive[0] == 6 and alive[-1] == 0 and drops == [1] * 6, "turrets alive over time: %s" % sorted(set(alive)))
shown = []
for s in states:
    for t in texts(s):
        if t not in shown:
            shown.append(t)
turret_lines = ["One turret down!", "Half of them gone!", "Only one left!"]
check([t for t in shown if t in turret_lines] == turret_lines, "turret lines: %s" % shown)

# Checkpoint 50 written, then phase 2: the final cannon becomes a target, the battle lines follow in order.
f50 = next((s["frame"] for s in states if sh(s)["MasterDialogController.checkpointActual"] == 50), None)
check(f50 is not None and "Datos Guardados" in log("fight"), "checkpoint 50 was not stored and saved")
tf_tagged = next((s["frame"] for s in states if obj(s, "TF")["tag"] == "EnemyRipperFinalBoss"), None)
check(f50 is not None and tf_tagged is not None and tf_tagged > f50, "phase 2 did not start after the checkpoint")
order = ["Six turrets, one mutt. Easy math.", "Target the turrets!"] + turret_lines + ["Enough! Face my real cannon!",
         "He's charging a big laser, move!", "Laser again! Get clear!", "That one's full power!",
         "Impossible... This isn't over, dog!", "It is for today, Ripper.", "His ship is breaking up! Great job!"]
seen = [t for t in shown if t in order]
check(seen == [t for t in order if t in seen] and set(order) <= set(seen), "lines out of order or missing: %s" % seen)

# Three beams: the ordinary one, then the full-power one beside it.
beams = {o["name"] for s in states for o in s["objects"] if "Beam_" in o["name"] and o["active"]}
check(any("Beam_Final" in b for b in beams) and any("Beam_MAX" in b for b in beams), "beams seen: %s" % beams)

# The ship destroyed: +10000 in the same second; the reward and the cleared save; the run goes on to the ending.
gone = next((i for i, s in enumerate(states) if not obj(s, "Boss_Full")["active"]), None)
check(gone is not None, "the boss never left")
if gone is not None:
    before, after = sh(states[gone - 1])["GameController.puntuacionJugador"], sh(states[gone])["GameController.puntuacionJugador"]
    check(after - before == 10000, "score %d -> %d at the boss's end" % (before, after))
check(sh(exit_state)["FinalResultsScreenController.primeraVezFinalizadoPrologueNormal"] is True, "reward flag not set")
check(sh(exit_state)["QelRewardMenuController.actualRewardSelected"] == "NewDog", "reward not NewDog")
save = json.load(open(os.path.join(d, "fight-save.json")))
check(save["firstTimeGameCompletePrologueNormal"] is True, "the save lacks the completion flag")
check(save["savedGameData"]["SceneInfo"]["escenaActual"] == "clear", "the saved game was not cleared: %s" % save["savedGameData"]["SceneInfo"])
check("Partida Guardada eliminada" in log("fight"), "no clear logged")
after_stage = [s["scene"] for s in everything[len(states):]]
check(after_stage and set(after_stage) <= {"QelLoadingScreen", "QelPEndingScene-FP"} and
      after_stage[-1] == "QelPEndingScene-FP", "the stage did not lead to the ending: %s" % sorted(set(after_stage)))

# The sweep really sweeps through phase 2: after every beam's push the finger takes the ship back, so in every
# 16 s of phase 2 (one sweep) the ship's x spans at least half of the finger's 8 units.
if tf_tagged is not None and gone is not None:
    p2 = [s for s in states[:gone] if s["frame"] >= tf_tagged]
    xs = [(s["frame"], obj(s, "PlayerShipDOG(Clone)")["position"][0]) for s in p2 if obj(s, "PlayerShipDOG(Clone)")]
    stuck = [f for i, (f, _) in enumerate(xs[:-16])
             if max(x for _, x in xs[i:i + 16]) - min(x for _, x in xs[i:i + 16]) < 4]
    check(len(xs) > 60 and not stuck, "the ship stopped following the sweep in phase 2 from frame %s" % stuck[:1])

# A save at 50: the phase-2 ship at its station, the level music stopped, no opening line, the timer at 50.
res = lines("resumed")
check(all(not obj(s, "Boss_Full")["active"] and obj(s, "Boss_Phase2")["active"] for s in res), "resumed: wrong boss")
check(abs(sh(res[0])["GameController.contadorTiempoFase"] - 50.5) < 0.1, "resumed: timer %s" % sh(res[0])["GameController.contadorTiempoFase"])
check(all(t not in ("Six turrets, one mutt. Easy math.", "Target the turrets!") for s in res for t in texts(s)),
      "resumed: an opening line played")
check(any("Enough! Face my real cannon!" in texts(s) for s in res), "resumed: the phase-change line did not play")

# The beam hurts along its ray only: health plus six per life, from just after the split until the beam is out
# (2 s of wait, about 2 of charge, 3 of fire; the guns are silent until then).
def total(s):
    return sh(s)["GameController.vidasActualesJugador"] * 6 + sh(s)["GameController.MainPlayerHealth"]
for name, hurt in (("inray", True), ("beside", False)):
    st = [s for s in lines(name) if warn + 40 <= s["frame"] <= warn + 400]
    lost = total(st[0]) - min(total(s) for s in st)
    check((lost > 0) == hurt, "%s: lost %s during the beam" % (name, lost))

if failures:
    print("FAIL stage 3:\n  " + "\n  ".join(failures))
    sys.exit(1)
PY
