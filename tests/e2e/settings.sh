#!/usr/bin/env bash
# The player's settings through the real binary: the pause panel's settings overlay changes every setting by taps at
# the rectangles the dump gives; the settings file holds them and the next start reads them back; the save is the
# same bytes before and after; a broken settings file gives warnings and defaults; the volumes scale the recording.
#   settings.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
data="$tmp/data"

# A first run writes the save; its bytes must not move while the settings change.
"$qel" --headless --scene QelLanguageSelect --frames 30 --data-dir "$data" >/dev/null 2>"$tmp/first.err" ||
    { echo "FAIL first run: $(cat "$tmp/first.err")"; exit 1; }
[ -f "$data/Qelgamesave.save" ] || { echo "FAIL the first run wrote no save"; exit 1; }
cp "$data/Qelgamesave.save" "$tmp/save.before"

printf '300 key-down escape\n301 key-up escape\n' >"$tmp/pause.in"
"$qel" --headless --scene QelPScene1-FP --frames 320 --input "$tmp/pause.in" --data-dir "$tmp/probe" --dump-state \
    >"$tmp/paused.json" 2>"$tmp/paused.err" || { echo "FAIL paused run: $(cat "$tmp/paused.err")"; exit 1; }
python3 - "$tmp/paused.json" "$tmp/open.in" <<'PY' || exit 1
import json, sys
ui = {e["name"]: e for e in json.load(open(sys.argv[1]))["ui"]}
if "OptionsButton" not in ui:
    print("FAIL the pause panel has no settings button"); sys.exit(1)
x, y, w, h = ui["OptionsButton"]["rect"]
open(sys.argv[2], "w").write("300 key-down escape\n301 key-up escape\n310 touch-down %g %g\n311 touch-up\n"
                             % (x + w / 2, y + h / 2))
PY
"$qel" --headless --scene QelPScene1-FP --frames 330 --input "$tmp/open.in" --data-dir "$tmp/probe2" --dump-state \
    >"$tmp/open.json" 2>"$tmp/open.err" || { echo "FAIL opening run: $(cat "$tmp/open.err")"; exit 1; }
# Music down three tenths, effects down one, and every switch flipped once.
python3 - "$tmp/open.json" "$tmp/open.in" "$tmp/change.in" <<'PY' || exit 1
import json, sys
ui = {e["name"]: e for e in json.load(open(sys.argv[1]))["ui"]}
taps = ["Down.options.music"] * 3 + ["Down.options.effects"] + [
    "Switch.options." + k for k in ("vibration", "shake", "flashes", "textSize")]
missing = [t for t in taps if t not in ui]
if missing:
    print("FAIL the overlay shows no " + ", ".join(sorted(set(missing)))); sys.exit(1)
lines = open(sys.argv[2]).read()
frame = 320
for t in taps:
    x, y, w, h = ui[t]["rect"]
    lines += "%d touch-down %g %g\n%d touch-up\n" % (frame, x + w / 2, y + h / 2, frame + 1)
    frame += 4
open(sys.argv[3], "w").write(lines)
PY
"$qel" --headless --scene QelPScene1-FP --frames 400 --input "$tmp/change.in" --data-dir "$data" --dump-state \
    >"$tmp/changed.json" 2>"$tmp/changed.err" || { echo "FAIL changing run: $(cat "$tmp/changed.err")"; exit 1; }
cmp -s "$tmp/save.before" "$data/Qelgamesave.save" || { echo "FAIL the save changed with the settings"; exit 1; }

# The next start reads them back.
"$qel" --headless --scene QelMainMenu --frames 5 --data-dir "$data" --dump-state >"$tmp/again.json" 2>"$tmp/again.err" ||
    { echo "FAIL restart: $(cat "$tmp/again.err")"; exit 1; }
python3 - "$tmp/changed.json" "$tmp/again.json" "$data/Qelsettings.txt" <<'PY' || exit 1
import json, sys
want = {"musicVolume": 0.7, "effectsVolume": 0.9, "vibration": False, "screenShake": False, "reducedFlashes": True,
        "textSize": "large"}
fail = []
for path, what in ((sys.argv[1], "after the taps"), (sys.argv[2], "after a restart")):
    got = json.load(open(path))["settings"]
    for k, v in want.items():
        if (abs(got[k] - v) > 1e-4) if isinstance(v, float) else got[k] != v:
            fail.append("%s %s is %r, not %r" % (what, k, got[k], v))
text = open(sys.argv[3]).read()
for line in ("musicVolume = 0.70", "screenShake = off", "textSize = large"):
    if line not in text: fail.append("the settings file lacks %r: %r" % (line, text))
if fail:
    print("FAIL " + "; ".join(fail)); sys.exit(1)
PY
cmp -s "$tmp/save.before" "$data/Qelgamesave.save" || { echo "FAIL the save changed after the restart"; exit 1; }

