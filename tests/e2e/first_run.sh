#!/usr/bin/env bash
# A player's first run through the real binary, from an empty data directory and the game's own start scene: the
# splash, the language screen (Spanish), the main menu's door, story mode, new game, "Prologue", "Normal", start
# mission, the loading screen and the opening cutscene with its mission banner. Every tap lands on a button found by its text and rect in the state
# dump's `ui` list; each step runs the game again from the start with the taps found so far. A second run with the
# same data directory goes from the splash straight to the main menu, in Spanish, which offers the saved game;
# after a checkpoint and a death in stage 1, continue resumes the stage there with the saved lives and score; and
# clearing the saved game in the settings takes it out of the menu.
#   first_run.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$qel" "$tmp" <<'PY' || exit 1
import json, os, shutil, subprocess, sys
qel, tmp = sys.argv[1], sys.argv[2]
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)
    return ok

def run(name, taps, frames, start=None):
    """The game from its start scene with the taps so far, from an empty data directory or a copy of `start`:
    the dumps, the log and the data directory."""
    d = os.path.join(tmp, name)
    shutil.rmtree(d, ignore_errors=True)
    if start:
        shutil.copytree(start, d)
    script = os.path.join(tmp, name + ".input")
    with open(script, "w") as f:
        for frame, x, y in taps:
            f.write(f"{frame} touch-down {x} {y}\n{frame + 2} touch-up\n")
    p = subprocess.run([qel, "--headless", "--dump-every", "10", "--frames", str(frames), "--input", script,
                        "--data-dir", d], capture_output=True, text=True)
    check(p.returncode == 0, f"{name}: exit {p.returncode}: {p.stderr[-300:]}")
    dumps = [json.loads(l) for l in p.stdout.splitlines() if l.startswith("{")]
    return dumps, p.stderr, d

def button(dump, text):
    return next((e for e in dump["ui"] if e["text"] == text and e["interactable"]), None)

def centre(e):
    x, y, w, h = e["rect"]
    return int(x + w / 2), int(y + h / 2)

def next_tap(taps, after, find, what, start=None, budget=900):
    """The taps with one more, at the first dump after frame `after` where `find` names a point to tap."""
    dumps, _, _ = run("walk", taps, after + budget, start)
    entered = 0
    for i, d in enumerate(dumps):
        if i == 0 or dumps[i - 1]["scene"] != d["scene"]:
            entered = d["frame"]
        if d["frame"] > after:
            point = find(d, d["frame"] - entered)
            if point:
                return taps + [(d["frame"] + 1, *point)], d
    check(False, f"no {what} to tap after frame {after}: last scene {dumps[-1]['scene'] if dumps else None}")
    return None, None

by_text = lambda text: lambda d, _: centre(button(d, text)) if button(d, text) else None
# The door opens to a tap anywhere once its prompt shows and the scene has faded in.
door = lambda d, shown: (540, 960) if d["scene"] == "QelMainMenu" and shown >= 60 and any(
    e["name"] == "TapText" for e in d["ui"]) else None

walk = [("ESPAÑOL", by_text("ESPAÑOL")), ("Continuar", by_text("Continuar")), ("door", door),
        ("Modo Historia", by_text("Modo Historia")), ("Nueva Partida", by_text("Nueva Partida")),
        ("Prologue", by_text("Prologue")), ("Normal", by_text("Normal")), ("Iniciar Misión", by_text("Iniciar Misión"))]
taps, last, seen = [], 0, {}
for what, find in walk:
    taps, d = next_tap(taps, last, find, what)
    if taps is None:
        break
    seen[what] = d
    last = taps[-1][0]

