#!/usr/bin/env bash
# The cutscenes through the real binary: the opening's banner, its double tap (also at 20 frames a second, with taps
# quicker than a frame) and its five lines on to stage 1, and a tap that skips it part-way; the snake cutscene's
# lines, hole and snake on to the snake stage; the Ripper cutscene's six lines on to the final stage; a tap that
# skips either of these two; and the final game over's score, one farewell and the way back to the main menu. Each run dumps its state every half second.
#   cutscenes.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$qel" "$tmp" <<'PY' || exit 1
import json, os, subprocess, sys
qel, tmp = sys.argv[1], sys.argv[2]
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)
    return ok

def run(name, scene, frames, taps=(), lines="", every=30):
    """A headless run of `scene` from an empty data directory: its dumps and its log."""
    script = os.path.join(tmp, name + ".input")
    with open(script, "w") as f:
        for frame in taps:
            f.write(f"{frame} touch-down 540 900\n{frame + 2} touch-up\n")
        f.write(lines)
    p = subprocess.run([qel, "--headless", "--scene", scene, "--frames", str(frames), "--dump-every", str(every),
                        "--input", script, "--data-dir", os.path.join(tmp, name)], capture_output=True, text=True)
    check(p.returncode == 0, f"{name}: exit {p.returncode}: {p.stderr[-300:]}")
    check("[error]" not in p.stderr, f"{name}: an error was logged: {p.stderr[-300:]}")
    check("no death dialog listed" not in p.stderr, f"{name}: a scene where nobody dies asked for a death dialog")
    return [json.loads(l) for l in p.stdout.splitlines() if l.startswith("{")], p.stderr

def texts(dumps, scene):
    return {e["text"] for d in dumps if d["scene"] == scene for e in d["ui"] if e.get("text")}

def scenes(dumps):
    order = []
    for d in dumps:
        if not order or order[-1] != d["scene"]:
            order.append(d["scene"])
    return order

opening = ["DOG here. Prologue patrol, engines hot.", "CAT on your right wing, DOG.", "HAWK here. I've got your left.",
           "RIZO reporting! Wait for me!", "Split up and sweep the sector. Go!"]

# The opening: the banner is up, a double tap at 5 s dismisses it, the squad's five lines, then stage 1.
dumps, _ = run("opening", "QelPIntroScene1-FP", 2900, taps=(300, 306))
if dumps:
    banner = [d for d in dumps if d["frame"] == 270]
    check(banner and {"PROLOGUE", "DOUBLE TAP TO CONTINUE", "x 3"} <= {e["text"] for e in banner[0]["ui"]},
          "opening: the complete banner shows the mission, the prompt and the lives")
    check(banner and banner[0]["shared"]["GameController.contadorTiempoFase"] == 0, "opening: the banner holds the timer")
    seen = texts(dumps, "QelPIntroScene1-FP")
    for line in opening:
        check(line in seen, f"opening: the line '{line}' was shown")
    check("TAP TO START THE MISSION" in seen, "opening: the prompt to start follows the banner")
    order = scenes(dumps)
    check(order[:1] == ["QelPIntroScene1-FP"] and order[-1] == "QelPScene1-FP", f"opening leads to stage 1: {order}")

# A single tap during the second line skips the rest: no later line, and stage 1 follows at once.
dumps, _ = run("skipped", "QelPIntroScene1-FP", 1500, taps=(300, 306, 1000))
if dumps:
    seen = texts(dumps, "QelPIntroScene1-FP")
    check(opening[0] in seen and not any(l in seen for l in opening[2:]), f"skipped: the lines after the tap: {seen}")
    reached = [d["frame"] for d in dumps if d["scene"] == "QelPScene1-FP"]
    check(reached and reached[0] < 1000 + 400, f"skipped: stage 1 follows the tap: {scenes(dumps)}")
    stage = [d for d in dumps if d["scene"] == "QelPScene1-FP"]
    check(stage and stage[-1]["shared"]["MasterDialogController.checkpointActual"] == 0, "skipped: stage 1 from its start")

# At a slow browser's 20 frames a second, a double tap whose taps fall between the same two frames, or whose first
# release and second press do, still dismisses the banner (complete after 4.5 s, at frame 90).
slow = "".join(f"{n} frame-time 0.05\n" for n in range(1, 241))
quick = [("both taps in one frame", "110 touch-down 540 900 1\n110 touch-up 1\n110 touch-down 540 900 1\n"
                                    "110 touch-up 1\n"),
         ("a release and a press in one frame", "110 touch-down 540 900 1\n111 touch-up 1\n"
                                                "111 touch-down 540 900 1\n112 touch-up 1\n")]
