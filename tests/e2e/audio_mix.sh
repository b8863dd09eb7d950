#!/usr/bin/env bash
# The whole mission as the autopilot plays it, its sound mixed offline through the real binary (--audio-out): the
# recording lasts as long as the run, every scene of the mission is heard, and no sample reaches full scale.
#   audio_mix.sh QEL_BINARY SOURCE_DIR
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$qel" --headless --autopilot --seed 3 --data-dir "$tmp/data" --dump-every 60 --dump-state \
    --audio-out "$tmp/mix.raw" >"$tmp/states.jsonl" 2>"$tmp/log" || { echo "FAIL the run: $(tail -3 "$tmp/log")"; exit 1; }

python3 - "$tmp" <<'PY' || exit 1
import array, json, math, os, sys
tmp = sys.argv[1]
failures = []
states = [json.loads(l) for l in open(os.path.join(tmp, "states.jsonl")) if l.startswith("{")]
last = states[-1]["frame"]
pcm = array.array("h")
with open(os.path.join(tmp, "mix.raw"), "rb") as f:
    pcm.frombytes(f.read())
per_frame = 44100 // 60
# The state at exit may be written before the run's very last frame has sounded.
if abs(len(pcm) // 2 - per_frame * last) > per_frame:
    failures.append(f"{len(pcm) // 2} sound frames for {last} game frames")

# No clipping: the limiter's ceiling (-1 dBFS) holds over the whole mission.
top, bottom = max(pcm), min(pcm)
print(f"{last / 60:.0f} s of mission, peak {20 * math.log10(max(top, -bottom) / 32768):.1f} dBFS")
if top >= 32767 or bottom <= -32767:
    failures.append(f"clipped: peak {top} / {bottom}")
if max(top, -bottom) > int(0.89 * 32767) + 1:
    failures.append(f"above the ceiling: {max(top, -bottom)}")

# Every stretch of a scene played for more than 5 s has sound in it: music, or the fight.
stretches = {}
for s in states:
    stretches.setdefault(s["scene"], []).append(s["frame"])
for scene, frames in stretches.items():
    if scene == "QelLoadingScreen" or len(frames) < 6:
        continue
    a, b = frames[1] * per_frame, frames[-1] * per_frame
    step = max(1, (b - a) // 20000)
    level = math.sqrt(sum(pcm[2 * i] ** 2 for i in range(a, b, step)) / max(1, len(range(a, b, step))))
    print(f"{scene}: {20 * math.log10(max(level, 1) / 32768):.1f} dBFS RMS")
    if level < 100:
        failures.append(f"{scene} is silent")

for f in failures:
    print("FAIL", f)
sys.exit(1 if failures else 0)
PY
echo "audio mix: ok"
