#!/usr/bin/env bash
# The whole mission through the real binary, from an empty data directory: the splash, the language screen
# (English, chosen already), the main menu, a new "Prologue" on "Normal", the opening, and every stage with a
# finger sweeping the ship and --invulnerable, through every cutscene, the ending and its results, two reward rooms
# and back to the main menu. Each stage is shortened by a save at its last checkpoint, written by the game itself:
# the stage is run on its own to just past that checkpoint, and the next leg continues the saved game from the
# main menu. Every gesture is placed from the state dump: each step runs the leg again from its start with the
# gestures found so far. The final save holds the rewards and no saved game, and the menu offers "Original".
#   mission.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$qel" "$tmp" <<'PY' || exit 1
import json, math, os, shutil, subprocess, sys
qel, tmp = sys.argv[1], sys.argv[2]
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)
    return ok

def done():
    for f in failures:
        print("FAIL " + f)
    sys.exit(1 if failures else 0)

def write_input(name, events):
    path = os.path.join(tmp, name + ".input")
    with open(path, "w") as f:
        f.write("\n".join(e for _, e in sorted(events, key=lambda e: e[0])) + "\n")
    return path

def run(name, events, frames, start=None, scene=None, every=30):
    """A headless run with `events` from a copy of the data directory `start` (or an empty one): the dumps, the
    log and the data directory."""
    d = os.path.join(tmp, name)
    shutil.rmtree(d, ignore_errors=True)
    if start:
        shutil.copytree(start, d)
    args = [qel, "--headless", "--dump-every", str(every), "--frames", str(frames), "--data-dir", d,
            "--input", write_input(name, events)]
    if scene:
        args += ["--scene", scene, "--invulnerable"]
    else:
        args += ["--invulnerable"]
    p = subprocess.run(args, capture_output=True, text=True)
    check(p.returncode == 0, f"{name}: exit {p.returncode}: {p.stderr[-300:]}")
    return [json.loads(l) for l in p.stdout.splitlines() if l.startswith("{")], p.stderr, d

def save_of(d):
    p = subprocess.run([qel, "save", "show", "--data-dir", d], capture_output=True, text=True)
    check(p.returncode == 0, f"save show {d}: {p.stderr}")
    return json.loads(p.stdout) if p.returncode == 0 else {}

def order(dumps):
    return [s for d in dumps for s in d["entered"]]

def button(dump, text):
    return next((e for e in dump["ui"] if e["text"] == text and e["interactable"]), None)

def showing(dump, text):
    return any(e["text"] == text for e in dump["ui"])

def centre(e):
    x, y, w, h = e["rect"]
    return int(x + w / 2), int(y + h / 2)

# Gestures: each takes the frame it starts at and gives (frame, line) events.
def tap_at(x, y):
    return lambda f: [(f, f"{f} touch-down {x} {y}"), (f + 2, f"{f + 2} touch-up")]

def double_tap(f):
    return tap_at(540, 960)(f) + tap_at(540, 960)(f + 6)

def swipe_up(f):
    return [(f, f"{f} touch-down 540 700"), (f + 1, f"{f + 1} touch-move 540 900"),
            (f + 2, f"{f + 2} touch-move 540 1100"), (f + 3, f"{f + 3} touch-up")]

def portrait_sweep(f):
    # The finger under the ship after its entry flight, dragging it from x -4.5 to 3.5 and back every 16 s, the
    # ship 1.5 above the finger (x -5.625..5.625 -> 0..1080, z 10..-10 -> 0..1920).
    out = [(f, f"{f} touch-down 540 1776")]
    for g in range(f + 10, f + 30000, 4):
        ph = ((g - f - 10) / 960.0) % 1.0
        x = -0.5 + 4.0 * (4 * ph - 1 if ph < 0.5 else 3 - 4 * ph)
        out.append((g, f"{g} touch-move {(x + 5.625) / 11.25 * 1080:.0f} {(10 + 7.5) / 20 * 1920:.0f}"))
    return out

def landscape_sweep(f):
    # The rolled field: screen up is world +x, screen right is -z, 96 pixels a unit; the finger 1.5 behind the
    # ship sweeps it across the belt, z -4..4 and back every 6 s.
    out = [(f, f"{f} touch-down 540 1056")]
    for g in range(f + 10, f + 30000, 5):
        z = 4.0 * math.sin((g - f - 10) / 60.0 * 2 * math.pi / 6.0)
        out.append((g, f"{g} touch-move {540 - 96 * z:.0f} 1056"))
    return out

def shows(scene, text, visit=1, tappable=False):
    def find(d, shown, stays):
        return d["scene"] == scene and stays.get(scene, 0) == visit and (
            button(d, text) if tappable else showing(d, text))
    return find

