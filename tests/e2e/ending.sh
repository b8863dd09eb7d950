#!/usr/bin/env bash
# The end of a first mission on "Normal" through the real binary: from a data directory whose save is as the final
# stage leaves it (the mission finished once on "Normal", no saved game), the ending is skipped with a tap, the
# results count down and a double tap leads to the reward room; there a swipe pulls the lever and a double tap on
# the prize leads to the room again with the second prize, then to the main menu, which offers "Original". The
# final save keeps the reward flags and holds no saved game. Left alone, the ending plays its story to the results
# and stays there. Every gesture is placed from the state dump: each step runs the game again from the start with the
# gestures found so far.
#   ending.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$qel" "$tmp" "$src" <<'PY' || exit 1
import json, os, shutil, subprocess, sys
qel, tmp, src = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)
    return ok

# A state line every half second; each names the scenes entered since the one before, a loading screen included.
# The cleared sample save (finished on "Original" only, English) with its two completion flags swapped: finished on
# "Normal" only. In the record they are two one-byte booleans just before the language string.
data = bytearray(open(os.path.join(src, "tests/game/persistence/data/formatter-cleared.save"), "rb").read())
at = data.find(b"\x06\x04\x00\x00\x00\x03ING")
assert at > 2 and data[at - 2:at] == b"\x00\x01", "the sample save changed shape"
data[at - 2:at] = b"\x01\x00"
save = os.path.join(tmp, "finished-normal.save")
open(save, "wb").write(data)
shown = json.loads(subprocess.run([qel, "save", "show", save], capture_output=True, text=True, check=True).stdout)
assert shown["firstTimeGameCompletePrologueNormal"] and not shown["firstTimeGameCompletePrologueOriginal"]
assert shown["savedGameData"]["SceneInfo"]["escenaActual"] == "clear"

def tap(f):
    return [f"{f} touch-down 540 960", f"{f + 2} touch-up"]

def double_tap(f):
    return tap(f) + tap(f + 6)

def swipe_up(f):
    return [f"{f} touch-down 540 700", f"{f + 1} touch-move 540 900", f"{f + 2} touch-move 540 1100",
            f"{f + 3} touch-up"]

def run(name, script, frames):
    d = os.path.join(tmp, name)
    shutil.rmtree(d, ignore_errors=True)
    subprocess.run([qel, "save", "import", save, "--data-dir", d], check=True, capture_output=True)
    path = os.path.join(tmp, name + ".input")
    with open(path, "w") as f:
        f.write("\n".join(script) + "\n")
    p = subprocess.run([qel, "--headless", "--scene", "QelPEndingScene-FP", "--dump-every", "30", "--frames",
                        str(frames), "--input", path, "--data-dir", d], capture_output=True, text=True)
    check(p.returncode == 0, f"{name}: exit {p.returncode}: {p.stderr[-300:]}")
    return [json.loads(l) for l in p.stdout.splitlines() if l.startswith("{")], p.stderr, d

def showing(dump, text):
    return any(e["text"] == text for e in dump["ui"])

def first(dumps, after, scene, text, visit=1):
    """The first dump after frame `after` in the `visit`-th stay in `scene` that shows `text`."""
    stays = 0
    for d in dumps:
        stays += d["entered"].count(scene)
        if d["frame"] > after and stays == visit and d["scene"] == scene and showing(d, text):
            return d
    return None

script, last = [], 0
steps = [
    ("QelPEndingScene-FP", "Tap to skip", 1, tap),
    ("QelPEndingScene-FP", "Double tap to continue", 1, double_tap),
    ("QelRewardScene", "Pull the lever!", 1, swipe_up),
    ("QelRewardScene", "Double tap to continue", 1, double_tap),
    ("QelRewardScene", "Pull the lever!", 2, swipe_up),
    ("QelRewardScene", "Double tap to continue", 2, double_tap),
]
seen = {}
for scene, text, visit, gesture in steps:
    dumps, _, _ = run("step", script, last + 2400)
    d = first(dumps, last, scene, text, visit)
    if not check(d is not None, f"no '{text}' in visit {visit} of {scene} after frame {last}: "
                 f"last scenes {[x['scene'] for x in dumps[-3:]]}"):
        break
    seen[(scene, text, visit)] = d
    last = d["frame"] + 1
    script += gesture(last)
    last += 10

