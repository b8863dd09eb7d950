# Pause through the real binary: Escape shows the pause panel with its buttons in the dump's `ui` list and stops the
# stage timer; a tap at the centre of Resume's rectangle, as the dump gives it, resumes. The pause button tapped
# holds everything in play still, and Exit leads back to the main menu.
#   pause.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf '300 key-down escape\n301 key-up escape\n' >"$tmp/pause.in"
"$qel" --headless --scene QelPScene1-FP --frames 420 --dump-every 30 --input "$tmp/pause.in" --data-dir "$tmp/d1" \
    >"$tmp/paused.jsonl" 2>"$tmp/paused.err" || { echo "FAIL paused run: $(cat "$tmp/paused.err")"; exit 1; }

# The tap goes where the dump says Resume is.
python3 - "$tmp/paused.jsonl" "$tmp/resume.in" <<'PY' || exit 1
import json, sys
states = [json.loads(l) for l in open(sys.argv[1])]
last = states[-1]
ui = {e["name"]: e for e in last["ui"]}
fail = []
for name in ("PauseTitle", "ResumeButton", "RestartButton", "ExitButton", "PauseScoreText", "PauseLiveText"):
    if name not in ui: fail.append("the pause panel shows no " + name)
for name in ("ResumeButton", "RestartButton", "ExitButton"):
    if name in ui and not ui[name]["interactable"]: fail.append(name + " cannot be tapped")
if ui.get("PauseTitle", {}).get("text") != "PAUSE": fail.append("title: %r" % ui.get("PauseTitle"))
if not last["shared"]["PauseMenuController.pauseMenuEnabled"]: fail.append("not paused at frame %d" % last["frame"])
timers = [s["shared"]["GameController.contadorTiempoFase"] for s in states if s["frame"] >= 330]
if len(set(timers)) != 1: fail.append("the stage timer moved while paused: %r" % timers)
if fail:
    print("FAIL " + "; ".join(fail)); sys.exit(1)
x, y, w, h = ui["ResumeButton"]["rect"]
with open(sys.argv[2], "w") as f:
    f.write("300 key-down escape\n301 key-up escape\n400 touch-down %g %g\n401 touch-up\n" % (x + w / 2, y + h / 2))
PY

"$qel" --headless --scene QelPScene1-FP --frames 480 --dump-every 30 --input "$tmp/resume.in" --data-dir "$tmp/d2" \
    >"$tmp/resumed.jsonl" 2>"$tmp/resumed.err" || { echo "FAIL resumed run: $(cat "$tmp/resumed.err")"; exit 1; }
python3 - "$tmp/resumed.jsonl" <<'PY' || exit 1
import json, sys
states = {s["frame"]: s for s in (json.loads(l) for l in open(sys.argv[1]))}
fail = []
if not states[390]["shared"]["PauseMenuController.pauseMenuEnabled"]: fail.append("not paused at 390")
last = states[480]
if last["shared"]["PauseMenuController.pauseMenuEnabled"]: fail.append("still paused after the tap on Resume")
if any(e["name"] == "ResumeButton" for e in last["ui"]): fail.append("the panel is still shown")
t390, t480 = (states[f]["shared"]["GameController.contadorTiempoFase"] for f in (390, 480))
if not 1.2 < t480 - t390 < 1.4: fail.append("the timer went from %r to %r" % (t390, t480))
if fail:
    print("FAIL " + "; ".join(fail)); sys.exit(1)
PY

# The pause button tapped, as a finger would, in the middle of the waves: everything in play holds still; then Exit
# leads back to the main menu.
"$qel" --headless --scene QelPScene1-FP --frames 900 --dump-every 30 --data-dir "$tmp/d3" >"$tmp/probe.jsonl" 2>/dev/null ||
    { echo "FAIL probe run"; exit 1; }
python3 - "$tmp/probe.jsonl" "$tmp/button.in" <<'PY' || exit 1
import json, sys
states = {s["frame"]: s for s in (json.loads(l) for l in open(sys.argv[1]))}
button = next((e for e in states[840]["ui"] if e["name"] == "PauseButton"), None)
if not button or not button["interactable"]:
    print("FAIL no pause button to tap: %r" % button); sys.exit(1)
x, y, w, h = button["rect"]
with open(sys.argv[2], "w") as f:
    f.write("841 touch-down %g %g\n843 touch-up\n" % (x + w / 2, y + h / 2))
PY
"$qel" --headless --scene QelPScene1-FP --frames 1080 --dump-every 30 --input "$tmp/button.in" --data-dir "$tmp/d4" \
    >"$tmp/button.jsonl" 2>"$tmp/button.err" || { echo "FAIL button run: $(cat "$tmp/button.err")"; exit 1; }
python3 - "$tmp/button.jsonl" "$tmp/exit.in" <<'PY' || exit 1
import json, sys
states = {s["frame"]: s for s in (json.loads(l) for l in open(sys.argv[1]))}
fail = []
if not states[900]["shared"]["PauseMenuController.pauseMenuEnabled"]: fail.append("the pause button did not pause")
def moving(s):
    return {(o["name"], i): o["position"] for i, o in enumerate(s["objects"]) if o["active"] and o["tag"] != "MainCamera"}
held = moving(states[900]) == moving(states[1080])
if not held: fail.append("objects moved while paused")
if not any(o["tag"] in ("Enemy", "Asteroid") or "Enemy" in o["name"] for o in states[900]["objects"] if o["active"]):
    fail.append("no enemy in play at the pause: the check proves nothing")
ui = {e["name"]: e for e in states[1080]["ui"]}
if "ExitButton" not in ui: fail.append("no exit button")
if fail:
    print("FAIL " + "; ".join(fail)); sys.exit(1)
x, y, w, h = ui["ExitButton"]["rect"]
with open(sys.argv[2], "w") as f:
    f.write(open(sys.argv[2].replace("exit.in", "button.in")).read())
    f.write("1000 touch-down %g %g\n1002 touch-up\n" % (x + w / 2, y + h / 2))
PY
"$qel" --headless --scene QelPScene1-FP --frames 1400 --dump-every 30 --input "$tmp/exit.in" --data-dir "$tmp/d5" \
    >"$tmp/exit.jsonl" 2>"$tmp/exit.err" || { echo "FAIL exit run: $(cat "$tmp/exit.err")"; exit 1; }
python3 - "$tmp/exit.jsonl" <<'PY' || exit 1
import json, sys
scenes = [json.loads(l)["scene"] for l in open(sys.argv[1])]
if scenes[-1] != "QelMainMenu" or "QelPScene1-FP" not in scenes:
    print("FAIL exit did not lead from the stage to the main menu: %s" % scenes[-5:]); sys.exit(1)
PY
echo "PASS pause"