def walk(leg, steps, start=None, budget=3000):
    """The leg's gestures, one step at a time: each step runs the leg from its start with the gestures so far and
    puts the step's gesture at the first dump after the last one that its finder accepts. A sweep ends as its
    stage is left. Gives the events and the frame after the last gesture, or None."""
    events, last, sweep_from = [], 0, None
    for what, find, gesture, *extra in steps:
        dumps, _, _ = run(leg, events, last + (extra[0] if extra else budget), start)
        entered, stays, hit = 0, {}, None
        for d in dumps:
            if d["entered"]:
                entered = d["frame"]
            for s in d["entered"]:
                stays[s] = stays.get(s, 0) + 1
            # A scene's first frame shows what its controllers have not yet set up.
            if d["frame"] > last and d["frame"] > entered and find(d, d["frame"] - entered, stays):
                hit = d
                break
        if not check(hit is not None, f"{leg}: no '{what}' after frame {last}: scenes {order(dumps)[-4:]}"):
            return None, None
        # A sweep still held is lifted once its stage is left.
        if sweep_from is not None:
            change = next((i for i, d in enumerate(dumps) if i and sweep_from < d["frame"] <= hit["frame"]
                           and dumps[i - 1]["scene"] != d["scene"]), None)
            if change is not None:
                cut = dumps[change - 1]["frame"]
                events = [e for e in events if not ("touch-move" in e[1] and e[0] >= cut)] + [(cut, f"{cut} touch-up")]
                sweep_from = None
        f = hit["frame"] + 1
        new = gesture(f) if gesture else []
        events += new
        if any("touch-move" in e[1] for e in new):
            sweep_from = f
        last = max([f] + [e[0] for e in new if "touch-move" not in e[1]]) + 4
    return events, last

door = ("door", lambda d, shown, _: d["scene"] == "QelMainMenu" and shown >= 60 and any(
    e["name"] == "TapText" for e in d["ui"]), tap_at(540, 960))

def by_text(text, scene=None):
    def find(d, shown, stays):
        return (scene is None or d["scene"] == scene) and button(d, text)
    return find

def steps_tapping(*texts):
    """Menu steps: a tap on each button found by its text."""
    out = []
    for t in texts:
        holder = {}
        def find(d, shown, stays, t=t, holder=holder):
            b = button(d, t)
            if b:
                holder["at"] = centre(b)
            return b
        out.append((t, find, lambda f, holder=holder: tap_at(*holder["at"])(f)))
    return out

def in_scene(scene, frames=300):
    return lambda d, shown, stays: d["scene"] == scene and shown >= frames

def leg_scenes(leg, events, frames, start):
    dumps, log, data = run(leg, events, frames, start)
    check("[error]" not in log, f"{leg}: an error was logged: {log[-400:]}")
    return dumps, log, data

def stage_save(name, start, scene, sweep, checkpoint, frames):
    """The stage on its own from the data directory `start`, swept, to just past the checkpoint it stores last:
    a data directory whose saved game continues there."""
    dumps, _, _ = run(name, sweep(300), frames, start, scene, every=60)
    at = next((d["frame"] for d in dumps
               if d["scene"] == scene and d["shared"]["MasterDialogController.checkpointActual"] == checkpoint), None)
    if not check(at is not None, f"{name}: {scene} never stored checkpoint {checkpoint}: {order(dumps)}"):
        return None
    _, _, d = run(name, sweep(300), at + 60, start, scene, every=600)
    s = save_of(d).get("savedGameData", {}).get("SceneInfo", {})
    check(s.get("escenaActual") == scene and s.get("checkpointActual") == checkpoint,
          f"{name}: the save continues {scene} at {checkpoint}: {s}")
    return d

# A leg that continues the saved game reaches it through the splash and the main menu.
via_menu = ["QelSplash", "QelLoadingScreen", "QelMainMenu", "QelLoadingScreen"]
continue_steps = [door] + steps_tapping("Story Mode", "Continue", "Confirm")
full = []  # the scenes of every leg, in order

# Leg 1: the first run, from an empty data directory, to the start of stage 1.
steps = steps_tapping("Continue") + [door] + steps_tapping(
    "Story Mode", "New Game", "Prologue", "Normal", "Start Mission") + [
    ("banner", shows("QelPIntroScene1-FP", "DOUBLE TAP TO CONTINUE"), double_tap)]
events, last = walk("leg1", steps)
if events is None:
    done()
dumps, log, leg1 = leg_scenes("leg1", events, last + 3600, None)
scenes = order(dumps)
check(scenes == ["QelSplash", "QelLoadingScreen", "QelLanguageSelect", "QelLoadingScreen", "QelMainMenu",
                 "QelLoadingScreen", "QelPIntroScene1-FP", "QelLoadingScreen", "QelPScene1-FP"], f"leg 1: {scenes}")
full += scenes
check(dumps[-1]["shared"]["QelNewGameMenuController.dificultadActual"] == "Normal", "leg 1: difficulty Normal")
check(not any(button(d, "Original") for d in dumps), "leg 1: 'Original' is locked on a first run")

# Leg 2: stage 1 from its last checkpoint, the gate, the snake cutscene and the start of the snake stage.
at197 = stage_save("save1", leg1, "QelPScene1-FP", portrait_sweep, 197, 14000)
if at197 is None:
    done()
