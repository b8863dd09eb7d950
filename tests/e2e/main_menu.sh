# The main menu through the real binary, from a data directory holding a saved game: a tap opens the door, the
# camera glides into the hangar, story mode shows the saved game beside "new game"; one run continues the saved
# game, another starts a new mission on "Normal". Every tap lands on a button's rectangle from the state dump's
# `ui` list, found by its text: each step runs the menu again up to the frame where that button can be tapped.
#   main_menu.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

prepare() {
    rm -rf "$tmp/$1"
    "$qel" save import "$src/tests/game/persistence/data/played-stage2.save" --data-dir "$tmp/$1" >/dev/null
}
prepare probe || { echo "FAIL import a save"; exit 1; }

python3 - "$qel" "$tmp" "$src" <<'PY' || exit 1
import json, os, shutil, subprocess, sys
qel, tmp, src = sys.argv[1], sys.argv[2], sys.argv[3]
save = os.path.join(src, "tests/game/persistence/data/played-stage2.save")
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)

def run(name, taps, frames):
    """Runs the menu from a fresh copy of the save with the taps so far; the dumps and the log."""
    d = os.path.join(tmp, name)
    shutil.rmtree(d, ignore_errors=True)
    subprocess.run([qel, "save", "import", save, "--data-dir", d], check=True, capture_output=True)
    script = os.path.join(tmp, name + ".input")
    with open(script, "w") as f:
        for frame, x, y in taps:
            f.write(f"{frame} touch-down {x} {y}\n{frame + 2} touch-up\n")
    p = subprocess.run([qel, "--headless", "--scene", "QelMainMenu", "--dump-every", "30", "--frames", str(frames),
                        "--input", script, "--data-dir", d], capture_output=True, text=True)
    check(p.returncode == 0, f"{name}: exit {p.returncode}: {p.stderr[-300:]}")
    dumps = [json.loads(l) for l in p.stdout.splitlines() if l.startswith("{")]
    return dumps, p.stderr

def find(dump, text):
    for e in dump["ui"]:
        if e["text"] == text and e["interactable"]:
            return e
    return None

def tap_text(name, taps, text, after):
    """The taps with one more on the button showing `text`, at the first dump after frame `after` showing it."""
    dumps, _ = run(name, taps, after + 600)
    for d in dumps:
        if d["frame"] <= after:
            continue
        e = find(d, text)
        if e:
            x, y, w, h = e["rect"]
            return taps + [(d["frame"] + 1, int(x + w / 2), int(y + h / 2))], d
    check(False, f"{name}: no '{text}' button to tap after frame {after}")
    return None, None

def door_tap(name):
    """A tap in the middle of the screen once the prompt shows and the fade has cleared."""
    dumps, _ = run(name, [], 240)
    for d in dumps:
        if d["frame"] >= 60 and any(e["name"] == "TapText" for e in d["ui"]):
            return [(d["frame"] + 1, 540, 960)], d
    check(False, f"{name}: no tap-to-start prompt")
    return [], None

def steps(name, texts):
    taps, d = door_tap(name)
    last = d["frame"] if d else 0
    before_door = d
    seen = {}
    for text in texts:
        if taps is None:
            return None, seen
        taps, d = tap_text(name, taps, text, last)
        if d is None:
            return None, seen
        seen[text] = d
        last = taps[-1][0]
    return taps, seen

# The saved game is Spanish (the imported save's language): the buttons read in Spanish.
taps, seen = steps("continue", ["Modo Historia", "Continuar", "Confirmar"])
if taps:
    panel = seen["Continuar"]
    texts = {e["name"]: e["text"] for e in panel["ui"]}
    check(texts.get("SavedScene", "").startswith("Fase"), f"continue: the panel names the stage: {texts.get('SavedScene')}")
    check("SavedCheckpoint" in texts, "continue: the panel names the checkpoint")
    check(texts.get("SavedLivesText", "").startswith("x "), "continue: the panel shows the lives")
    check(texts.get("SavedScoreText", "").startswith("Puntuación "), "continue: the panel shows the score")
    check(find(panel, "Nueva Partida") is not None, "continue: new game shows beside the saved game")
    dumps, log = run("continue", taps, taps[-1][0] + 200)
    # The saved stage starts, or, when this build does not hold it, the change names it in the log and ends the run.
    stage = panel["shared"]["MasterDialogController.escenaActual"]
    arrived = [d for d in dumps if d["scene"] == stage]
    check(arrived or f"'{stage}'" in log, f"continue: the scene change asks for the saved stage {stage}: {log[-300:]}")
    # Read as the stage begins: the saved score may earn, at once, a life it had not had yet; its flag shows it.
    first = arrived[0] if arrived else dumps[-1]
    flags = lambda d: sum(d["shared"]["GameController.vidaPuntuacion%dObtenida" % i] is True for i in (1, 2, 3))
    earned = flags(first) - flags(panel)
    check(first["shared"]["GameController.vidasActualesJugador"] == 2 + earned,
          "continue: the save's lives are loaded (%d extra earned)" % earned)

taps, seen = steps("newgame", ["Modo Historia", "Nueva Partida", "Prologue", "Normal", "Iniciar Misión"])
if taps:
    # The imported save has the Prologue finished on "Normal": "Original" is offered.
    check(find(seen["Normal"], "Original") is not None, "newgame: 'Original' is offered once Normal was finished")
    dumps, log = run("newgame", taps, taps[-1][0] + 200)
    s = dumps[-1]["shared"]
    check(s["QelNewGameMenuController.dificultadActual"] == "Normal", "newgame: difficulty Normal")
    check(s["QelNewGameMenuController.missionActual"] == "Prologue", "newgame: mission Prologue")
    check(s["MasterDialogController.escenaActual"] == "QelPScene1-FP", "newgame: the mission starts at stage 1")
    check(s["GameController.vidasActualesJugador"] == 3, "newgame: 3 lives")
    # The mission begins with its opening cutscene, through the loading screen.
    check(s["LoadingScreenManager.nombreFaseDestino"] == "QelPIntroScene1-FP",
          "newgame: the change asks for %s" % s["LoadingScreenManager.nombreFaseDestino"])
    scenes = [d["scene"] for d in dumps]
    check(scenes[-1] == "QelPIntroScene1-FP",
          "newgame: the opening was not reached: %s" % scenes[-3:])

if failures:
    print("taps:", taps)
for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
PY
echo "main menu: ok"
