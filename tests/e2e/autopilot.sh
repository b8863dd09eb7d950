#!/usr/bin/env bash
# The autopilot through the real binary, headless, from an empty data directory on "Normal", with two seeds: the run
# ends by itself with exit 0 and no error logged; its scenes (the autopilot logs each one it enters) follow the
# mission's order, every change through the loading screen, the stages one after another; it ends back at the main
# menu after the game over or the won mission, or where the build has no next scene yet; the save says what the run
# did. A replay of a recorded run reproduces its checksum, and the other seed's run has another; so does a recorded
# windowed run, replayed headless, where xvfb-run can give it a display.
#   autopilot.sh QEL_BINARY SOURCE_DIR [SEED...]
set -u
qel="$1"
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$qel" "$tmp" "${@:-3 8}" <<'PY' || exit 1
import json, os, re, shutil, subprocess, sys
qel, tmp = sys.argv[1], sys.argv[2]
seeds = [int(s) for s in " ".join(sys.argv[3:]).split()]
STAGES = ["QelPScene1-FP", "QelPScene2-FP", "QelPScene3-FP"]
LOADING, MENU, OVER, REWARD = "QelLoadingScreen", "QelMainMenu", "QelGameOver", "QelRewardScene"
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)
    return ok

def exists(scene):
    """Whether this build holds the scene: qel refuses to start in one it does not know."""
    p = subprocess.run([qel, "--headless", "--scene", scene, "--frames", "1", "--data-dir", os.path.join(tmp, "probe")],
                       capture_output=True, text=True)
    return p.returncode == 0

def play(name, *flags):
    d = os.path.join(tmp, name)
    p = subprocess.run([qel, "--headless", "--data-dir", d, "--dump-state", *flags], capture_output=True, text=True)
    check(p.returncode == 0, f"{name}: exit {p.returncode}: {p.stderr[-400:]}")
    state = json.loads(p.stdout) if p.stdout.startswith("{") else {}
    return state, p.stderr, d

def save_of(d):
    p = subprocess.run([qel, "save", "show", "--data-dir", d], capture_output=True, text=True)
    return json.loads(p.stdout) if check(p.returncode == 0, f"no save in {d}: {p.stderr}") else {}

checksums = {}
for seed in seeds:
    record = os.path.join(tmp, f"run{seed}.input")
    state, log, data = play(f"run{seed}", "--autopilot", "--seed", str(seed), "--record", record)
    if not state:
        continue
    what = f"seed {seed}"
    check("[error]" not in log, f"{what}: an error was logged: {[l for l in log.splitlines() if '[error]' in l][:3]}")
    scenes = re.findall(r"^\[info\] Autopilot: scene '([^']*)'$", log, re.M)
    missing = re.findall(r"Scene change: '([^']*)' is not in this build; the run ends here", log)
    print(f"{what}: {' > '.join(s for s in scenes if s != LOADING)}" + (f" > ({missing[0]} not built)" if missing else ""))

    # The way in from an empty data directory, and every change of scene through the loading screen.
    check(scenes[:5] == ["QelSplash", LOADING, "QelLanguageSelect", LOADING, MENU], f"{what}: the way in: {scenes[:5]}")
    for i in range(1, len(scenes)):
        if scenes[i] != LOADING and scenes[i - 1] != LOADING:
            check(False, f"{what}: {scenes[i - 1]} went to {scenes[i]} without the loading screen")
    # The stages in the mission's order: each one again (a retry) or the next.
    stages = [STAGES.index(s) for s in scenes if s in STAGES]
    check(stages[:1] == [0], f"{what}: the mission starts at stage 1: {scenes}")
    check(all(b in (a, a + 1) for a, b in zip(stages, stages[1:])), f"{what}: stages out of order: {scenes}")

    # How the run ended: at a scene the build does not hold, after the game over, or after the won mission.
    save = save_of(data)
    check(save.get("languageSelected") == "ING", f"{what}: the language chosen is saved: {save.get('languageSelected')}")
    game = save.get("savedGameData", {}).get("SceneInfo", {})
    won = REWARD in scenes or (stages and stages[-1] == len(STAGES) - 1 and OVER not in scenes[-3:])
    if missing:
        check(not exists(missing[0]), f"{what}: the run ended at '{missing[0]}', which this build holds")
        check(state["scene"] == scenes[-1], f"{what}: the run ended in {state['scene']}, not where it logged")
        # The game saved at the stage's end names where the mission goes on.
        check(game.get("dificultadActual") == "Normal" and game.get("missionActual") == "Prologue",
              f"{what}: the saved game: {game}")
        check(game.get("escenaActual") in STAGES[max(stages):], f"{what}: the save's stage is behind: {game}")
    else:
        check(state["scene"] == MENU and scenes[-1] == MENU, f"{what}: the run did not end at the main menu: {scenes[-4:]}")
        if OVER in scenes[-3:]:
            check(game.get("escenaActual") == "clear", f"{what}: the game over clears the saved game: {game}")
        else:
            check(won, f"{what}: back at the menu, neither lost nor won: {scenes}")
            check(save.get("firstTimeGameCompletePrologueNormal") is True, f"{what}: the reward flag is saved: {save}")

    # The recorded input plays the same run again, from an empty data directory too.
    replay, log, _ = play(f"replay{seed}", "--input", record)
    check(replay.get("frame") == state["frame"], f"{what}: the replay ran {replay.get('frame')} frames, not {state['frame']}")
    check(replay.get("checksum") == state["checksum"],
          f"{what}: the replay's checksum {replay.get('checksum')} is not the run's {state['checksum']}")
    checksums[seed] = state["checksum"]

check(len(set(checksums.values())) == len(checksums), f"different seeds, different play: {checksums}")

# A windowed run, paced by the clock and seeded by it, recorded and replayed headless: where a display can be had.
if os.environ.get("QEL_WITH_SDL", "1") not in ("0", "OFF") and shutil.which("xvfb-run"):
    record = os.path.join(tmp, "window.input")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    p = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", qel, "--autopilot", "--frames", "900",
                        "--data-dir", os.path.join(tmp, "window"), "--record", record, "--dump-state"],
                       capture_output=True, text=True, env=env)
    if check(p.returncode == 0 and p.stdout.startswith("{"), f"windowed run: exit {p.returncode}: {p.stderr[-300:]}"):
        window = json.loads(p.stdout)
        replay, _, _ = play("window-replay", "--input", record)
        check(replay.get("checksum") == window["checksum"] and replay.get("frame") == window["frame"],
              f"the windowed run {window['checksum']} replays headless as {replay.get('checksum')}")
        print(f"windowed run of {window['frame']} frames replayed headless: {replay.get('checksum') == window['checksum']}")
else:
    print("windowed run: skipped (no SDL or no xvfb-run)")
for f in failures:
    print("FAIL " + f)
sys.exit(1 if failures else 0)
PY
echo "PASS autopilot"