for n, (what, taps) in enumerate(quick):
    dumps, _ = run(f"slow{n}", "QelPIntroScene1-FP", 240, lines=slow + taps, every=10)
    if dumps:
        up = [d["frame"] for d in dumps if any(e.get("name") == "TapToContinue" for e in d["ui"])]
        check(up and up[0] < 110, f"slow, {what}: the banner is complete before the taps: {up[:3]}")
        check("TAP TO START THE MISSION" in texts(dumps, "QelPIntroScene1-FP"),
              f"slow, {what}: the double tap dismissed the banner")

# The snake cutscene: three lines, the snake's head out of the floor, then the change to the snake stage (which ends
# the run cleanly in a build without it).
dumps, log = run("intro2", "QelPIntroScene2-FP", 1700)
if dumps:
    seen = texts(dumps, "QelPIntroScene2-FP")
    for line in ["Entering the outer belt. Too quiet.", "Seismic spike below you, DOG!", "A space snake?! Going after it."]:
        check(line in seen, f"intro2: the line '{line}' was shown")
    heads = [o["position"][2] for d in dumps if d["scene"] == "QelPIntroScene2-FP" for o in d["objects"]
             if o["name"] == "Head"]
    check(heads and min(heads) < -7 and max(heads) > -2, f"intro2: the snake surfaced and dived: {heads[:3]}")
    check(any(o["name"].startswith("FX_SnakeHole") for d in dumps for o in d["objects"]), "intro2: the ground opened")
    order = scenes(dumps)
    check(order[-1] == "QelPScene2-FP" or "Scene change: 'QelPScene2-FP' is not in this build" in log,
          f"intro2 leads to the snake stage: {order}")

# The Ripper cutscene: six lines, the villain's ship in the field, then the final stage.
dumps, _ = run("intro3", "QelPIntroScene3-FP", 3300)
if dumps:
    seen = texts(dumps, "QelPIntroScene3-FP")
    for line in ["Team, form up on me.", "CAT here. RIZO's with me.", "HAWK's late as usual!",
                 "Massive contact above us!", "At last. Your little trip ends here.", "Scatter! I'll take him head on."]:
        check(line in seen, f"intro3: the line '{line}' was shown")
    check(any(o["name"].startswith("Ripper_Cine") for d in dumps for o in d.get("objects", [])),
          "intro3: the villain's ship came in")
    order = scenes(dumps)
    check(order[-1] == "QelPScene3-FP", f"intro3 leads to the final stage: {order}")

# A tap during the second line of the snake or the Ripper cutscene skips the rest as the opening's does: no later
# line, and the stage follows within a few seconds.
for name, scene, stage, later in [("skip2", "QelPIntroScene2-FP", "QelPScene2-FP", "A space snake?! Going after it."),
                                  ("skip3", "QelPIntroScene3-FP", "QelPScene3-FP", "Massive contact above us!")]:
    dumps, log = run(name, scene, 1200, taps=(540,))
    if dumps:
        check(later not in texts(dumps, scene), f"{name}: a line after the tap was shown")
        reached = [d["frame"] for d in dumps if d["scene"] == stage]
        check((reached and reached[0] < 540 + 360) or f"Scene change: '{stage}' is not in this build" in log,
              f"{name}: the stage follows the tap: {scenes(dumps)}")

# The game over: the final score from the first frame, one wingman's farewell after 3 s, then the main menu.
dumps, _ = run("gameover", "QelGameOver", 900)
if dumps:
    first = dumps[0]
    check(any(e["text"] == "Final Score: 0" for e in first["ui"]), "gameover: the score shows at once")
    farewells = {"Rest now, DOG. We'll take it from here.", "We'll fly again, partner.", "DOG... I'll miss you!"}
    said = texts(dumps, "QelGameOver") & farewells
    check(len(said) == 1, f"gameover: one farewell: {said}")
    early = texts([d for d in dumps if d["frame"] < 180], "QelGameOver") & farewells
    check(not early, "gameover: no farewell before 3 s")
    order = scenes(dumps)
    check(order[0] == "QelGameOver" and order[-1] == "QelMainMenu", f"gameover leads to the menu: {order}")

for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
PY
echo "cutscenes: ok"