if taps:
    check(seen["ESPAÑOL"]["scene"] == "QelLanguageSelect", "the first run goes from the splash to the language screen")
    check(seen["door"]["scene"] == "QelMainMenu", "the language screen leads to the main menu")
    check(all(e["text"] != "Continuar" for e in seen["Nueva Partida"]["ui"]), "a first run offers no saved game")
    check(button(seen["Normal"], "Original") is None, "'Original' is locked on a first run")
    dumps, log, data = run("walk", taps, last + 600)
    scenes = []
    for d in dumps:
        if not scenes or scenes[-1] != d["scene"]:
            scenes.append(d["scene"])
    check(scenes == ["QelSplash", "QelLanguageSelect", "QelMainMenu", "QelLoadingScreen", "QelPIntroScene1-FP"],
          f"scene order: {scenes}")
    check(any(e["text"] == "MISIÓN" for e in dumps[-1]["ui"]), "the mission banner speaks Spanish")
    check(any(e["text"] == "PROLOGUE" for e in dumps[-1]["ui"]), "the mission keeps its one name in Spanish")
    end = dumps[-1]["shared"]
    check(end["QelNewGameMenuController.dificultadActual"] == "Normal", "difficulty Normal")
    check(end["HUDTextLanguageController.idiomaDelJuego"] == "ES", "the mission plays in Spanish")
    check("[error]" not in log, f"no error logged: {log[-400:]}")
    save = json.loads(subprocess.run([qel, "save", "show", "--data-dir", data], capture_output=True, text=True,
                                     check=True).stdout)
    check(save["languageSelected"] == "ES", f"the save holds ES: {save['languageSelected']}")

    # The second run: no language screen, the menu in Spanish, and the mission begun is there to continue.
    first = os.path.join(tmp, "first")
    shutil.copytree(data, first)
    dumps, log, _ = run("second", [], 900, first)
    scenes = sorted({d["scene"] for d in dumps})
    check("QelLanguageSelect" not in scenes and dumps[-1]["scene"] == "QelMainMenu", f"second run: {scenes}")
    taps, d = next_tap([], 0, door, "door (second run)", first)
    if taps:
        taps, d = next_tap(taps, taps[-1][0], by_text("Modo Historia"), "story mode (second run)", first)
    if taps:
        _, d = next_tap(taps, taps[-1][0], by_text("Continuar"), "the saved game (second run)", first)

    # Stage 1 played on past checkpoint 79, then a death with lives left: continue resumes it at the saved checkpoint.
    def stage(*flags):
        p = subprocess.run([qel, "--headless", "--scene", "QelPScene1-FP", "--data-dir", first, *flags],
                           capture_output=True, text=True)
        check(p.returncode == 0, f"stage 1 {flags}: exit {p.returncode}: {p.stderr[-300:]}")
    stage("--invulnerable", "--frames", "4860")
    # The idle ship's first death, found on a copy, then played to just past it (later deaths may end the game).
    probe = os.path.join(tmp, "probe")
    shutil.copytree(first, probe)
    p = subprocess.run([qel, "--headless", "--scene", "QelPScene1-FP", "--data-dir", probe, "--frames", "12000",
                        "--dump-every", "60"], capture_output=True, text=True)
    lives = [(json.loads(l)["frame"], json.loads(l)["shared"]["GameController.vidasActualesJugador"])
             for l in p.stdout.splitlines() if l.startswith("{")]
    death = next((f for (f, n), (_, m) in zip(lives[1:], lives) if n < m), 12000)
    stage("--frames", str(death + 120))
    save = json.loads(subprocess.run([qel, "save", "show", "--data-dir", first], capture_output=True, text=True,
                                     check=True).stdout)["savedGameData"]
    # An idle ship may live past the second checkpoint before it dies.
    cp = save["SceneInfo"]["checkpointActual"]
    check(cp in (79, 197) and save["MainPlayer"]["vidasActualesJugador"] in (1, 2),
          f"a death after a checkpoint was saved: {save}")
    taps = []
    for what, find in [("door", door), ("Modo Historia", by_text("Modo Historia")),
                       ("Continuar", by_text("Continuar")), ("Confirmar", by_text("Confirmar"))]:
        taps, d = next_tap(taps, taps[-1][0] if taps else 0, find, what + " (continue)", first)
        if taps is None:
            break
    if taps:
        dumps, log, _ = run("continue", taps, taps[-1][0] + 300, first)
        play = [x for x in dumps if x["scene"] == "QelPScene1-FP"]
        if check(play, f"continue reaches stage 1: {dumps[-1]['scene']}"):
            sh = play[0]["shared"]
            check(cp <= sh["GameController.contadorTiempoFase"] < cp + 1,
                  f"continue starts at checkpoint {cp}: {sh['GameController.contadorTiempoFase']}")
            check(sh["GameController.vidasActualesJugador"] == save["MainPlayer"]["vidasActualesJugador"],
                  "continue keeps the saved lives")
            check(sh["GameController.puntuacionJugador"] == save["MainPlayer"]["puntosAlmacenados"],
                  "continue keeps the saved score")

    # Settings: clearing the saved game writes at once, and story mode no longer offers it.
    taps = []
    for what, find in [("door", door), ("Ajustes", by_text("Ajustes")), ("Borrar Partida", by_text("Borrar Partida")),
                       ("Atrás", by_text("Atrás")), ("Modo Historia", by_text("Modo Historia"))]:
        taps, d = next_tap(taps, taps[-1][0] if taps else 0, find, what + " (clear)", first)
        if taps is None:
            break
    if taps:
        dumps, log, data = run("clear", taps, taps[-1][0] + 300, first)
        check(not any(button(x, "Continuar") for x in dumps if x["frame"] > taps[-1][0]),
              "after clearing, story mode offers no saved game")
        check(button(dumps[-1], "Nueva Partida") is not None, "after clearing, story mode offers a new game")
        cleared = json.loads(subprocess.run([qel, "save", "show", "--data-dir", data], capture_output=True, text=True,
                                            check=True).stdout)
        check(cleared["savedGameData"]["SceneInfo"]["escenaActual"] == "clear", f"the save was cleared: {cleared}")
        check(cleared["languageSelected"] == "ES", "clearing the saved game keeps the language")

for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
PY
echo "PASS first_run"