steps = continue_steps + [("stage 1", in_scene("QelPScene1-FP", 240), portrait_sweep),
                          ("snake stage", in_scene("QelPScene2-FP", 60), None, 12000)]
events, last = walk("leg2", steps, at197)
if events is None:
    done()
dumps, log, leg2 = leg_scenes("leg2", events, last + 60, at197)
scenes = order(dumps)
check(scenes == via_menu + ["QelPScene1-FP", "QelLoadingScreen", "QelPIntroScene2-FP", "QelLoadingScreen",
                            "QelPScene2-FP"], f"leg 2: {scenes}")
full += scenes[5:]
play = [d for d in dumps if d["scene"] == "QelPScene1-FP"]
check(play and 197 <= play[0]["shared"]["GameController.contadorTiempoFase"] < 198,
      "leg 2: continue resumes stage 1 at 197")
s = save_of(leg2)["savedGameData"]["SceneInfo"]
check(s["escenaActual"] == "QelPScene2-FP", f"leg 2: the gate saves the snake stage as the one to continue: {s}")

# Leg 3: the snake stage from its last checkpoint, the Ripper cutscene and the start of the final stage.
at50 = stage_save("save2", leg2, "QelPScene2-FP", landscape_sweep, 50, 14000)
if at50 is None:
    done()
steps = continue_steps + [("snake stage", in_scene("QelPScene2-FP", 240), landscape_sweep),
                          ("final stage", in_scene("QelPScene3-FP", 60), None, 12000)]
events, last = walk("leg3", steps, at50)
if events is None:
    done()
dumps, log, leg3 = leg_scenes("leg3", events, last + 60, at50)
scenes = order(dumps)
check(scenes == via_menu + ["QelPScene2-FP", "QelLoadingScreen", "QelPIntroScene3-FP", "QelLoadingScreen",
                            "QelPScene3-FP"], f"leg 3: {scenes}")
full += scenes[5:]
play = [d for d in dumps if d["scene"] == "QelPScene2-FP"]
check(play and 50 <= play[0]["shared"]["GameController.contadorTiempoFase"] < 51,
      "leg 3: continue resumes the snake stage at 50")

# Leg 4: the final stage from its checkpoint, the ending and its results, two reward rooms, the main menu.
at50 = stage_save("save3", leg3, "QelPScene3-FP", portrait_sweep, 50, 20000)
if at50 is None:
    done()
steps = continue_steps + [
    ("final stage", in_scene("QelPScene3-FP", 240), portrait_sweep),
    ("skip", shows("QelPEndingScene-FP", "Tap to skip"), tap_at(540, 960), 20000),
    ("results", shows("QelPEndingScene-FP", "Double tap to continue"), double_tap),
    ("lever 1", shows("QelRewardScene", "Pull the lever!", 1), swipe_up),
    ("prize 1", shows("QelRewardScene", "Double tap to continue", 1), double_tap),
    ("lever 2", shows("QelRewardScene", "Pull the lever!", 2), swipe_up),
    ("prize 2", shows("QelRewardScene", "Double tap to continue", 2), double_tap),
    ("menu", in_scene("QelMainMenu", 60), None)] + [door] + steps_tapping("Story Mode", "New Game", "Prologue")
events, last = walk("leg4", steps, at50)
if events is None:
    done()
dumps, log, leg4 = leg_scenes("leg4", events, last + 120, at50)
scenes = order(dumps)
check(scenes == via_menu + ["QelPScene3-FP", "QelLoadingScreen",
                 "QelPEndingScene-FP", "QelLoadingScreen", "QelRewardScene", "QelLoadingScreen", "QelRewardScene",
                 "QelLoadingScreen", "QelMainMenu"], f"leg 4: {scenes}")
full += scenes[5:]
play = [d for d in dumps if d["scene"] == "QelPScene3-FP"]
check(play and 50 <= play[0]["shared"]["GameController.contadorTiempoFase"] < 51,
      "leg 4: continue resumes the final stage at 50")
check(button(dumps[-1], "Original") is not None, "leg 4: the menu offers 'Original' after a Normal completion")
save = save_of(leg4)
check(save.get("firstTimeGameCompletePrologueNormal") is True, "the final save holds the Normal completion")
check(save.get("savedGameData", {}).get("SceneInfo", {}).get("escenaActual") == "clear",
      f"the final save holds no saved game: {save.get('savedGameData')}")

stays = [s for s in full if s != "QelLoadingScreen"]
check(stays == ["QelSplash", "QelLanguageSelect", "QelMainMenu", "QelPIntroScene1-FP", "QelPScene1-FP",
                "QelPIntroScene2-FP", "QelPScene2-FP", "QelPIntroScene3-FP", "QelPScene3-FP", "QelPEndingScene-FP",
                "QelRewardScene", "QelRewardScene", "QelMainMenu"], f"the mission's scenes: {stays}")
done()
PY
echo "PASS mission"