if not failures:
    # The results: every figure converted, the score shown is the score kept.
    res = seen[("QelPEndingScene-FP", "Double tap to continue", 1)]
    texts = {e["name"]: e["text"] for e in res["ui"]}
    s = res["shared"]
    check(texts.get("ResultsScoreText") == f"FINAL SCORE {s['GameController.puntuacionJugador']}",
          f"results: the score shown {texts.get('ResultsScoreText')}")
    check(texts.get("ResultsLiveText") == "x 0", "results: every life converted")
    # Each room shows its prize at the rarity it stops at.
    for visit, prize in ((1, "reward.newdog"), (2, "reward.original")):
        d = seen[("QelRewardScene", "Double tap to continue", visit)]
        want = {"reward.newdog": "New trophy: DOG", "reward.original": "New difficulty: Original"}[prize]
        check(showing(d, want), f"reward {visit}: the box names '{want}'")
    check(showing(seen[("QelRewardScene", "Double tap to continue", 2)], "Original difficulty"),
          "reward 2: the English poster")

    dumps, log, d = run("final", script, last + 600)
    scenes = [s for x in dumps for s in x["entered"]]
    stays = [x for x in scenes if x != "QelLoadingScreen"]
    check(stays == ["QelPEndingScene-FP", "QelRewardScene", "QelRewardScene", "QelMainMenu"],
          f"the scene order: {scenes}")
    check("La siguiente escena tiene premio" in log, "the reward route was not logged")
    final = json.loads(subprocess.run([qel, "save", "show", "--data-dir", d], capture_output=True, text=True).stdout)
    check(final["firstTimeGameCompletePrologueNormal"], "the final save lost the completion on Normal")
    check(final["savedGameData"]["SceneInfo"]["escenaActual"] == "clear", "the final save holds a saved game")

    # The main menu offers the unlocked difficulty: door, story mode, new game, the Prologue.
    base = dumps[-1]["frame"]
    menu_script = list(script)
    for text in ["TAP TO START", "Story Mode", "New Game", "Prologue"]:
        dumps, _, _ = run("menu", menu_script, base + 900)
        hit = None
        for x in dumps:
            if x["frame"] > base and x["scene"] == "QelMainMenu":
                hit = next((e for e in x["ui"] if e["text"] == text and (e["interactable"] or text == "TAP TO START")), None)
                if hit:
                    base = x["frame"] + 1
                    break
        if not check(hit is not None, f"menu: no '{text}' to tap"):
            break
        rx, ry, rw, rh = hit["rect"]
        menu_script += [f"{base} touch-down {int(rx + rw / 2)} {int(ry + rh / 2)}", f"{base + 2} touch-up"]
        base += 10
    else:
        dumps, _, _ = run("menu", menu_script, base + 600)
        check(any(x["frame"] > base and any(e["text"] == "Original" and e["interactable"] for e in x["ui"])
                  for x in dumps), "menu: 'Original' is not offered")

# Left alone, the story plays to its last line, which hands over to the results; the ending never leaves by itself.
dumps, _, _ = run("untouched", [], 3000)
check(dumps and dumps[-1]["scene"] == "QelPEndingScene-FP", "untouched: the ending left by itself")
shown_at = next((x["frame"] for x in dumps if showing(x, "Double tap to continue")), None)
check(shown_at is not None and shown_at > 34 * 60, f"untouched: the results prompt at frame {shown_at}")

for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
PY
echo "ending: ok"
