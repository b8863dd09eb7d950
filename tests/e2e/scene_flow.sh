# The scene flow through the real binary: the splash from an empty data directory, with a corrupt save and with a
# readable one; and an idle stage 1 that dies, retries from its checkpoint, and ends in the game over.
#   scene_flow.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# run NAME DATA_DIR FLAGS...: a headless run with a state line every second; NAME.jsonl and NAME.err
run() {
    local name="$1" dir="$2"; shift 2
    "$qel" --headless --dump-every 60 --data-dir "$dir" "$@" >"$tmp/$name.jsonl" 2>"$tmp/$name.err"
    local rc=$?
    [ "$rc" -eq 0 ] || { echo "FAIL $name: exit $rc: $(tail -3 "$tmp/$name.err")"; fail=1; }
}

run first "$tmp/first" --frames 900
mkdir -p "$tmp/corrupt"
printf 'not a save at all' >"$tmp/corrupt/Qelgamesave.save"
run corrupt "$tmp/corrupt" --frames 900
"$qel" save import "$src/tests/game/persistence/data/played-stage2.save" --data-dir "$tmp/saved" >/dev/null ||
    { echo "FAIL import a save"; fail=1; }
run saved "$tmp/saved" --frames 900
run dying "$tmp/dying" --scene QelPScene1-FP --seed 5 --frames 30000
[ -f "$tmp/corrupt/Qelgamesave.save.unreadable" ] || { echo "FAIL the corrupt save was not kept aside"; fail=1; }
cmp -s "$tmp/corrupt/Qelgamesave.save.unreadable" <(printf 'not a save at all') ||
    { echo "FAIL the kept copy differs from the corrupt save"; fail=1; }

[ "$fail" -eq 0 ] || exit 1
python3 - "$tmp" <<'PY' || exit 1
import json, os, sys
d = sys.argv[1]
failures = []
def check(ok, what):
    if not ok:
        failures.append(what)
def lines(name):
    return [json.loads(l) for l in open(os.path.join(d, name + ".jsonl"))]
def log(name):
    return open(os.path.join(d, name + ".err")).read()
def scenes(states):
    out = []
    for s in states:
        if not out or out[-1] != s["scene"]:
            out.append(s["scene"])
    return out

# The splash shows its title, then goes on; a destination this build lacks ends the run there, cleanly.
def splash_to(name, destination):
    states = lines(name)
    check(states and states[0]["scene"] == "QelSplash", "%s: the run started at %s" % (name, states[:1]))
    texts = [u.get("text") for u in states[0]["ui"]] if states else []
    check("QEL" in texts, "%s: the splash shows %s" % (name, texts))
    seen = scenes(states)
    missing = "Scene change: '%s' is not in this build; the run ends here" % destination
    if missing in log(name):
        check(seen[-1] in ("QelSplash", "QelLoadingScreen"), "%s: the run went on to %s" % (name, seen))
        check(log(name).count(missing) == 1, "%s: the missing scene was logged more than once" % name)
        frames = states[-1]["frame"]
        check(420 <= frames < 600, "%s: the splash lasted %s frames" % (name, frames))
    else:
        check(destination in seen, "%s: the splash led to %s, not %s" % (name, seen, destination))

splash_to("first", "QelLanguageSelect")
splash_to("corrupt", "QelLanguageSelect")
check("The save file could not be loaded" in log("corrupt"), "the corrupt save was not reported")
splash_to("saved", "QelMainMenu")

# An idle ship dies: each death with lives left plays stage 1 again from its checkpoint, the last one ends in the
# game over, whose farewell leads on to the main menu.
states = lines("dying")
seen = scenes(states)
check(seen and seen[0] == "QelPScene1-FP" and "QelGameOver" in seen, "the idle run went through %s" % seen)
deaths = []
for prev, s in zip(states, states[1:]):
    if s["shared"]["GameController.muerteJugador"] and not prev["shared"]["GameController.muerteJugador"]:
        deaths.append(s["shared"])
check([x["GameController.vidasActualesJugador"] for x in deaths] == [2, 1, 0],
      "lives at each death: %s" % [x["GameController.vidasActualesJugador"] for x in deaths])
retries = [s["shared"] for prev, s in zip(states, states[1:])
           if prev["shared"]["GameController.muerteJugador"] and not s["shared"]["GameController.muerteJugador"]
           and s["scene"] == "QelPScene1-FP"]
check(len(retries) == 2, "%d retries" % len(retries))
for death, retry in zip(deaths, retries):
    cp = death["MasterDialogController.checkpointActual"]
    check(cp <= retry["GameController.contadorTiempoFase"] < cp + 2,
          "a retry started at %s s, after a death past checkpoint %s" % (retry["GameController.contadorTiempoFase"], cp))
    check(retry["GameController.puntuacionJugador"] == death["MasterDialogController.puntosAlmacenados"],
          "a retry has score %s" % retry["GameController.puntuacionJugador"])
over = [s for s in states if s["scene"] == "QelGameOver"]
if over:
    texts = [u.get("text") for u in over[-1]["ui"]]
    want = "Final Score: %d" % over[-1]["shared"]["GameController.puntuacionJugador"]
    check(want in texts, "the game over shows %s, not %s" % (texts, want))
    menu = "Scene change: 'QelMainMenu' is not in this build; the run ends here"
    check(menu in log("dying") or "QelMainMenu" in seen, "the game over did not go on to the menu")

for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
PY
