# Pause through the real binary: Escape shows the pause panel with its buttons in the dump's `ui` list and stops the
# stage timer; a tap at the centre of Resume's rectangle, as the dump gives it, resumes.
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
