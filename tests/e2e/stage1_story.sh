# Stage 1's script through the real binary: the dialogs in order in either language, the weapon back on after the
# entry flight, both checkpoints saved, a restore at 79 that replays the dialog of 79 only, and a death save.
#   stage1_story.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# run NAME DATA_DIR FLAGS...: a headless stage-1 run with a state line every second; its lines go to NAME.jsonl
run() {
    local name="$1" dir="$2"; shift 2
    "$qel" --headless --scene QelPScene1-FP --dump-every 60 --data-dir "$dir" "$@" \
        >"$tmp/$name.jsonl" 2>"$tmp/$name.err"
    local rc=$?
    [ "$rc" -eq 0 ] || { echo "FAIL $name: exit $rc: $(cat "$tmp/$name.err")"; fail=1; }
}
# show DATA_DIR NAME: the save of DATA_DIR as NAME.json
show() {
    "$qel" save show --data-dir "$1" >"$tmp/$2.json" 2>"$tmp/$2.err" ||
        { echo "FAIL save show $1: $(cat "$tmp/$2.err")"; fail=1; }
}

# The whole stage up to past the second checkpoint, in English (no save yet) and in Spanish (a save of another stage
# whose language is "ES": its settings apply, and stage 1 starts from its beginning).
run english "$tmp/en" --invulnerable --frames 13000
show "$tmp/en" english-save
"$qel" save import "$src/tests/game/persistence/data/played-stage2.save" --data-dir "$tmp/es" >/dev/null ||
    { echo "FAIL import the Spanish save"; fail=1; }
run spanish "$tmp/es" --invulnerable --frames 13000
show "$tmp/es" spanish-save

# Resumed at 79: a run to 81 s saves checkpoint 79, and the next run starts there.
run to79 "$tmp/r79" --invulnerable --frames 4860
show "$tmp/r79" save79
run resumed "$tmp/r79" --invulnerable --frames 900
show "$tmp/r79" resumed-save

# Without --invulnerable an idle ship dies; with lives left its death saves the score of the last checkpoint.
mkdir -p "$tmp/die"
cp "$tmp/r79/Qelgamesave.save" "$tmp/die/" 2>/dev/null
run death "$tmp/die" --frames 12000
show "$tmp/die" death-save

[ "$fail" -eq 0 ] || exit 1
python3 - "$tmp" "$src/content/texts/Stage1Texts.cpp" <<'PY' || exit 1
import json, os, re, sys
d, texts = sys.argv[1], sys.argv[2]
failures = []
def check(ok, what):
    if not ok:
        failures.append(what)

def lines(name):
    out = []
    with open(os.path.join(d, name + ".jsonl")) as f:
        for n, line in enumerate(f, 1):
            try:
                out.append(json.loads(line))   # JSON Lines: every line one whole state
            except ValueError as e:
                sys.exit("FAIL %s.jsonl line %d is not JSON: %s" % (name, n, e))
    return out
def save(name):
    with open(os.path.join(d, name + ".json")) as f:
        return json.load(f)
def log(name):
    with open(os.path.join(d, name + ".err")) as f:
        return f.read()

# The stage's dialog lines, by id, in both languages, from the stage's own text table.
source = open(texts, encoding="utf-8").read()
entry = re.compile(r'\{\s*"(S1-\d+)",\s*"((?:[^"\\]|\\.)*)",\s*"((?:[^"\\]|\\.)*)"\s*\}')
table = {m.group(1): {"ING": m.group(2), "ES": m.group(3)} for m in entry.finditer(source)}
# The timed lines every run up to 216 s must show, in this order; others may come between them.
required = ["S1-01", "S1-02", "S1-03", "S1-04", "S1-05", "S1-06", "S1-08", "S1-09", "S1-10"]
missing = [i for i in required if i not in table]
if missing:
    sys.exit("FAIL the text table lacks %s" % missing)

def shown_lines(states):
    """The dialog lines on screen, in the order they appeared (each once), with the frame of first sight."""
    seen = []
    for s in states:
        for e in s["ui"]:
            if e["name"] == "LineText" and e["text"] and e["text"] not in [t for t, _ in seen]:
                seen.append((e["text"], s["frame"]))
    return seen

def ids_in_order(shown, lang, what):
    by_text = {v[lang]: k for k, v in table.items()}
    other = {v["ES" if lang == "ING" else "ING"] for v in table.values()} - set(by_text)
    for text, frame in shown:
        check(text not in other, "%s: frame %d shows a line in the other language: %r" % (what, frame, text))
    ids = [by_text[t] for t, _ in shown if t in by_text]
    check(ids == sorted(ids), "%s: dialogs out of order: %s" % (what, ids))
    return ids

def banners(states):
    return {e["text"] for s in states for e in s["ui"] if e["name"] == "IncomingText" and e["text"]}

def player_shots(s):
    return sum(1 for o in s["objects"] if o["tag"] == "DisparoJugador" and o["active"])

def scene_info(s):
    return s["savedGameData"]["SceneInfo"]

