# A recorded run replays to the same checksum. A replay that parts from its recording (one touch of a drag moved
# by a pixel) names the frame it parts by and exits 1; a recording cut short, mid-line or at a line's end, plays as
# far as it goes and says so with exit 1; a recording without checksums, as older ones are, still plays.
set -u
qel="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# Stage 1: the ship is dragged to the right once it has flown in, then left alone.
{
    echo "200 touch-down 540 1600"
    for f in $(seq 201 260); do echo "$f touch-move $((540 + (f - 200) * 3)) 1600"; done
    echo "261 touch-up"
} >"$tmp/drag.txt"
"$qel" --headless --scene QelPScene1-FP --frames 600 --seed 3 --input "$tmp/drag.txt" --record "$tmp/rec.txt" \
    --data-dir "$tmp/recorded" --dump-state >"$tmp/rec.json" 2>/dev/null || { echo "FAIL the recorded run"; exit 1; }
want=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["checksum"])' "$tmp/rec.json")

# replay NAME WANT_STATUS [TEXT]: plays $tmp/NAME.txt from an empty data directory; TEXT must be on stderr
replay() {
    local name="$1" want_rc="$2" text="${3:-}"
    "$qel" --headless --scene QelPScene1-FP --input "$tmp/$name.txt" --data-dir "$tmp/$name" --dump-state \
        >"$tmp/$name.json" 2>"$tmp/$name.err"
    local rc=$?
    [ "$rc" -eq "$want_rc" ] || { echo "FAIL $name: exit $rc, wanted $want_rc: $(grep qel: "$tmp/$name.err")"; fail=1; }
    [ -z "$text" ] || grep -qF -- "$text" "$tmp/$name.err" ||
        { echo "FAIL $name: stderr lacks '$text': $(grep qel: "$tmp/$name.err")"; fail=1; }
}
same_end() {
    grep -qF "\"checksum\": \"$want\"" "$tmp/$1.json" || { echo "FAIL $1: not the recorded run's end"; fail=1; }
}

cp "$tmp/rec.txt" "$tmp/untouched.txt"
replay untouched 0
same_end untouched

# The drag's touch at frame 230 a pixel further right: the checksum at 240 is the first to differ.
python3 - "$tmp/rec.txt" "$tmp/edited.txt" <<'PY'
import sys
out = []
for line in open(sys.argv[1]):
    w = line.split()
    if w[:2] == ["230", "touch-move"]:
        w[2] = repr(float(w[2]) + 1)
        line = " ".join(w) + "\n"
    out.append(line)
open(sys.argv[2], "w").writelines(out)
PY
cmp -s "$tmp/rec.txt" "$tmp/edited.txt" && { echo "FAIL the edit changed nothing in the file"; fail=1; }
replay edited 1 "the replay parts from $tmp/edited.txt by frame 240"
grep -qF "frame 180 still matched" "$tmp/edited.err" || { echo "FAIL edited: $(cat "$tmp/edited.err")"; fail=1; }

# Cut at 60 % of its bytes (mid-line), and after a whole line: no end either way.
head -c $(($(wc -c <"$tmp/rec.txt") * 6 / 10)) "$tmp/rec.txt" >"$tmp/cut.txt"
head -n $(($(wc -l <"$tmp/rec.txt") * 6 / 10)) "$tmp/rec.txt" >"$tmp/cutline.txt"
for name in cut cutline; do
    replay "$name" 1 "$tmp/$name.txt was cut short: it stops at frame"
    grep -q "parts from" "$tmp/$name.err" &&
        { echo "FAIL $name: a cut is no parting: $(cat "$tmp/$name.err")"; fail=1; }
done

# The older format: no checksums, no declaration of them.
grep -v checksum "$tmp/rec.txt" >"$tmp/older.txt"
replay older 0
same_end older
exit $fail