# The main menu's settings panel opens the same overlay, showing the values read at start.
printf '60 touch-down 540 960\n61 touch-up\n' >"$tmp/menu.in"
step() { # step NAME FRAMES: taps NAME's centre, as the last dump shows it, at the end of the run so far
    python3 - "$tmp/menu.json" "$tmp/menu.in" "$1" "$2" <<'PY' || exit 1
import json, sys
ui = {e["name"]: e for e in json.load(open(sys.argv[1]))["ui"]}
if sys.argv[3] not in ui:
    print("FAIL the main menu shows no " + sys.argv[3]); sys.exit(1)
x, y, w, h = ui[sys.argv[3]]["rect"]
f = int(sys.argv[4])
open(sys.argv[2], "a").write("%d touch-down %g %g\n%d touch-up\n" % (f, x + w / 2, y + h / 2, f + 1))
PY
}
menu() {
    "$qel" --headless --scene QelMainMenu --frames "$1" --input "$tmp/menu.in" --data-dir "$data" --dump-state \
        >"$tmp/menu.json" 2>"$tmp/menu.err" || { echo "FAIL menu run: $(cat "$tmp/menu.err")"; exit 1; }
}
menu 400
step ButtonSettings 400 || exit 1
menu 700
step ButtonPlayerOptions 700 || exit 1
menu 720
python3 - "$tmp/menu.json" <<'PY' || exit 1
import json, sys
ui = {e["name"]: e for e in json.load(open(sys.argv[1]))["ui"]}
got = {k: ui.get("Switch.options." + k, {}).get("text") for k in ("shake", "flashes", "textSize")}
if got != {"shake": "OFF", "flashes": "ON", "textSize": "LARGE"}:
    print("FAIL the main menu's overlay shows %r" % got); sys.exit(1)
PY
cmp -s "$tmp/save.before" "$data/Qelgamesave.save" || { echo "FAIL the save changed in the main menu"; exit 1; }

# A broken file: what can be used is kept, the rest is the default, each with a warning.
mkdir -p "$tmp/broken"
printf 'musicVolume = 0.4\neffectsVolume = loud\nvibration = off\ncolour = blue\nnot a setting\n' \
    >"$tmp/broken/Qelsettings.txt"
"$qel" --headless --scene QelMainMenu --frames 5 --data-dir "$tmp/broken" --dump-state >"$tmp/broken.json" \
    2>"$tmp/broken.err" || { echo "FAIL broken run: $(cat "$tmp/broken.err")"; exit 1; }
python3 - "$tmp/broken.json" "$tmp/broken.err" <<'PY' || exit 1
import json, sys
got = json.load(open(sys.argv[1]))["settings"]
err = open(sys.argv[2]).read()
fail = []
if got["musicVolume"] != 0.4 or got["vibration"] is not False: fail.append("usable entries lost: %r" % got)
if got["effectsVolume"] != 1 or got["screenShake"] is not True: fail.append("defaults not kept: %r" % got)
for bad in ("effectsVolume = loud", "colour = blue", "not a setting"):
    if bad not in err or "[warning]" not in err: fail.append("no warning for %r" % bad)
if fail:
    print("FAIL " + "; ".join(fail)); sys.exit(1)
PY

# Volumes in the recording: stage 1's first seconds (music and fire) at full, with music off, and silent.
record() {
    mkdir -p "$tmp/$1"
    printf 'musicVolume = %s\neffectsVolume = %s\n' "$2" "$3" >"$tmp/$1/Qelsettings.txt"
    "$qel" --headless --scene QelPScene1-FP --frames 300 --data-dir "$tmp/$1" --audio-out "$tmp/$1.raw" \
        >/dev/null 2>"$tmp/$1.err" || { echo "FAIL recording $1: $(cat "$tmp/$1.err")"; exit 1; }
}
record full 1 1
record nomusic 0 1
record silent 0 0
record half 0.5 0.5
python3 - "$tmp" <<'PY' || exit 1
import array, math, sys
def rms(name):
    pcm = array.array("h")
    pcm.frombytes(open("%s/%s.raw" % (sys.argv[1], name), "rb").read())
    return math.sqrt(sum(s * s for s in pcm) / max(1, len(pcm)))
full, nomusic, silent, half = (rms(n) for n in ("full", "nomusic", "silent", "half"))
print("rms: full %.0f, music off %.0f, half %.0f, silent %.0f" % (full, nomusic, half, silent))
fail = []
if silent != 0: fail.append("both volumes at 0 still sound (rms %.1f)" % silent)
if not 0 < nomusic < 0.9 * full: fail.append("music off is not quieter: %.0f of %.0f" % (nomusic, full))
if not 0.35 * full < half < 0.65 * full: fail.append("half volumes give %.0f of %.0f" % (half, full))
if fail:
    print("FAIL " + "; ".join(fail)); sys.exit(1)
PY
echo "PASS settings"
