#!/usr/bin/env bash
# The autopilot through the real binary, headless, from an empty data directory on "Normal", with two seeds: the run
# ends by itself with exit 0 and no error logged; its scenes (the autopilot logs each one it enters) are the whole
# mission in its order, every change through the loading screen, and it ends back at the main menu after the reward
# room or the game over; at least one seed wins. The save says what the run did. A replay of a recorded run
# reproduces its checksum, and the other seed's run has another; so does a recorded windowed run, replayed headless,
# where xvfb-run can give it a display.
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
LOADING, MENU = "QelLoadingScreen", "QelMainMenu"
failures = []

def check(ok, what):
    if not ok:
        failures.append(what)
    return ok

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
wins = 0
for seed in seeds:
    record = os.path.join(tmp, f"run{seed}.input")
    state, log, data = play(f"run{seed}", "--autopilot", "--seed", str(seed), "--record", record)
    if not state:
        continue
    what = f"seed {seed}"
    check("[error]" not in log, f"{what}: an error was logged: {[l for l in log.splitlines() if '[error]' in l][:3]}")
    scenes = re.findall(r"^\[info\] Autopilot: scene '([^']*)'$", log, re.M)
    missing = re.findall(r"Scene change: '([^']*)' is not in this build; the run ends here", log)
    print(f"{what}: {' > '.join(s for s in scenes if s != LOADING)}")

    # The way in from an empty data directory, and every change of scene through the loading screen.
    check(scenes[:5] == ["QelSplash", LOADING, "QelLanguageSelect", LOADING, MENU], f"{what}: the way in: {scenes[:5]}")
    for i in range(1, len(scenes)):
        if scenes[i] != LOADING and scenes[i - 1] != LOADING:
            check(False, f"{what}: {scenes[i - 1]} went to {scenes[i]} without the loading screen")
    # The whole mission in its order, a stage again after each death with lives left; it ends back at the main
    # menu, after the reward room (twice: from an empty data directory the completion is the first) or after the
    # game over.
    flow = " ".join(s for s in scenes if s != LOADING)
    stage = lambda n: f"(?: QelPScene{n}-FP)+"
    won = re.fullmatch(r"QelSplash QelLanguageSelect QelMainMenu QelPIntroScene1-FP" + stage(1) +
                       " QelPIntroScene2-FP" + stage(2) + " QelPIntroScene3-FP" + stage(3) +
                       r" QelPEndingScene-FP QelRewardScene QelRewardScene QelMainMenu", flow)
    lost = re.fullmatch(r"QelSplash QelLanguageSelect QelMainMenu QelPIntroScene1-FP" + stage(1) +
                        r"(?: QelPIntroScene2-FP" + stage(2) + r"(?: QelPIntroScene3-FP" + stage(3) + r")?)?" +
                        r" QelGameOver QelMainMenu", flow)
    check(won or lost, f"{what}: not the mission's order: {flow}")
    check(not missing, f"{what}: a scene is missing from the build: {missing}")
    check(state.get("scene") == MENU, f"{what}: the run ended in {state.get('scene')}, not the main menu")
    wins += bool(won)

    # The save: the language chosen; no game left to continue; the reward flag after a win, none after a loss.
    save = save_of(data)
    check(save.get("languageSelected") == "ING", f"{what}: the language chosen is saved: {save.get('languageSelected')}")
    game = save.get("savedGameData", {}).get("SceneInfo", {})
    check(game.get("escenaActual") == "clear", f"{what}: a saved game is left: {game}")
    check(save.get("firstTimeGameCompletePrologueNormal") is bool(won),
          f"{what}: the reward flag after a {'win' if won else 'loss'}: {save.get('firstTimeGameCompletePrologueNormal')}")
    check(save.get("firstTimeGameCompletePrologueOriginal") is False, f"{what}: 'Original' was never flown: {save}")

    # The recorded input plays the same run again, from an empty data directory too.
    replay, log, _ = play(f"replay{seed}", "--input", record)
    check(replay.get("frame") == state["frame"], f"{what}: the replay ran {replay.get('frame')} frames, not {state['frame']}")
    check(replay.get("checksum") == state["checksum"],
          f"{what}: the replay's checksum {replay.get('checksum')} is not the run's {state['checksum']}")
    checksums[seed] = state["checksum"]

check(len(set(checksums.values())) == len(checksums), f"different seeds, different play: {checksums}")
check(wins > 0, f"no seed of {seeds} finished the mission")

# A windowed run, paced by the clock and seeded by it, recorded and replayed headless: where a display can be had.
if os.environ.get("QEL_WITH_SDL", "1") not in ("0", "OFF") and shutil.which("xvfb-run"):
    record = os.path.join(tmp, "window.input")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    p = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", qel, "--autopilot", "--frames", "300",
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