for name, lang, call, indicator in (("english", "ING", {"Incoming Call", "Outgoing Call"}, "CHECKPOINT SAVED"),
                                    ("spanish", "ES", {"Llamada Entrante", "Llamada Saliente"},
                                     "PUNTO DE CONTROL GUARDADO")):
    states = lines(name)
    check(len(states) == 13000 // 60, "%s: %d state lines, not %d" % (name, len(states), 13000 // 60))
    check([s["frame"] for s in states] == list(range(60, 13001, 60)), "%s: state lines not every 60 frames" % name)
    check(all(s["scene"] == "QelPScene1-FP" for s in states), "%s: the scene is not QelPScene1-FP" % name)
    check(log(name).count("invulnerable: the hero takes no damage") == 1, "%s: invulnerability not warned once" % name)
    ids = ids_in_order(shown_lines(states), lang, name)
    check([i for i in ids if i in required] == required, "%s: wanted %s in order, saw %s" % (name, required, ids))
    check(banners(states) == call, "%s: call banners %s, wanted %s" % (name, banners(states), call))
    # The entry flight holds the weapon off; the opening line (begin at 5.5 s) switches it back on.
    first_shot = next((s["time"] for s in states if player_shots(s) > 0), None)
    check(first_shot is not None and 5.5 <= first_shot <= 7, "%s: first player shot at %s s" % (name, first_shot))
    # The HUD says so while each checkpoint is saved.
    for t in (80, 198):
        s = states[t - 1]
        shown = [e["text"] for e in s["ui"] if e["name"] == "CheckpointIndicator"]
        check(shown == [indicator], "%s at %d s: checkpoint line %s" % (name, t, shown))
    check(all(s["shared"]["GameController.vidasActualesJugador"] == 3 for s in states), "%s: a life was lost" % name)
    saved = save(name + "-save")
    check(scene_info(saved)["checkpointActual"] == 197 and scene_info(saved)["escenaActual"] == "QelPScene1-FP",
          "%s: the save holds %s" % (name, scene_info(saved)))
    check(saved["languageSelected"] == lang, "%s: the save's language is %s" % (name, saved["languageSelected"]))
    check(log(name).count("Datos Guardados") == 2, "%s: not two checkpoint saves" % name)

# The restore at 79: the timer and score resume there, the dialog of 79 plays, none before it, the weapon comes on.
save79 = save("save79")
check(scene_info(save79)["checkpointActual"] == 79, "the run to 81 s saved %s" % scene_info(save79))
stored = save79["savedGameData"]["MainPlayer"]["puntosAlmacenados"]
resumed = lines("resumed")
first = resumed[0]["shared"]
timer = first["GameController.contadorTiempoFase"]
check(abs(timer - 80) < 0.01, "one second after the restore the stage timer is %s" % timer)
check(first["GameController.puntuacionJugador"] >= stored, "resumed with score %s, stored %s"
      % (first["GameController.puntuacionJugador"], stored))
ids = ids_in_order(shown_lines(resumed), "ING", "resumed")
check(ids[:1] == ["S1-06"] and all(i >= "S1-06" for i in ids), "resumed at 79 showed %s" % ids)
first_shot = next((s["time"] for s in resumed if player_shots(s) > 0), None)
check(first_shot is not None and first_shot <= 79 + 4, "resumed: first player shot at %s s" % first_shot)
check("Datos Guardados" not in log("resumed"), "the resumed run stored checkpoint 79 again")
check(scene_info(save("resumed-save"))["checkpointActual"] == 79, "the resumed run moved the save")

# The death: the first frame that shows it, the retry from its checkpoint, and the save the last death left.
death = lines("death")
dead = next((s for s in death if s["shared"]["GameController.muerteJugador"]), None)
if dead is None:
    failures.append("an idle ship never died in 200 s")
else:
    sh = dead["shared"]
    lives = sh["GameController.vidasActualesJugador"]
    check(lives == 2, "lives after the death: %s" % lives)
    # The last checkpoint reached before the death: 79 from the restore, or 197 if the ship lived that long.
    cp, cp_score = sh["MasterDialogController.checkpointActual"], sh["MasterDialogController.puntosAlmacenados"]
    check(cp in (79, 197), "the death came after checkpoint %s" % cp)
    check(cp != 79 or cp_score == stored, "checkpoint 79's score moved from %s to %s" % (stored, cp_score))
    check(sh["GameController.puntuacionJugador"] > cp_score, "no points scored between the checkpoint and the death")
    after = death[death.index(dead):]
    retry = next((s for s in after if not s["shared"]["GameController.muerteJugador"]), None)
    if retry is None:
        failures.append("the stage never came back after the death")
    else:
        rs = retry["shared"]
        check(retry["scene"] == "QelPScene1-FP", "the death led to %s" % retry["scene"])
        check(rs["GameController.vidasActualesJugador"] == 2, "the retry has %s lives" % rs["GameController.vidasActualesJugador"])
        check(cp <= rs["GameController.contadorTiempoFase"] < cp + 2,
              "the retry started at %s s, the checkpoint is %s" % (rs["GameController.contadorTiempoFase"], cp))
        check(rs["GameController.puntuacionJugador"] == cp_score, "the retry has score %s, the checkpoint's is %s"
              % (rs["GameController.puntuacionJugador"], cp_score))
    # Each death with lives left saves; the last life lost clears the saved game.
    last = [s for s in death if s["shared"]["GameController.muerteJugador"]][-1]["shared"]
    ds = save("death-save")
    if last["GameController.vidasActualesJugador"] > 0:
        player = ds["savedGameData"]["MainPlayer"]
        check(player["vidasActualesJugador"] == last["GameController.vidasActualesJugador"],
              "the death save holds %s lives" % player["vidasActualesJugador"])
        check(player["puntosAlmacenados"] == last["MasterDialogController.puntosAlmacenados"],
              "the death save holds score %s" % player["puntosAlmacenados"])
        check(scene_info(ds)["checkpointActual"] == last["MasterDialogController.checkpointActual"]
              and scene_info(ds)["escenaActual"] == "QelPScene1-FP", "the death save holds %s" % scene_info(ds))
    else:
        check(scene_info(ds)["escenaActual"] == "clear", "the last death left %s" % scene_info(ds))

for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
PY
